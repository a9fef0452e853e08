#pragma once
// A text label. Without font metrics the preferred size is estimated from the code-point
// count at half the font size per character and one line height per line.
#include <string>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UITextLabel : public UIGraphic {
public:
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1;

    const std::string& text() const { return text_; }
    void SetText(std::string t) {
        text_ = std::move(t);
        ++textChanges_;
        SetVerticesDirty();
    }
    int textChangeCount() const { return textChanges_; }

    float preferredWidth() const;
    float preferredHeight() const;

    void CopyFieldsTo(SceneComponent& clone) const override {
        UIGraphic::CopyFieldsTo(clone);
        auto& c = static_cast<UITextLabel&>(clone);
        c.fontSize = fontSize, c.alignment = alignment, c.supportRichText = supportRichText;
        c.lineSpacing = lineSpacing, c.text_ = text_;
    }

private:
    std::string text_;
    int textChanges_ = 0;
};

}  // namespace engine
