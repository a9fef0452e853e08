/*
 * Gathers the bound types of this folder into one table that pairs a script name with a binding
 * function. That function is an instance of Bind made from the C++ type and its _Wrap struct,
 * whose GetRegisterInfo supplies the description. Asking for the table only hands out names and
 * function addresses; it calls none of the binding functions.
 */
#include "common/CommonBindings.h"

#include "common/AbstractCommand.h"
#include "common/AppConst.h"
#include "common/CacheUtil.h"
#include "common/CollectionsHelper.h"
#include "common/ComponentExtensions.h"
#include "common/CompositeCommand.h"
#include "common/DebugOptions.h"
#include "common/EncryptUtil.h"
#include "common/GDebug.h"
#include "common/GameObjectPool.h"
#include "common/IDispose.h"
#include "common/JProxy.h"
#include "common/LevelHelper.h"
#include "common/ObjectPoolManager.h"
#include "common/PlatformUtil.h"
#include "common/PoolInfo.h"
#include "common/StorageUtil.h"
#include "common/StringUtils.h"
#include "common/Util.h"
#include "engine/script/Bind.h"

namespace StaticBindings {

engine::BindingTable CommonBindings() {
    using engine::Bind;
    // Static, so the array outlives the call that returns it as a table. A type in a namespace has
    // a dotted script name and an underscored struct: "DOVoruruvod.Util" goes with
    // DOVoruruvod_Util_Wrap. A new type needs an entry here as well as its struct in the header.
    static constexpr engine::BindingEntry table[] = {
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
    };
    return table;
}

}  // namespace StaticBindings
