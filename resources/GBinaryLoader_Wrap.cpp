/*
 * Describes GBinaryLoader to scripts with its three ways to load and the request's state. Content
 * is bound to the received bytes here, not to the object getter of the base loader.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GBinaryLoader.h"
#include "resources/LoaderBinding.h"

namespace StaticBindings {

engine::TypeBindingInfo GBinaryLoader_Wrap::GetRegisterInfo() {
    using L = GBinaryLoader;
    using FormLoad = void (L::*)(const std::string&, std::shared_ptr<engine::http::WebForm>, const HeaderMap&);
    using BytesLoad = void (L::*)(const std::string&, const std::vector<uint8_t>&, const HeaderMap&);
    // Load is overloaded, so a cast to the exact member pointer type is needed to select each of
    // the three versions.
    return LoaderBindingWithLifecycle<L, GBaseLoader>(static_cast<void (L::*)()>(&L::Load), static_cast<FormLoad>(&L::Load),
                                                      static_cast<BytesLoad>(&L::Load))
        .Property("Progress", &L::GetProgress)
        .Property("LoadedBytes", &L::GetLoadedBytes)
        .Property("IsHttpError", &L::GetIsHttpError)
        .Property("IsNetworkError", &L::GetIsNetworkError)
        .Property("Error", &L::GetError)
        .Property("IsFinished", &L::GetIsFinished)
        .Property("Content", &L::GetContentBytes)
        .Build();
}

}  // namespace StaticBindings
