#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GTextureLoader.h"

namespace StaticBindings {

engine::TypeBindingInfo GTextureLoader_Wrap::GetRegisterInfo() {
    using L = GTextureLoader;
    return engine::BindingBuilder<L>()
        .Constructor(engine::Overloads<L()>())
        .Base<GBinaryLoader>()
        .OverrideMethod("Dispose", &L::Dispose)
        .Field("texture", &L::texture)
        .Build();
}

}  // namespace StaticBindings
