/*
 * Builds the script binding tables of the two drag dispatchers. One template registers what they
 * have in common on the builder passed to it, and the custom dispatcher then adds its axis flag
 * before Build closes the table.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIPointerEvent.h"
#include "ui/scroll/GCustomDragEventDispatcher.h"
#include "ui/scroll/GDragEventDispatcher.h"

namespace StaticBindings {

namespace {

// The members both dispatchers register, in their order.
template <class D>
engine::BindingBuilder<D>& DispatcherMembers(engine::BindingBuilder<D>& b) {
    using Pointer = std::shared_ptr<engine::UIPointerEvent>;
    // The template keyword is required because the type of b depends on D; without it the < would
    // be read as less-than.
    return b.template Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<D()>())
        .Method("OnDragBegan", [](D& d, Pointer e) { d.OnDragBegan(e); })
        .Method("OnDragged", [](D& d, Pointer e) { d.OnDragged(e); })
        .Method("OnDragEnded", [](D& d, Pointer e) { d.OnDragEnded(e); })
        .Field("targetGo", &D::targetGo);
}

}  // namespace

engine::TypeBindingInfo GDragEventDispatcher_Wrap::GetRegisterInfo() {
    // A named builder, since DispatcherMembers takes a non-const reference, which a temporary
    // cannot bind to.
    engine::BindingBuilder<GDragEventDispatcher> b;
    return DispatcherMembers(b).Build();
}

engine::TypeBindingInfo GCustomDragEventDispatcher_Wrap::GetRegisterInfo() {
    engine::BindingBuilder<GCustomDragEventDispatcher> b;
    return DispatcherMembers(b).Field("parentSRHorizontal", &GCustomDragEventDispatcher::parentSRHorizontal).Build();
}

}  // namespace StaticBindings
