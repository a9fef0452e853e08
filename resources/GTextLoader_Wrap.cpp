/*
 * Describes GTextLoader to the script engine on top of GBinaryLoader, replacing Dispose and adding
 * Text as a read-only property.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GTextLoader.h"
#include "resources/LoaderBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo GTextLoader_Wrap::GetRegisterInfo() {
    using L = GTextLoader;
    return LoaderBinding<L, GBinaryLoader>()
        .OverrideMethod("Dispose", &L::Dispose)
        .Property("Text", &L::GetText)
        .Build();
}

}  // namespace StaticBindings
