/*
 * Turns the side record into text and back, one entry a line, with bars between the parts. Text
 * writes arrivals before moves and keeps the order within each list; Parse rebuilds both lists in
 * line order, which keeps the renames in sequence.
 */
#include "update/PendingUpdate.h"

#include "engine/core/Files.h"
#include "update/CatalogueText.h"

namespace Rare {

std::string PendingUpdate::Text() const {
    std::string out;
    for (const auto& a : arrived) out += "arrived|" + a.file + "|" + a.record->Output() + "\n";
    for (const auto& [from, to] : moves) out += "move|" + from + "|" + to + "\n";
    return out;
}

PendingUpdate PendingUpdate::Parse(std::string_view text) {
    PendingUpdate p;
    for (std::string_view line : SplitLines(text)) {
        // For "move|a.staged|a" the bars are at 4 and 13, which gives the kind "move", the name
        // "a.staged" and the rest "a". Later bars stay in the rest, so a catalogue line may
        // contain them.
        const size_t first = line.find('|');
        const size_t second = first == std::string_view::npos ? first : line.find('|', first + 1);
        if (second == std::string_view::npos) continue;
        const std::string_view kind = line.substr(0, first);
        const std::string a(line.substr(first + 1, second - first - 1));
        const std::string_view rest = line.substr(second + 1);
        // Only plain names are accepted, here and for a move's target, because they are later
        // joined to the data folder.
        if (!engine::files::IsPlainName(a)) continue;
        if (kind == "arrived") {
            auto record = std::make_shared<GFileBundleInfo>();
            record->Parse(rest);
            if (record->name) p.arrived.push_back({record, a});
        } else if (kind == "move" && engine::files::IsPlainName(rest)) {
            p.moves.emplace_back(a, std::string(rest));
        }
    }
    return p;
}

bool PendingUpdate::IsStagedName(std::string_view fileName) {
    // The name must be longer than the suffix: "a.staged" counts, ".staged" alone does not.
    return fileName.size() > STAGED_SUFFIX.size() && fileName.substr(fileName.size() - STAGED_SUFFIX.size()) == STAGED_SUFFIX;
}

}  // namespace Rare
