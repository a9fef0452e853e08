/*
 * Describes GTextureLoader to the script engine as a loader over GBinaryLoader, with its own
 * Dispose put in place of the base's and its texture exposed.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GTextureLoader.h"
#include "resources/LoaderBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo GTextureLoader_Wrap::GetRegisterInfo() {
    using L = GTextureLoader;
    return LoaderBinding<L, GBinaryLoader>()
        .OverrideMethod("Dispose", &L::Dispose)
        .Field("texture", &L::texture)
        .Build();
}

}  // namespace StaticBindings
