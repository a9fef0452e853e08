/*
 * Builds the descriptions through which scripts construct and use a clickable shaped button, its
 * click event and an image holder. Each function fills a builder with the base type, a constructor
 * without arguments and any exposed members, then returns the built result. The quoted names are
 * the script side's only link to the members, so they must stay as scripts spell them.
 */
#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIPointerEvent.h"
#include "ui/screen/ImageContent.h"
#include "ui/screen/UIScreenBindings.h"
#include "ui/screen/UnregularButtonWithCollider.h"

namespace StaticBindings {

engine::TypeBindingInfo UnregularButtonWithCollider_Wrap::GetRegisterInfo() {
    using B = UnregularButtonWithCollider;
    using Pointer = std::shared_ptr<engine::UIPointerEvent>;
    // The two pointer methods hand the shared event on as it came, null included.
    return engine::BindingBuilder<B>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<B()>())
        .Method("OnPointerClicked", [](B& b, Pointer e) { b.OnPointerClicked(e); })
        .Method("IsInQuadrangle", [](const B& b, Pointer e) { return b.IsInQuadrangle(e); })
        .Property("OnClick", &B::OnClick, &B::SetOnClick)
        .Build();
}

engine::TypeBindingInfo UnregularButtonWithCollider_ButtonClickerEvent_Wrap::GetRegisterInfo() {
    using E = UnregularButtonWithCollider::ButtonClickerEvent;
    return engine::BindingBuilder<E>().Base<engine::ListenerEvent<>>().Constructor(engine::Overloads<E()>()).Build();
}

engine::TypeBindingInfo ImageContent_Wrap::GetRegisterInfo() {
    using C = ImageContent;
    return engine::BindingBuilder<C>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<C()>())
        .Field("buttonList", &C::buttonList)
        .Build();
}

}  // namespace StaticBindings
