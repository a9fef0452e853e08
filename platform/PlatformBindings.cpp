/*
 * Lists the script-visible platform classes, pairing each script name with a Bind instance for the
 * class and its wrapper. A new facade needs an entry here as well as its wrapper.
 */
#include "platform/PlatformBindings.h"

#include "engine/script/Bind.h"
#include "platform/Analysis.h"
#include "platform/CorvidaSDK.h"
#include "platform/GroMoreSDK.h"
#include "platform/SDKManager.h"

namespace StaticBindings {

engine::BindingTable PlatformBindings() {
    using engine::Bind;
    // Static storage lets the entries outlive the call.
    static constexpr engine::BindingEntry table[] = {
        {"Analysis", &Bind<Analysis, Analysis_Wrap>},
        {"CorvidaSDK", &Bind<CorvidaSDK, CorvidaSDK_Wrap>},
        {"GroMoreSDK", &Bind<GroMoreSDK, GroMoreSDK_Wrap>},
        {"SDKManager", &Bind<SDKManager, SDKManager_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
