#include "kernel/AutoStaticCodeRegister.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "common/AbstractCommand.h"
#include "common/AbstractCommand_Wrap.h"
#include "common/AppConst.h"
#include "common/CacheUtil.h"
#include "common/CacheUtil_Wrap.h"
#include "common/CollectionsHelper.h"
#include "common/CollectionsHelper_Wrap.h"
#include "common/ComponentExtensions.h"
#include "common/ComponentExtensions_Wrap.h"
#include "common/CompositeCommand.h"
#include "common/CompositeCommand_Wrap.h"
#include "common/DOVoruruvod_AppConst_Wrap.h"
#include "common/DOVoruruvod_GameObjectPool_Wrap.h"
#include "common/DOVoruruvod_ObjectPoolManager_Wrap.h"
#include "common/DOVoruruvod_PoolInfo_Wrap.h"
#include "common/DOVoruruvod_Util_Wrap.h"
#include "common/DebugOptions.h"
#include "common/DebugOptions_Wrap.h"
#include "common/EncryptUtil.h"
#include "common/EncryptUtil_Wrap.h"
#include "common/GDebug.h"
#include "common/GDebug_Wrap.h"
#include "common/GameObjectPool.h"
#include "common/IDispose.h"
#include "common/IDispose_Wrap.h"
#include "common/JProxy.h"
#include "common/JProxy_Wrap.h"
#include "common/LevelHelper.h"
#include "common/LevelHelper_Wrap.h"
#include "common/ObjectPoolManager.h"
#include "common/PlatformUtil.h"
#include "common/PlatformUtil_Wrap.h"
#include "common/PoolInfo.h"
#include "common/StorageUtil.h"
#include "common/StorageUtil_Wrap.h"
#include "common/StringUtils.h"
#include "common/StringUtils_Wrap.h"
#include "common/Util.h"
#include "engine/script/ScriptEnv.h"
#include "ui/screen/UICustomGraphicRaycaster.h"
#include "ui/screen/UICustomGraphicRaycaster_Wrap.h"
#include "ui/screen/UIDrawModelData.h"
#include "ui/screen/UIDrawModelData_Wrap.h"
#include "ui/screen/UIDrawModelPanelVO.h"
#include "ui/screen/UIDrawModelPanelVO_Wrap.h"
#include "kernel/ApplicationKernel.h"
#include "kernel/ApplicationKernel_Wrap.h"
#include "kernel/ApplicationTs.h"
#include "kernel/ApplicationTs_Wrap.h"
#include "kernel/BindingOrder.h"
#include "kernel/EngineBindings.h"
#include "kernel/tick/EnterFrameTimer.h"
#include "kernel/EnterFrameTimer_Wrap.h"
#include "kernel/tick/ITicker.h"
#include "kernel/ITicker_Wrap.h"
#include "kernel/GJsComponent.h"
#include "kernel/GJsComponent_Wrap.h"
#include "kernel/JsBinding.h"
#include "kernel/Js_JsArg_Wrap.h"
#include "kernel/Js_JsBinding_Wrap.h"
#include "kernel/NativeGlobal.h"
#include "kernel/NativeGlobal_Wrap.h"
#include "kernel/tick/TickRunner.h"
#include "kernel/TickRunner_Wrap.h"
#include "kernel/TsHelper.h"
#include "kernel/TsHelper_Wrap.h"
#include "net/GByteArray.h"
#include "net/GByteArray_Wrap.h"
#include "net/GByteBuffer.h"
#include "net/GByteBuffer_Wrap.h"
#include "net/GNetManager.h"
#include "net/GNetManager_Wrap.h"
#include "net/GSocket.h"
#include "net/GSocketDefine.h"
#include "net/GSocketDefine_Wrap.h"
#include "net/GSocket_Wrap.h"
#include "net/GTCPSocket.h"
#include "net/GTCPSocket_Wrap.h"
#include "net/IMessageBase.h"
#include "net/IMessageBase_Wrap.h"
#include "net/IServerConnector.h"
#include "net/IServerConnector_Wrap.h"
#include "net/IServerInfoVO.h"
#include "net/IServerInfoVO_Wrap.h"
#include "net/IServerService.h"
#include "net/IServerService_Wrap.h"
#include "net/MessageBase.h"
#include "net/MessageBase_Wrap.h"
#include "resources/GAllAssetLoader.h"
#include "resources/GAllAssetLoader_Wrap.h"
#include "resources/GAssetBundleFromFileLoader.h"
#include "resources/GAssetBundleFromFileLoader_Wrap.h"
#include "resources/GAssetBundleLoader.h"
#include "resources/GAssetBundleLoader_Wrap.h"
#include "resources/GAssetLoader.h"
#include "resources/GAssetLoader_Wrap.h"
#include "resources/GBaseLoader.h"
#include "resources/GBaseLoader_Wrap.h"
#include "resources/GBinaryLoader.h"
#include "resources/GBinaryLoader_Wrap.h"
#include "resources/GEditorLoader.h"
#include "resources/GEditorLoader_Wrap.h"
#include "resources/GLoaderQueue.h"
#include "resources/GLoaderQueue_Wrap.h"
#include "resources/GSceneLoader.h"
#include "resources/GSceneLoader_Wrap.h"
#include "resources/GTextLoader.h"
#include "resources/GTextLoader_Wrap.h"
#include "resources/GTextureLoader.h"
#include "resources/GTextureLoader_Wrap.h"
#include "resources/AtlasInfo.h"
#include "resources/AtlasInfo_Wrap.h"
#include "resources/AtlasManager.h"
#include "resources/AtlasManager_Wrap.h"
#include "resources/AtlasSpriteManager.h"
#include "resources/AtlasSpriteManager_Wrap.h"
#include "resources/GResManager.h"
#include "resources/GResManager_Wrap.h"
#include "resources/LoadedAssetBundle.h"
#include "resources/LoadedAssetBundle_Wrap.h"

