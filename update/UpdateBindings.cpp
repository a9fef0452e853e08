/*
 * Lists this folder's script-visible types, pairing each script name with the Bind instance that
 * joins the C++ class to its description.
 */
#include "update/UpdateBindings.h"

#include "engine/script/Bind.h"
#include "update/BootstrapPanel.h"
#include "update/GFileBundleInfo.h"
#include "update/GFileManager.h"
#include "update/GWebManager.h"

namespace StaticBindings {

engine::BindingTable UpdateBindings() {
    using engine::Bind;
    // Static storage keeps the entries alive after the return. A new bound type needs a row here.
    static constexpr engine::BindingEntry table[] = {
        {"BootstrapPanel", &Bind<BootstrapPanel, BootstrapPanel_Wrap>},
        {"Rare.GFileBundleInfo", &Bind<Rare::GFileBundleInfo, Rare_GFileBundleInfo_Wrap>},
        {"Rare.GFileManager", &Bind<Rare::GFileManager, Rare_GFileManager_Wrap>},
        {"Rare.GWebManager", &Bind<Rare::GWebManager, Rare_GWebManager_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
