/*
 * Joins script names to C++ types and their binding descriptions for this folder. Each row pairs a
 * name with an instantiation of Bind, which takes the bound type and the class whose
 * GetRegisterInfo describes it. The table holds addresses, so the descriptions themselves are
 * written elsewhere, in the wrap classes.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/Bind.h"
#include "ui/scroll/CircleList.h"
#include "ui/scroll/GCustomDragEventDispatcher.h"
#include "ui/scroll/GDragEventDispatcher.h"
#include "ui/scroll/LinkImageText.h"
#include "ui/scroll/RangeScrollRect.h"
#include "ui/scroll/RichLabel.h"
#include "ui/scroll/RollText.h"
#include "ui/scroll/TextExtension.h"
#include "ui/scroll/UICircleText.h"
#include "ui/scroll/UICustomScrollFlowList.h"
#include "ui/scroll/UICustomScrollList.h"
#include "ui/scroll/UICustomScrollLoopList.h"
#include "ui/scroll/UICustomTextGradient.h"
#include "ui/scroll/UIScrollRectSetting.h"
#include "ui/scroll/UnderLine.h"

namespace StaticBindings {

// A new bound type needs its own header included above, a wrap class declared in
// UIScrollBindings.h and a row here.
engine::BindingTable UIScrollBindings() {
    using engine::Bind;
    // The type and the wrap class in a row must belong together, and a nested type takes its outer
    // type's name and a dot in the script name. Static storage keeps the array valid after the
    // function returns.
    static constexpr engine::BindingEntry table[] = {
        {"RichLabel", &Bind<RichLabel, RichLabel_Wrap>},
        {"RichLabel.HrefClickEvent", &Bind<RichLabel::HrefClickEvent, RichLabel_HrefClickEvent_Wrap>},
        {"LinkImageText", &Bind<LinkImageText, LinkImageText_Wrap>},
        {"LinkImageText.HrefClickEvent", &Bind<LinkImageText::HrefClickEvent, LinkImageText_HrefClickEvent_Wrap>},
        {"UICircleText", &Bind<UICircleText, UICircleText_Wrap>},
        {"UICustomTextGradient", &Bind<UICustomTextGradient, UICustomTextGradient_Wrap>},
        {"TextExtension", &Bind<TextExtension, TextExtension_Wrap>},
        {"RollText", &Bind<RollText, RollText_Wrap>},
        {"UnderLine", &Bind<UnderLine, UnderLine_Wrap>},
        {"RangeScrollRect", &Bind<RangeScrollRect, RangeScrollRect_Wrap>},
        {"RangeScrollRect.RangeScrollRectEvent",
         &Bind<RangeScrollRect::RangeScrollRectEvent, RangeScrollRect_RangeScrollRectEvent_Wrap>},
        {"UIScrollRectSetting", &Bind<UIScrollRectSetting, UIScrollRectSetting_Wrap>},
        {"UICustomScrollList", &Bind<UICustomScrollList, UICustomScrollList_Wrap>},
        {"UICustomScrollFlowList", &Bind<UICustomScrollFlowList, UICustomScrollFlowList_Wrap>},
        {"UICustomScrollLoopList", &Bind<UICustomScrollLoopList, UICustomScrollLoopList_Wrap>},
        {"GDragEventDispatcher", &Bind<GDragEventDispatcher, GDragEventDispatcher_Wrap>},
        {"GCustomDragEventDispatcher", &Bind<GCustomDragEventDispatcher, GCustomDragEventDispatcher_Wrap>},
        {"CircleList", &Bind<CircleList, CircleList_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
