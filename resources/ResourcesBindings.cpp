/*
 * Lists the script-visible loader, queue, atlas and resource-manager types in one table. An entry
 * pairs a script name with a function that Bind makes from the C++ type and its _Wrap class, whose
 * GetRegisterInfo holds the member descriptions. The type headers are included because Bind is
 * instantiated here on the types themselves.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/Bind.h"
#include "resources/AtlasInfo.h"
#include "resources/AtlasManager.h"
#include "resources/AtlasSpriteManager.h"
#include "resources/GAllAssetLoader.h"
#include "resources/GAssetBundleFromFileLoader.h"
#include "resources/GAssetBundleLoader.h"
#include "resources/GAssetLoader.h"
#include "resources/GBaseLoader.h"
#include "resources/GBinaryLoader.h"
#include "resources/GEditorLoader.h"
#include "resources/GLoaderQueue.h"
#include "resources/GResManager.h"
#include "resources/GSceneLoader.h"
#include "resources/GTextLoader.h"
#include "resources/GTextureLoader.h"
#include "resources/LoadedAssetBundle.h"

namespace StaticBindings {

engine::BindingTable ResourcesBindings() {
    using engine::Bind;
    // The name strings are what ties an entry to script code, while the template arguments tie it
    // to C++; a new type needs its _Wrap declaration, its header here and an entry.
    static constexpr engine::BindingEntry table[] = {
        {"GAllAssetLoader", &Bind<GAllAssetLoader, GAllAssetLoader_Wrap>},
        {"GAssetBundleFromFileLoader", &Bind<GAssetBundleFromFileLoader, GAssetBundleFromFileLoader_Wrap>},
        {"GAssetBundleLoader", &Bind<GAssetBundleLoader, GAssetBundleLoader_Wrap>},
        {"GAssetLoader", &Bind<GAssetLoader, GAssetLoader_Wrap>},
        {"GBaseLoader", &Bind<GBaseLoader, GBaseLoader_Wrap>},
        {"GBinaryLoader", &Bind<GBinaryLoader, GBinaryLoader_Wrap>},
        {"GEditorLoader", &Bind<GEditorLoader, GEditorLoader_Wrap>},
        {"GLoaderQueue", &Bind<GLoaderQueue, GLoaderQueue_Wrap>},
        {"GSceneLoader", &Bind<GSceneLoader, GSceneLoader_Wrap>},
        {"GTextLoader", &Bind<GTextLoader, GTextLoader_Wrap>},
        {"GTextureLoader", &Bind<GTextureLoader, GTextureLoader_Wrap>},
        {"AtlasManager", &Bind<AtlasManager, AtlasManager_Wrap>},
        {"AtlasInfo", &Bind<AtlasInfo, AtlasInfo_Wrap>},
        {"GResManager", &Bind<GResManager, GResManager_Wrap>},
        {"LoadedAssetBundle", &Bind<LoadedAssetBundle, LoadedAssetBundle_Wrap>},
        {"AtlasSpriteManager", &Bind<AtlasSpriteManager, AtlasSpriteManager_Wrap>},
    };
    // The array is static, so its entries outlive this call whatever the returned table keeps of
    // them.
    return table;
}

}  // namespace StaticBindings
