/*
 * Describes CircleList to the script side: its base type, constructor, list operations, pointer
 * and drag handlers, click property and tuning fields. The whole table comes from one chain of
 * calls on a temporary builder, closed by Build, and no CircleList is created on the way. The
 * quoted strings are the names being registered, so renaming a C++ member need not change what
 * scripts see.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "ui/scroll/CircleList.h"

namespace StaticBindings {

engine::TypeBindingInfo CircleList_Wrap::GetRegisterInfo() {
    using C = CircleList;
    using Pointer = C::Pointer;
    // A pointer to member carries no C++ default arguments, so the 0 for RemoveItem has to be
    // given here as an int32_t. The handlers are wrapped in lambdas that take the event pointer by
    // value.
    return engine::BindingBuilder<C>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<C()>())
        .Method("AddItem", &C::AddItem)
        .Method("InsertItem", &C::InsertItem)
        .Method("BatchAddItem", &C::BatchAddItem)
        .Method("RemoveItem", &C::RemoveItem, engine::Defaults{int32_t{0}})
        .Method("RemoveAll", &C::RemoveAll)
        .Method("AddToRotateAngle", &C::AddToRotateAngle)
        .Method("OnLateFrame", [](C& c) { c.OnLateFrame(); })
        .Method("OnDragged", [](C& c, Pointer e) { c.OnDragged(e); })
        .Method("OnDragBegan", [](C& c, Pointer e) { c.OnDragBegan(e); })
        .Method("OnDragEnded", [](C& c, Pointer e) { c.OnDragEnded(e); })
        .Method("OnPointerPressed", [](C& c, Pointer e) { c.OnPointerPressed(e); })
        .Method("OnPointerReleased", [](C& c, Pointer e) { c.OnPointerReleased(e); })
        .Method("OnPointerClicked", [](C& c, Pointer e) { c.OnPointerClicked(e); })
        .Property("OnClick", &C::OnClick, &C::SetOnClick)
        .Field("CenterX", &C::CenterX)
        .Field("CenterY", &C::CenterY)
        .Field("RadiusX", &C::RadiusX)
        .Field("RadiusY", &C::RadiusY)
        .Field("MinScale", &C::MinScale)
        .Field("MaxScale", &C::MaxScale)
        .Field("Speed", &C::Speed)
        .Field("AdjustArg", &C::AdjustArg)
        .Field("OriginalRotation", &C::OriginalRotation)
        .Field("IsAutoMove", &C::IsAutoMove)
        .Field("AutoMoveSpeed", &C::AutoMoveSpeed)
        .Build();
}

}  // namespace StaticBindings
