// The registration tables: the one order, every folder's entries registered, the faults between
// tables and order, lazy loaders, the 2-D vector's value copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string_view>
#include <typeindex>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/script/Bind.h"
#include "engine/script/ScriptEnv.h"
#include "engine/script/ScriptText.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "kernel/BindingOrder.h"
#include "kernel/tick/TickRunner.h"

namespace {

// The own types in the order they are offered to scripts.
const char* const kOwnOrder =
    "ApplicationKernel ApplicationTs AtlasManager AtlasInfo BootstrapPanel NativeGlobal AbstractCommand CompositeCommand "
    "GJsComponent GNetManager GResManager LoadedAssetBundle HUDBaseContent HUDBaseMesh HUDBloodContent HUDBloodQuad "
    "HUDManager HUDQuad HUDSkipContent HUDSpriteContent HUDTextContent SkipMotionCurveData SkipMotionCurveScriptable "
    "JProxy GAllAssetLoader GAssetBundleFromFileLoader GAssetBundleLoader GAssetLoader GBaseLoader GBinaryLoader "
    "GEditorLoader GLoaderQueue GSceneLoader GTextLoader GTextureLoader GByteArray GByteBuffer GSocket GSocketDefine "
    "GTCPSocket IMessageBase IServerConnector IServerInfoVO IServerService MessageBase RollText Analysis CorvidaSDK "
    "GroMoreSDK SDKManager TexturePackerManager AnimateFrameData AnimateFrameInfo AtlasSpriteManager CircleList "
    "DoubleClickButton GCustomDragEventDispatcher GDragEventDispatcher HybridUITween ImageContent ImageFreeRotate "
    "Joystick LinkImageText LongClickButton LongClickToggle RangeScrollRect RichLabel TextExtension UIEffectDepth "
    "UICircleText UICustomComboBox UICustomGraphicRaycaster UICustomMagneticScrollList UICustomNode UICustomNodeIgnore "
    "UICustomNodeRoot UICustomNumberImage UICustomProgressBar UICustomScrollFlowList UICustomScrollList "
    "UICustomScrollLoopList UICustomStandaloneNode UICustomTextGradient UIDrawModelData UIDrawModelPanelVO "
    "UIImageCollider UILocalizationComponent UIParticleSystem UIRoot UIScrollRectSetting UnregularButtonWithCollider "
    "UnderLine AnimationUtil AvatarFreeRotate BezierMovement CacheUtil CollectionsHelper ComponentExtensions "
    "BezierMoveInfo CustomBezierMoveToDestination CustomMoveToDestination CustomParticalLength CustomParticalUV "
    "CustomPunch CustomShake CustomSpiralMoveToDestination TweenPathUtil EncryptUtil EnterFrameTimer FingerHelper "
    "FreeCameraControl GDebug IDispose ITicker ImageFind LevelHelper ParticleTargetMove PlatformUtil StorageUtil "
    "StringUtils KobuCameraShake KobuLocalRotation KobuPositionLineMove KobuSpriteBillBoard TickRunner TimelineComp "
    "TsHelper TweenConfig TweenExtention TweenAwaiter "
    "DebugOptions "
    "Rare.GFileBundleInfo Rare.GFileManager Rare.GWebManager Rare.AnimateSprite Rare.FaceAnimateSprite "
    "DOVoruruvod.AppConst DOVoruruvod.ObjectPoolManager DOVoruruvod.PoolInfo DOVoruruvod.GameObjectPool "
    "DOVoruruvod.Util Js.JsBinding Js.JsArg "
    "DoubleClickButton.DoubleClickedEvent LinkImageText.HrefClickEvent LongClickButton.LongClickEvent "
    "LongClickButton.LongClickEventEx RangeScrollRect.RangeScrollRectEvent RichLabel.HrefClickEvent "
    "UnregularButtonWithCollider.ButtonClickerEvent";

// Splits on any run of whitespace. The list above is adjacent literals joined by the compiler, so
// each line but the last needs its closing blank, or two names merge into one.
std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(Registration, OwnTypeOrderIsTheListedOne) {
    auto expected = Words(kOwnOrder);
    // The sum follows the list's groups: 130 plain names, DebugOptions, 12 names under Rare,
    // DOVoruruvod and Js, and 7 event types nested in a class, 150 in all. A new type changes both
    // its group's number and the list.
    ASSERT_EQ(expected.size(), 130u + 1u + 12u + 7u);
    std::vector<std::string> actual(StaticBindings::OwnTypeOrder().begin(), StaticBindings::OwnTypeOrder().end());
    EXPECT_EQ(actual, expected);
}

TEST(Registration, RegistersEngineTypesThenOwnTypesLazily) {
    engine::ScriptEnv env(nullptr, -1, &StaticBindings::AutoStaticCodeRegister::Register);
    EXPECT_EQ(env.BuiltTypeCount(), 0u);
    const auto& log = env.RegistrationLog();
    ASSERT_EQ(log.size(), env.LoaderCount() + 1);  // one value copy

    // The value copy follows the 2-D vector's loader at once.
    auto vec = std::find(log.begin(), log.end(), "loader:engine.Vector2");
    ASSERT_NE(vec, log.end());
    ASSERT_NE(vec + 1, log.end());
    EXPECT_EQ(*(vec + 1), "valuecopy:engine.Vector2");

    // Own types come after every engine type, in the listed order.
    auto order = Words(kOwnOrder);
    // firstOwn starts past the end so that min can lower it; next is the place in the list from
    // which the following own type is searched.
    size_t firstOwn = log.size(), lastEngine = 0, next = 0;
    for (size_t i = 0; i < log.size(); ++i) {
        // rfind with position 0 matches only at the start, so this is a prefix test; value-copy
        // lines are passed over. The 7 below is the length of "loader:".
        if (log[i].rfind("loader:", 0) != 0) continue;
        std::string name = log[i].substr(7);
        if (name.rfind("engine.", 0) == 0) {
            lastEngine = i;
            continue;
        }
        firstOwn = std::min(firstOwn, i);
        // Searching from next permits gaps but no step back: after ApplicationTs at index 1, next
        // is 2, and ApplicationKernel at index 0 is no longer found. Gaps are allowed because a
        // listed type may have no binding.
        auto at = std::find(order.begin() + static_cast<std::ptrdiff_t>(next), order.end(), name);
        ASSERT_NE(at, order.end()) << name << " is out of order or not an own type";
        next = static_cast<size_t>(at - order.begin()) + 1;
    }
    // With no own type in the log, firstOwn would stay at log.size() and this would pass; the
    // check for EnterFrameTimer rules that out.
    EXPECT_LT(lastEngine, firstOwn);
    EXPECT_NE(std::find(log.begin(), log.end(), "loader:EnterFrameTimer"), log.end());
}

TEST(Registration, EveryTableEntryIsRegistered) {
    const auto tables = StaticBindings::AutoStaticCodeRegister::Tables();
    EXPECT_EQ(StaticBindings::AutoStaticCodeRegister::Faults(tables, StaticBindings::AutoStaticCodeRegister::Order()),
              std::vector<std::string>{});
    engine::ScriptEnv env(nullptr, -1, &StaticBindings::AutoStaticCodeRegister::Register);
    const auto& log = env.RegistrationLog();
    size_t entries = 0;
    for (const auto& table : tables) {
        EXPECT_FALSE(table.entries.empty()) << table.folder;
        for (const auto& entry : table.entries) {
            ++entries;
            EXPECT_NE(std::find(log.begin(), log.end(), "loader:" + std::string(entry.fullName)), log.end())
                << entry.fullName << " of the " << table.folder << " table";
        }
    }
    // Every entry was looked up in the log above, so equal counts mean that no loader came from
    // outside the tables.
    EXPECT_EQ(env.LoaderCount(), entries);
}

// Stand-ins for bound types: each table entry registers one of them under its name.
struct TypeA {};
struct TypeB {};
struct TypeC {};
// An empty binding is enough, since these tests look at names and types and never read one from a
// script.
struct Empty_Wrap {
    static engine::TypeBindingInfo GetRegisterInfo() { return {}; }
};
constexpr engine::BindingEntry kA{"A", &engine::Bind<TypeA, Empty_Wrap>};
constexpr engine::BindingEntry kB{"B", &engine::Bind<TypeB, Empty_Wrap>};
// Has kB's name but another type, so a test can tell which claim won. It shares TypeC with kC, and
// no case uses the two together, because a type takes only one loader.
constexpr engine::BindingEntry kOtherB{"B", &engine::Bind<TypeC, Empty_Wrap>};
constexpr engine::BindingEntry kC{"C", &engine::Bind<TypeC, Empty_Wrap>};

struct TableCase {
    const char* what;
    std::vector<engine::BindingEntry> first, second;  // the "one" and "two" tables
    std::vector<std::string_view> order;
    std::vector<std::string> faults;
    std::vector<std::string> registered;  // what a build that goes on registers, in order
};

// The first case shows that the order decides, not the tables: they hold B, A and C, yet C, A, B
// is registered. A listed name without an entry, such as Later, is skipped without a fault, while
// an entry without a place, such as C in the third case, is reported and left out.
const TableCase kTableCases[] = {
    {"agreeing", {kB, kA}, {kC}, {"C", "A", "B"}, {}, {"loader:C", "loader:A", "loader:B"}},
    {"listed but unbound", {kA}, {}, {"A", "Later"}, {}, {"loader:A"}},
    {"bound but unlisted", {kA, kC}, {kB}, {"B", "A"},
     {"C is bound in the one table but has no place in the binding order"}, {"loader:B", "loader:A"}},
    {"claimed by two tables", {kA, kB}, {kOtherB}, {"A", "B"},
     {"B is bound in both the one and the two table"}, {"loader:A", "loader:B"}},
    {"claimed twice in one table", {kB, kOtherB}, {}, {"B"}, {"B is bound twice in the one table"}, {"loader:B"}},
};

TEST(Registration, TablesAndOrderAreCheckedAgainstEachOther) {
    for (const TableCase& c : kTableCases) {
        SCOPED_TRACE(c.what);
        const StaticBindings::FolderBindings tables[] = {{"one", c.first}, {"two", c.second}};
        EXPECT_EQ(StaticBindings::AutoStaticCodeRegister::Faults(tables, c.order), c.faults);

        engine::LogCapture capture;
        // Built without a registration function, so the tables are registered by hand below and an
        // exception reaches the test.
        engine::ScriptEnv env(nullptr, -1);
#ifndef NDEBUG
        if (!c.faults.empty()) {
            // A debug build refuses to start with a fault and registers nothing.
            EXPECT_THROW(StaticBindings::AutoStaticCodeRegister::RegisterTables(env, tables, c.order),
                         engine::InvalidOperationException);
            EXPECT_EQ(env.LoaderCount(), 0u);
            continue;
        }
#endif
        StaticBindings::AutoStaticCodeRegister::RegisterTables(env, tables, c.order);
        EXPECT_EQ(env.RegistrationLog(), c.registered);
        for (const std::string& fault : c.faults) EXPECT_TRUE(capture.Contains(fault)) << fault;
        if (c.faults.empty()) {
            EXPECT_TRUE(capture.Messages(engine::LogLevel::Error).empty());
        }
    }
}

// The registration log shows only the name B, which both claims share. Looking up by C++ type
// tells them apart: TypeB comes from the first table, TypeC from the second.
TEST(Registration, ANameClaimedTwiceGoesToTheFirstClaim) {
#ifndef NDEBUG
    GTEST_SKIP() << "a debug build refuses the tables";
#endif
    const std::vector<engine::BindingEntry> one = {kB}, two = {kOtherB};
    const StaticBindings::FolderBindings tables[] = {{"one", one}, {"two", two}};
    const std::vector<std::string_view> order = {"B"};
    engine::LogCapture capture;
    engine::ScriptEnv env(nullptr, -1);
    StaticBindings::AutoStaticCodeRegister::RegisterTables(env, tables, order);
    ASSERT_NE(env.TypeFor(std::type_index(typeid(TypeB))), nullptr);
    EXPECT_EQ(env.TypeFor(std::type_index(typeid(TypeC))), nullptr);
}

TEST(Registration, ASecondLoaderForATypeIsAnError) {
    engine::ScriptEnv env(nullptr, -1, &StaticBindings::AutoStaticCodeRegister::Register);
    // Type and name each collide alone: here a bound type comes under a new name, then an unbound
    // type under a name in use.
    EXPECT_THROW(env.AddLazyBindingLoader(engine::TypeOf<TickRunner>("TickRunner2"), [] { return engine::TypeBindingInfo{}; }),
                 engine::ArgumentException);
    EXPECT_THROW(env.AddLazyBindingLoader(engine::TypeOf<int>("TickRunner"), [] { return engine::TypeBindingInfo{}; }),
                 engine::ArgumentException);
}

TEST(Registration, AFailingRegistrationKeepsTheOnesBeforeIt) {
    engine::LogCapture capture;
    // The second pass throws at a repeated type, since a loader cannot be added twice. The
    // constructor must log that and still finish, with the first pass's loaders in place.
    engine::ScriptEnv env(nullptr, -1, [](engine::ScriptEnv& e) {
        StaticBindings::AutoStaticCodeRegister::Register(e);
        StaticBindings::AutoStaticCodeRegister::Register(e);  // every type a second time
    });
    EXPECT_TRUE(capture.Contains("already registered"));
    env.RunScript("new (require('native').EnterFrameTimer)(5);", "t");
}

TEST(Registration, TypesAreBuiltOnFirstTouchOnly) {
    engine::ScriptEnv env(nullptr, -1, &StaticBindings::AutoStaticCodeRegister::Register);
    // Loading the module builds nothing, so the count of 1 comes from reading EnterFrameTimer
    // alone.
    env.RunScript("var N = require('native'); var t = N.EnterFrameTimer;", "t");
    EXPECT_EQ(env.BuiltTypeCount(), 1u);
    // Runs after the count check because it builds more types. typeof gives 'undefined' for a
    // missing property instead of throwing, so unknown names can be asked for directly.
    auto v = env.Evaluate(
        "[typeof N.TickRunner.TickVO, typeof N.NoSuchType, typeof N.engine.Vector2].join(',')", "t");
    EXPECT_EQ(engine::jsc::ToUtf8(env.Context(), v.Value()), "undefined,undefined,function");
}

TEST(Registration, TheNativeModuleListsEveryNamespaceAndTypeWithoutBuildingThem) {
    engine::ScriptEnv env(nullptr, -1, &StaticBindings::AutoStaticCodeRegister::Register);
    std::vector<std::string> names;
    for (const auto& entry : env.RegistrationLog())
        if (entry.rfind("loader:", 0) == 0) names.push_back(entry.substr(7));
    ASSERT_EQ(names.size(), env.LoaderCount());
    std::vector<std::string> roots;
    // For a name without a dot, find returns npos and substr keeps the whole name. So TickRunner
    // stays as it is, Rare.GWebManager gives Rare, and LongClickButton.LongClickEvent falls
    // together with its outer type.
    for (const auto& n : names) roots.push_back(n.substr(0, n.find('.')));
    std::sort(roots.begin(), roots.end());
    // unique removes neighbouring repeats only, so the sort has to come first. It also gives the
    // order of the script's sort(), which agrees with byte order for ASCII names.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    std::string expectedRoots;
    for (const auto& r : roots) expectedRoots += (expectedRoots.empty() ? "" : " ") + r;

    auto eval = [&](const std::string& code) { return engine::jsc::ToUtf8(env.Context(), env.Evaluate(code, "t").Value()); };
    EXPECT_EQ(eval("var N = require('native'); Object.keys(N).sort().join(' ')"), expectedRoots);
    EXPECT_EQ(eval("[Object.keys(N.Rare).sort().join(' '), 'Util' in N.DOVoruruvod, 'Vector2' in N.engine, 'NoSuchType' in N,"
                   " Object.keys(N.Js).length].join(',')"),
              "AnimateSprite FaceAnimateSprite GFileBundleInfo GFileManager GWebManager,true,true,false,2");
    EXPECT_EQ(env.BuiltTypeCount(), 0u);
    // Every registered name is a key of the namespace or type above it, and reading it gives the type.
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "'" : ",'") + n + "'";
    // The filter keeps the names that fail, so a failure prints them and an empty string means
    // success. For LongClickButton.LongClickEvent, pop takes LongClickEvent and reduce walks from
    // N to LongClickButton; a plain name leaves no parts and reduce returns N itself.
    EXPECT_EQ(eval("[" + list + "].filter((full) => { const parts = full.split('.'); const last = parts.pop();"
                   " const parent = parts.reduce((o, p) => o[p], N);"
                   " return !Object.keys(parent).includes(last) || !(last in parent) || typeof parent[last] !== 'function'; }).join(' ')"),
              "");
    // The typeof above read every name, so by now each loader must have run.
    EXPECT_EQ(env.BuiltTypeCount(), env.LoaderCount());
}

TEST(Registration, MissingModuleIsAScriptError) {
    engine::ScriptEnv env(nullptr, -1, &StaticBindings::AutoStaticCodeRegister::Register);
    try {
        env.RunScript("require('NoSuchModule')", "chunk");
        // Reached when the script throws nothing. An exception of another type is not caught here
        // and fails the test through GoogleTest.
        FAIL();
    } catch (const engine::ScriptException& e) {
        EXPECT_EQ(e.Message(), "Cannot find module 'NoSuchModule'");
    }
}

}  // namespace
