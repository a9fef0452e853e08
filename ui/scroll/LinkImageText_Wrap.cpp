/*
 * Builds the script binding tables of LinkImageText and of its click event. Script strings are
 * converted between UTF-8 and the label's UTF-16 at this border, in the text property and the two
 * measuring methods. Reading text gives the stored output text, not the mark-up that was assigned.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/render/Camera.h"
#include "engine/script/BindingBuilder.h"
#include "engine/text/Utf.h"
#include "engine/ui/UIPointerEvent.h"
#include "hud/FaceAnimateSprite.h"
#include "ui/scroll/LinkImageText.h"

namespace StaticBindings {

engine::TypeBindingInfo LinkImageText_Wrap::GetRegisterInfo() {
    using L = LinkImageText;
    // The 312 repeats the default width of the C++ declaration, which the lambda does not carry,
    // so the two must be changed together. The NoBreakingSpace getter returns a copy; only its
    // setter alters the shared string.
    return engine::BindingBuilder<L>()
        .Base<engine::UITextLabel>()
        .Constructor(engine::Overloads<L()>())
        .Method("CreateImage", &L::CreateImage)
        .Method("SetVerticesDirty", [](L& l) { l.SetVerticesDirty(); })
        .Method("OnHitTest", [](L& l, engine::Vector2 p, std::shared_ptr<engine::Camera> cam) { return l.OnHitTest(p, cam); })
        .Method("OnPointerClicked", [](L& l, std::shared_ptr<engine::UIPointerEvent> e) { l.OnPointerClicked(e); })
        .Method("GetPreferredWidth", [](L& l, std::string str) { return l.GetPreferredWidth(engine::text::ToUtf16(str)); })
        .Method("GetPreferredHeight", [](L& l, std::string str, float width) { return l.GetPreferredHeight(engine::text::ToUtf16(str), width); },
                engine::Defaults{312.0f})
        .Property("OnHrefClick", [](L& l) { return l.OnHrefClick(); },
                  [](L& l, std::shared_ptr<L::HrefClickEvent> e) { l.SetOnHrefClick(std::move(e)); })
        .Property("text", [](L& l) { return engine::text::FromUtf16(l.text16(), true); }, [](L& l, std::string t) { l.SetText(engine::text::ToUtf16(t)); })
        .StaticProperty("NoBreakingSpace", [] { return L::NoBreakingSpace(); }, [](std::string v) { L::NoBreakingSpace() = std::move(v); })
        .Build();
}

engine::TypeBindingInfo LinkImageText_HrefClickEvent_Wrap::GetRegisterInfo() {
    using E = LinkImageText::HrefClickEvent;
    // Registering a constructor lets scripts make an event of their own to assign to OnHrefClick.
    return engine::BindingBuilder<E>().Base<engine::ListenerEvent<std::string>>().Constructor(engine::Overloads<E()>()).Build();
}

}  // namespace StaticBindings
