/*
 * Describes the long-press button, the long-press toggle, the double-click button and their nested
 * event types to the script layer. Both long-press controls pass their builder through
 * PointerHooks, which adds the shared pointer methods, and then append their own event properties.
 * Each event property pairs a getter with a setter, so a script can replace the event object as
 * well as read it.
 */
#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIPointerEvent.h"
#include "ui/screen/DoubleClickButton.h"
#include "ui/screen/LongClickButton.h"
#include "ui/screen/LongClickToggle.h"
#include "ui/screen/UIScreenBindings.h"

namespace StaticBindings {

namespace {
using Pointer = std::shared_ptr<engine::UIPointerEvent>;

// The four pointer hooks both long-press controls expose.
template <class C>
engine::BindingBuilder<C>& PointerHooks(engine::BindingBuilder<C>& b) {
    // Returns the builder so that the caller can go on chaining. C must have all four methods, or
    // the instantiation fails to compile.
    return b.Method("OnPointerPressed", [](C& c, Pointer e) { c.OnPointerPressed(e); })
        .Method("OnPointerReleased", [](C& c, Pointer e) { c.OnPointerReleased(e); })
        .Method("OnPointerLeft", [](C& c, Pointer e) { c.OnPointerLeft(e); })
        .Method("OnPointerClicked", [](C& c, Pointer e) { c.OnPointerClicked(e); });
}
}  // namespace

engine::TypeBindingInfo LongClickButton_Wrap::GetRegisterInfo() {
    using B = LongClickButton;
    // A named builder is needed because PointerHooks takes a non-const reference, which a
    // temporary cannot bind to.
    engine::BindingBuilder<B> b;
    b.Base<engine::UIButton>().Constructor(engine::Overloads<B()>());
    return PointerHooks(b)
        .Property("Delay", &B::Delay, &B::SetDelay)
        .Property("OnLongClickDown", &B::OnLongClickDown, &B::SetOnLongClickDown)
        .Property("OnLongClickUp", &B::OnLongClickUp, &B::SetOnLongClickUp)
        .Property("OnLongClickExit", &B::OnLongClickExit, &B::SetOnLongClickExit)
        .Build();
}

// Registered separately from the button, with the argument-free listener event as its base.
engine::TypeBindingInfo LongClickButton_LongClickEvent_Wrap::GetRegisterInfo() {
    using E = LongClickButton::LongClickEvent;
    return engine::BindingBuilder<E>().Base<engine::ListenerEvent<>>().Constructor(engine::Overloads<E()>()).Build();
}

// Its base carries a float, matching the button's long-click-up event, which is invoked with 0.
engine::TypeBindingInfo LongClickButton_LongClickEventEx_Wrap::GetRegisterInfo() {
    using E = LongClickButton::LongClickEventEx;
    return engine::BindingBuilder<E>().Base<engine::ListenerEvent<float>>().Constructor(engine::Overloads<E()>()).Build();
}

// The delay is a constant member of the toggle and is not listed, unlike the button's. All three
// events use the plain listener type, so no nested event type is registered for it.
engine::TypeBindingInfo LongClickToggle_Wrap::GetRegisterInfo() {
    using T = LongClickToggle;
    engine::BindingBuilder<T> b;
    b.Base<engine::UIToggle>().Constructor(engine::Overloads<T()>());
    return PointerHooks(b)
        .Property("OnLongClickDown", &T::OnLongClickDown, &T::SetOnLongClickDown)
        .Property("OnLongClickUp", &T::OnLongClickUp, &T::SetOnLongClickUp)
        .Property("OnLongClickExit", &T::OnLongClickExit, &T::SetOnLongClickExit)
        .Build();
}

// Lists its hooks itself because it binds three, without OnPointerClicked, where PointerHooks
// would add four.
engine::TypeBindingInfo DoubleClickButton_Wrap::GetRegisterInfo() {
    using B = DoubleClickButton;
    return engine::BindingBuilder<B>()
        .Base<engine::UIButton>()
        .Constructor(engine::Overloads<B()>())
        .Method("OnPointerPressed", [](B& c, Pointer e) { c.OnPointerPressed(e); })
        .Method("OnPointerReleased", [](B& c, Pointer e) { c.OnPointerReleased(e); })
        .Method("OnPointerLeft", [](B& c, Pointer e) { c.OnPointerLeft(e); })
        .Property("OnDoubleClick", &B::OnDoubleClick, &B::SetOnDoubleClick)
        .Build();
}

engine::TypeBindingInfo DoubleClickButton_DoubleClickedEvent_Wrap::GetRegisterInfo() {
    using E = DoubleClickButton::DoubleClickedEvent;
    return engine::BindingBuilder<E>().Base<engine::ListenerEvent<>>().Constructor(engine::Overloads<E()>()).Build();
}

}  // namespace StaticBindings
