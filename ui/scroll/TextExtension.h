#pragma once
// Text helpers for labels, stateless.
#include <memory>
#include <string>

namespace engine {
class UITextLabel;
}

class TextExtension {
public:
    // Sets the label's text; when the label's box shows fewer characters than the value has,
    // the shown part ends in up to three dots in place of its last characters (never cutting a
    // surrogate pair). A missing label raises NullReferenceException.
    static void SetTextWithEllipsis(const std::shared_ptr<engine::UITextLabel>& label, const std::string& value);
};
