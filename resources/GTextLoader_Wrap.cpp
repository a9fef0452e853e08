#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GTextLoader.h"

namespace StaticBindings {

engine::TypeBindingInfo GTextLoader_Wrap::GetRegisterInfo() {
    using L = GTextLoader;
    return engine::BindingBuilder<L>()
        .Constructor(engine::Overloads<L()>())
        .Base<GBinaryLoader>()
        .OverrideMethod("Dispose", &L::Dispose)
        .Property("Text", &L::GetText)
        .Build();
}

}  // namespace StaticBindings
