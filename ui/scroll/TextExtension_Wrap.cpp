/*
 * Describes TextExtension to the script side as a type that scripts cannot construct, with its one
 * static method bound directly by function pointer.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/BindingBuilder.h"
#include "engine/ui/UITextLabel.h"
#include "ui/scroll/TextExtension.h"

namespace StaticBindings {

engine::TypeBindingInfo TextExtension_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<TextExtension>()
        .NoConstructor()
        .StaticMethod("SetTextWithEllipsis", &TextExtension::SetTextWithEllipsis)
        .Build();
}

}  // namespace StaticBindings