#include "ui/screen/UIRoot.h"
#include "ui/screen/UIRoot_Wrap.h"
#include "update/BootstrapPanel.h"
#include "update/BootstrapPanel_Wrap.h"
#include "update/GFileBundleInfo.h"
#include "update/GFileManager.h"
#include "update/GWebManager.h"
#include "update/Rare_GFileBundleInfo_Wrap.h"
#include "update/Rare_GFileManager_Wrap.h"
#include "update/Rare_GWebManager_Wrap.h"

namespace StaticBindings {

namespace {

using Registration = void (*)(engine::ScriptEnv&, std::string_view);

template <class T, class Wrap>
void Bind(engine::ScriptEnv& env, std::string_view name) {
    env.AddLazyBindingLoader(engine::TypeOf<T>(std::string(name)), &Wrap::GetRegisterInfo);
}

// The own types bound so far, by full name.
const std::unordered_map<std::string_view, Registration>& OwnBindings() {
    static const std::unordered_map<std::string_view, Registration> table = {
        {"ApplicationKernel", &Bind<ApplicationKernel, ApplicationKernel_Wrap>},
        {"ApplicationTs", &Bind<ApplicationTs, ApplicationTs_Wrap>},
        {"BootstrapPanel", &Bind<BootstrapPanel, BootstrapPanel_Wrap>},
        {"UIRoot", &Bind<UIRoot, UIRoot_Wrap>},
        {"NativeGlobal", &Bind<NativeGlobal, NativeGlobal_Wrap>},
        {"GJsComponent", &Bind<GJsComponent, GJsComponent_Wrap>},
        {"EnterFrameTimer", &Bind<EnterFrameTimer, EnterFrameTimer_Wrap>},
        {"ITicker", &Bind<ITicker, ITicker_Wrap>},
        {"TickRunner", &Bind<TickRunner, TickRunner_Wrap>},
        {"TsHelper", &Bind<TsHelper, TsHelper_Wrap>},
        {"Js.JsBinding", &Bind<Js::JsBinding, Js_JsBinding_Wrap>},
        {"Js.JsArg", &Bind<Js::JsArg, Js_JsArg_Wrap>},
        // Commands, pools and utilities.
        {"AbstractCommand", &Bind<AbstractCommand, AbstractCommand_Wrap>},
        {"CompositeCommand", &Bind<CompositeCommand, CompositeCommand_Wrap>},
        {"JProxy", &Bind<JProxy, JProxy_Wrap>},
        {"CacheUtil", &Bind<CacheUtil, CacheUtil_Wrap>},
        {"CollectionsHelper", &Bind<CollectionsHelper, CollectionsHelper_Wrap>},
        {"ComponentExtensions", &Bind<ComponentExtensions, ComponentExtensions_Wrap>},
        {"EncryptUtil", &Bind<EncryptUtil, EncryptUtil_Wrap>},
        {"GDebug", &Bind<GDebug, GDebug_Wrap>},
        {"IDispose", &Bind<IDispose, IDispose_Wrap>},
        {"LevelHelper", &Bind<LevelHelper, LevelHelper_Wrap>},
        {"PlatformUtil", &Bind<PlatformUtil, PlatformUtil_Wrap>},
        {"StorageUtil", &Bind<StorageUtil, StorageUtil_Wrap>},
        {"StringUtils", &Bind<StringUtils, StringUtils_Wrap>},
        {"DebugOptions", &Bind<DebugOptions, DebugOptions_Wrap>},
        {"DOVoruruvod.AppConst", &Bind<DOVoruruvod::AppConst, DOVoruruvod_AppConst_Wrap>},
        {"DOVoruruvod.ObjectPoolManager", &Bind<DOVoruruvod::ObjectPoolManager, DOVoruruvod_ObjectPoolManager_Wrap>},
        {"DOVoruruvod.PoolInfo", &Bind<DOVoruruvod::PoolInfo, DOVoruruvod_PoolInfo_Wrap>},
        {"DOVoruruvod.GameObjectPool", &Bind<DOVoruruvod::GameObjectPool, DOVoruruvod_GameObjectPool_Wrap>},
        {"DOVoruruvod.Util", &Bind<DOVoruruvod::Util, DOVoruruvod_Util_Wrap>},
        {"UICustomGraphicRaycaster", &Bind<UICustomGraphicRaycaster, UICustomGraphicRaycaster_Wrap>},
        {"UIDrawModelData", &Bind<UIDrawModelData, UIDrawModelData_Wrap>},
        {"UIDrawModelPanelVO", &Bind<UIDrawModelPanelVO, UIDrawModelPanelVO_Wrap>},
        // TCP connection and network manager.
        {"GNetManager", &Bind<GNetManager, GNetManager_Wrap>},
        {"GSocket", &Bind<GSocket, GSocket_Wrap>},
        {"GTCPSocket", &Bind<GTCPSocket, GTCPSocket_Wrap>},
        // Loaders and the loader queue.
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
        // TCP networking and byte streams.
        {"GByteArray", &Bind<GByteArray, GByteArray_Wrap>},
        {"GByteBuffer", &Bind<GByteBuffer, GByteBuffer_Wrap>},
        {"GSocketDefine", &Bind<GSocketDefine, GSocketDefine_Wrap>},
        {"IMessageBase", &Bind<IMessageBase, IMessageBase_Wrap>},
        {"IServerConnector", &Bind<IServerConnector, IServerConnector_Wrap>},
        {"IServerInfoVO", &Bind<IServerInfoVO, IServerInfoVO_Wrap>},
        {"IServerService", &Bind<IServerService, IServerService_Wrap>},
        {"MessageBase", &Bind<MessageBase, MessageBase_Wrap>},
        // Bundle catalogue, hot update and web text requests.
        {"Rare.GFileBundleInfo", &Bind<Rare::GFileBundleInfo, Rare_GFileBundleInfo_Wrap>},
        {"Rare.GFileManager", &Bind<Rare::GFileManager, Rare_GFileManager_Wrap>},
        {"Rare.GWebManager", &Bind<Rare::GWebManager, Rare_GWebManager_Wrap>},
    };
    return table;
}

}  // namespace

void AutoStaticCodeRegister::Register(engine::ScriptEnv& env) {
    RegisterEngineTypes(env);
    const auto& own = OwnBindings();
    for (std::string_view name : OwnTypeOrder())
        if (auto it = own.find(name); it != own.end()) it->second(env, name);
}

}  // namespace StaticBindings
