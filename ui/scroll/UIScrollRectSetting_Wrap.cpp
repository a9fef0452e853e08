/*
 * Describes the nested-scroll component and its three list variants to scripts. The base type
 * registers the drag handlers and the two settings; the variants name it as their base and add a
 * constructor. The judgement state, such as inRun and oldPos, is left out of the binding.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIScrollView.h"
#include "ui/scroll/UICustomScrollFlowList.h"
#include "ui/scroll/UICustomScrollList.h"
#include "ui/scroll/UICustomScrollLoopList.h"
#include "ui/scroll/UIScrollRectSetting.h"

namespace StaticBindings {

namespace {

// The subclasses add only their type.
template <class T>
engine::TypeBindingInfo MarkerList() {
    // The word template is required because the builder's type depends on T; without it the
    // compiler would read the angle bracket as a comparison.
    return engine::BindingBuilder<T>().template Base<UIScrollRectSetting>().Constructor(engine::Overloads<T()>()).Build();
}

}  // namespace

engine::TypeBindingInfo UIScrollRectSetting_Wrap::GetRegisterInfo() {
    using S = UIScrollRectSetting;
    using Pointer = S::Pointer;
    return engine::BindingBuilder<S>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<S()>())
        .Method("OnDragBegan", [](S& s, Pointer e) { s.OnDragBegan(e); })
        .Method("OnDragEnded", [](S& s, Pointer e) { s.OnDragEnded(e); })
        .Method("OnDragged", [](S& s, Pointer e) { s.OnDragged(e); })
        .Field("ParentSR", &S::ParentSR)
        .Field("shouldSendEvent", &S::shouldSendEvent)
        .Build();
}

engine::TypeBindingInfo UICustomScrollList_Wrap::GetRegisterInfo() { return MarkerList<UICustomScrollList>(); }
engine::TypeBindingInfo UICustomScrollFlowList_Wrap::GetRegisterInfo() { return MarkerList<UICustomScrollFlowList>(); }
engine::TypeBindingInfo UICustomScrollLoopList_Wrap::GetRegisterInfo() { return MarkerList<UICustomScrollLoopList>(); }

}  // namespace StaticBindings
