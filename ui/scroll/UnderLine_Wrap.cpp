/*
 * Describes UnderLine to scripts: the two target objects, the kind and the creation flag as
 * fields, and SetUnderLine as a method, which lets a script redo the line after changing the text.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/BindingBuilder.h"
#include "ui/scroll/UnderLine.h"

namespace StaticBindings {

engine::TypeBindingInfo UnderLine_Wrap::GetRegisterInfo() {
    using U = UnderLine;
    return engine::BindingBuilder<U>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<U()>())
        .Method("SetUnderLine", &U::SetUnderLine)
        .Field("UderLine", &U::UderLine)
        .Field("Line_Image", &U::Line_Image)
        .Field("staticText", &U::staticText)
        .Field("type", &U::type)
        .Build();
}

}  // namespace StaticBindings
