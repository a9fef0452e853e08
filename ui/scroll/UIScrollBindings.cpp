#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/Bind.h"
#include "ui/scroll/RichLabel.h"
#include "ui/scroll/RollText.h"
#include "ui/scroll/TextExtension.h"
#include "ui/scroll/UICircleText.h"
#include "ui/scroll/UICustomTextGradient.h"
#include "ui/scroll/UnderLine.h"

namespace StaticBindings {

engine::BindingTable UIScrollBindings() {
    using engine::Bind;
    static constexpr engine::BindingEntry table[] = {
        {"RichLabel", &Bind<RichLabel, RichLabel_Wrap>},
        {"RichLabel.HrefClickEvent", &Bind<RichLabel::HrefClickEvent, RichLabel_HrefClickEvent_Wrap>},
        {"UICircleText", &Bind<UICircleText, UICircleText_Wrap>},
        {"UICustomTextGradient", &Bind<UICustomTextGradient, UICustomTextGradient_Wrap>},
        {"TextExtension", &Bind<TextExtension, TextExtension_Wrap>},
        {"RollText", &Bind<RollText, RollText_Wrap>},
        {"UnderLine", &Bind<UnderLine, UnderLine_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
