/*
 * Describes the web manager to the script engine: its constructor, the shared instance and the
 * three text requests. Address and body have no default and must be given, while callbacks and
 * headers may be left out.
 */
#include "update/UpdateBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GBaseLoader.h"  // the loader its callbacks hand to scripts
#include "update/GWebManager.h"

namespace StaticBindings {

// Defaults fill from the end, so their order must follow the parameters: completion, error, then
// headers for the POST forms.
engine::TypeBindingInfo Rare_GWebManager_Wrap::GetRegisterInfo() {
    using engine::Defaults;
    using Rare::GWebManager;
    using Complete = GWebManager::OnRequestTextCompleteDelegate;
    using Error = GWebManager::OnRequestTextErrorDelegate;
    return engine::BindingBuilder<GWebManager>()
        .Constructor(engine::Overloads<GWebManager()>())
        .StaticMethod("GetInstance", &GWebManager::GetInstance)
        .Method("RequestTextAsync", &GWebManager::RequestTextAsync, Defaults{Complete(), Error()})
        .Method("RequestTextAsyncByPost", &GWebManager::RequestTextAsyncByPost, Defaults{Complete(), Error(), HeaderMap()})
        .Method("RequestTextAsyncByPostJson", &GWebManager::RequestTextAsyncByPostJson, Defaults{Complete(), Error(), HeaderMap()})
        .Build();
}

}  // namespace StaticBindings
