#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/Bind.h"
#include "ui/scroll/CircleList.h"
#include "ui/scroll/GCustomDragEventDispatcher.h"
#include "ui/scroll/GDragEventDispatcher.h"
#include "ui/scroll/RangeScrollRect.h"
#include "ui/scroll/UICustomScrollFlowList.h"
#include "ui/scroll/UICustomScrollList.h"
#include "ui/scroll/UICustomScrollLoopList.h"
#include "ui/scroll/UIScrollRectSetting.h"

namespace StaticBindings {

engine::BindingTable UIScrollBindings() {
    using engine::Bind;
    static constexpr engine::BindingEntry table[] = {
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
