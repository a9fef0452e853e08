/*
 * Measures the label's preferred width and fits an underline to it, in the way that type selects.
 * The width is taken when SetUnderLine runs, so a later change of text needs another call.
 */
#include "ui/scroll/UnderLine.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITextLabel.h"

namespace {
// Turns a missing or destroyed object into an exception that names what was absent, so the chained
// lookups below can go on without checks.
template <class T>
T& Need(const std::shared_ptr<T>& p, const char* what) {
    if (!engine::IsAlive(p)) throw engine::NullReferenceException(std::string("UnderLine: no ") + what);
    return *p;
}
}  // namespace

void UnderLine::OnCreated() {
    if (staticText) SetUnderLine();
}

void UnderLine::SetUnderLine() {
    engine::log::Info(std::to_string(static_cast<int>(type)));
    const float w = Need(GetComponent<engine::UITextLabel>(), "text label on its object").preferredWidth();
    if (type == Types::image_line) {
        auto& rect = Need(Need(Line_Image, "line image object").GetComponent<engine::UIRect>(), "rectangle on the line image");
        // The image becomes one unit wider than the text and keeps its current height.
        rect.SetSizeDelta({w + 1, rect.rect().height});
    } else if (type == Types::text_line) {
        auto& line = Need(Need(UderLine, "underline object").GetComponent<engine::UITextLabel>(), "text label on the underline object");
        // One underscore is set first so that its width can be measured. Text 103 wide over an
        // underscore 10 wide gives 10.3, so ten underscores.
        line.SetText(std::string_view("_"));
        // Halves round to even; an underscore of no width, or a count past 32 bits, keeps one.
        const double n = std::nearbyint(static_cast<double>(w) / static_cast<double>(line.preferredWidth()));
        if (std::isfinite(n) && n >= 2 && n <= std::numeric_limits<int32_t>::max())
            line.SetText(std::u16string(static_cast<size_t>(n), u'_'));
    }
}
