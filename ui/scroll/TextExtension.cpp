/*
 * Measures the UTF-16 form of the text against the label's box and, when it does not fit whole,
 * cuts it and adds dots before setting it.
 */
#include "ui/scroll/TextExtension.h"

#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITextLabel.h"

void TextExtension::SetTextWithEllipsis(const std::shared_ptr<engine::UITextLabel>& label, const std::string& value) {
    if (!engine::IsAlive(label)) throw engine::NullReferenceException("SetTextWithEllipsis: no text label");
    std::u16string text = engine::text::ToUtf16(value);
    auto rect = label->GetComponent<engine::UIRect>();
    const engine::Rect r = rect ? rect->rect() : engine::Rect{};
    const size_t v = static_cast<size_t>(label->Measure(text, {r.width, r.height}).visibleCharacterCount());
    if (v < text.size()) {
        // With 10 of 14 units visible, 7 are kept and three dots follow; with 2 visible, none is
        // kept and two dots remain.
        size_t keep = v > 3 ? v - 3 : 0;
        if (keep > 0 && text[keep - 1] >= 0xD800 && text[keep - 1] < 0xDC00) --keep;  // not between a pair's units
        text.resize(keep);
        text.append(std::min<size_t>(v, 3), u'.');
    }
    label->SetText(std::move(text));
}
