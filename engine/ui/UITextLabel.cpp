#include "engine/ui/UITextLabel.h"

#include <algorithm>

namespace engine {

namespace {
// Code points per line, by UTF-8 lead bytes.
std::vector<int> LineLengths(const std::string& s) {
    std::vector<int> lines{0};
    for (unsigned char c : s) {
        if (c == '\n') lines.push_back(0);
        else if ((c & 0xC0) != 0x80) ++lines.back();
    }
    return lines;
}
}  // namespace

float UITextLabel::preferredWidth() const {
    auto lines = LineLengths(text_);
    return *std::max_element(lines.begin(), lines.end()) * fontSize * 0.5f;
}

float UITextLabel::preferredHeight() const {
    if (text_.empty()) return 0;
    return static_cast<float>(LineLengths(text_).size()) * fontSize * lineSpacing;
}

}  // namespace engine
