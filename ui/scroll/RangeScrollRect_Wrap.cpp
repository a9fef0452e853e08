/*
 * Describes the scroll view and its page event to the script layer as lists of script names tied
 * to members. Some names differ from the C++ ones: content stands for m_Content, template for
 * templateRect and velocity for m_Velocity. Entries made with Field name a data member directly,
 * while viewport and the normalised positions go through setters that also mark the layout or move
 * the content. The strings are what scripts refer to, so changing one breaks scripts that use it.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/scene/Transform.h"
#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "ui/scroll/RangeScrollRect.h"

namespace StaticBindings {

engine::TypeBindingInfo RangeScrollRect_Wrap::GetRegisterInfo() {
    using R = RangeScrollRect;
    using Pointer = R::Pointer;
    // The stage arrives as a plain integer and is cast; OnLayoutRebuilt ignores values other than
    // PostLayout. normalizedPosition needs lambdas because SetNormalizedPosition is overloaded and
    // its bare address would be ambiguous. The page lists are writable, which is why the motion
    // code checks an index before it uses one.
    return engine::BindingBuilder<R>()
        .Base<engine::SceneComponent>()
        .RefusedConstructor()
        .Method("Init", &R::Init)
        .Method("MoveToIndex", &R::MoveToIndex)
        .Method("StopMovement", &R::StopMovement)
        .Method("IsActive", [](const R& r) { return r.IsActive(); })
        .Method("OnLayoutRebuilt", [](R& r, int32_t stage) { r.OnLayoutRebuilt(static_cast<engine::CanvasUpdate>(stage)); })
        .Method("OnLayoutCompleted", [](R& r) { r.OnLayoutCompleted(); })
        .Method("OnGraphicUpdateCompleted", [](R& r) { r.OnGraphicUpdateCompleted(); })
        .Method("OnScrolled", [](R& r, Pointer e) { r.OnScrolled(e); })
        .Method("OnDragArmed", [](R& r, Pointer e) { r.OnDragArmed(e); })
        .Method("OnDragBegan", [](R& r, Pointer e) { r.OnDragBegan(e); })
        .Method("OnDragEnded", [](R& r, Pointer e) { r.OnDragEnded(e); })
        .Method("OnDragged", [](R& r, Pointer e) { r.OnDragged(e); })
        .Field("content", &R::m_Content)
        .Field("horizontal", &R::m_Horizontal)
        .Field("vertical", &R::m_Vertical)
        .Field("inertia", &R::m_Inertia)
        .Field("decelerationRate", &R::m_DecelerationRate)
        .Field("scrollSensitivity", &R::m_ScrollSensitivity)
        .Property("viewport", &R::viewport, &R::SetViewport)
        .Field("velocity", &R::m_Velocity)
        .Property("normalizedPosition", [](R& r) { return r.normalizedPosition(); },
                  [](R& r, engine::Vector2 v) { r.SetNormalizedPosition(v); })
        .Property("horizontalNormalizedPosition", &R::horizontalNormalizedPosition, &R::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &R::verticalNormalizedPosition, &R::SetVerticalNormalizedPosition)
        .Field("template", &R::templateRect)
        .Field("childs", &R::childs)
        .Field("RangePosition", &R::RangePosition)
        .Field("currentRangeIndex", &R::currentRangeIndex)
        .Field("OnBegionDragEvent", &R::OnBegionDragEvent)
        .Field("OnEndDragEvent", &R::OnEndDragEvent)
        .Field("OnEndMoveEvent", &R::OnEndMoveEvent)
        .Field("OnValueChangedEvent", &R::OnValueChangedEvent)
        .Field("OnRangeChangedEvent", &R::OnRangeChangedEvent)
        .Field("OnRangeWillChangeEvent", &R::OnRangeWillChangeEvent)
        .Field("m_MovementType", &R::m_MovementType)
        .Field("m_Dragging", &R::m_Dragging)
        .Field("m_Scrolling", &R::m_Scrolling)
        .Build();
}

engine::TypeBindingInfo RangeScrollRect_RangeScrollRectEvent_Wrap::GetRegisterInfo() {
    using E = RangeScrollRect::RangeScrollRectEvent;
    // The event type adds nothing to its base but a constructor, so a script can create one and
    // assign it to either range event field.
    return engine::BindingBuilder<E>().Base<engine::ListenerEvent<int32_t>>().Constructor(engine::Overloads<E()>()).Build();
}

}  // namespace StaticBindings
