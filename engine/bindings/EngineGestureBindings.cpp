// Bindings of the engine's finger-shape gesture: its templates and reset (the enabled flag is
// the component's).
#include "engine/bindings/EngineBindings.h"
#include "engine/script/BindingBuilder.h"
#include "engine/ui/ImageGesture.h"

namespace StaticBindings {

engine::TypeBindingInfo engine_ImageGesture_Wrap::GetRegisterInfo() {
    using engine::ImageGesture;
    return engine::BindingBuilder<ImageGesture>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<ImageGesture()>())
        .Method("Reset", &ImageGesture::Reset)
        .Method("AddTemplate", &ImageGesture::AddTemplate)
        .Build();
}

}  // namespace StaticBindings
