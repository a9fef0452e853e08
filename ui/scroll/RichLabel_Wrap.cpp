/*
 * Tells the script layer how to build and drive a rich-text label and its click event. Scripts
 * pass std::string while the label works in UTF-16, so small lambdas convert the texts on the way
 * in and the mark-up results on the way out. Members that carry no UTF-16 text are bound directly
 * or through a plain forwarder.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/BindingBuilder.h"
#include "engine/text/Utf.h"
#include "engine/ui/UIRect.h"
#include "ui/scroll/MeshHookBinding.h"
#include "ui/scroll/RichLabel.h"

namespace StaticBindings {

namespace {
std::u16string U16(const std::string& s) {
    return engine::text::ToUtf16(s);
}
std::string U8(const std::u16string& s) {
    return engine::text::FromUtf16(s, true);
}
}  // namespace

engine::TypeBindingInfo RichLabel_Wrap::GetRegisterInfo() {
    using R = RichLabel;
    // The 312 width repeats the C++ default, which a lambda does not inherit, so change the two
    // together. GetParamStr is static in C++ but bound per object, with its label argument unused.
    // Reading NoBreakingSpace gives a copy; assigning it writes the shared string.
    return engine::BindingBuilder<R>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<R()>())
        .Method("GetPreferredWidth", [](R& r, std::string str) { return r.GetPreferredWidth(U16(str)); })
        .Method("GetPreferredHeight", [](R& r, std::string str, float width) { return r.GetPreferredHeight(U16(str), width); },
                engine::Defaults{312.0f})
        .Method("OnMeshRebuild", MeshHook<R>())
        .Method("Rebuild", &R::Rebuild)
        .Method("GetParamStr", [](R&, std::string text) { return R::GetParamStr(U16(text)); })
        .Method("ParseColor", [](R& r, std::string text) { return U8(r.ParseColor(U16(text))); })
        .Method("ParseHref", [](R& r, std::string text) { return U8(r.ParseHref(U16(text))); })
        .Method("ParseImage", [](R& r, std::string text) { return U8(r.ParseImage(U16(text))); })
        .Property("text", [](R& r) { return U8(r.text()); }, [](R& r, std::string t) { r.SetText(U16(t)); })
        .Property("OnHrefClick", [](R& r) { return r.OnHrefClick(); },
                  [](R& r, std::shared_ptr<R::HrefClickEvent> e) { r.SetOnHrefClick(std::move(e)); })
        .Property("ImageHolder", [](R& r) { return r.ImageHolder(); })
        .Property("TextWidth", &R::TextWidth)
        .Property("TextHeight", &R::TextHeight)
        .StaticProperty("NoBreakingSpace", [] { return R::NoBreakingSpace(); }, [](std::string v) { R::NoBreakingSpace() = std::move(v); })
        .Build();
}

// Lets scripts construct an event of their own, which they can then assign to a label's
// OnHrefClick.
engine::TypeBindingInfo RichLabel_HrefClickEvent_Wrap::GetRegisterInfo() {
    using E = RichLabel::HrefClickEvent;
    return engine::BindingBuilder<E>().Base<engine::ListenerEvent<std::string>>().Constructor(engine::Overloads<E()>()).Build();
}

}  // namespace StaticBindings
