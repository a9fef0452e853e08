/*
 * Runs the life of the script environment. Init claims _Instance, drops any earlier environment,
 * builds a new one, registers the delegate bridges and then evaluates GameMain. After that the
 * frame hooks step the environment and call whatever delegates have been set. DisposeEnv takes
 * down what Init built and is reached from the destroy hook, the destructor and a repeated Init.
 */
#include "kernel/ApplicationTs.h"

#include <cstdint>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/UnhandledError.h"
#include "engine/scene/ResetSlot.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptEnv.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "kernel/BundleScriptLoader.h"
#include "kernel/TsHelper.h"
#include "net/GByteArray.h"

ApplicationTs::ApplicationTs() = default;
// A host released without its destroy hook still takes its environment with it.
ApplicationTs::~ApplicationTs() { DisposeEnv(); }

// Returns a reference so that a caller can assign another factory; Init calls the factory anew
// each time, so the change counts from the next Init.
ApplicationTs::LoaderFactory& ApplicationTs::ScriptLoaderFactory() {
    static engine::ResetSlot<LoaderFactory> factory([]() -> LoaderFactory { return [] { return MakeBundleScriptLoader(); }; });
    return *factory;
}

void ApplicationTs::ResetProcessState() {
    // The binder belongs to the environment: it goes first, then the host, whose release
    // disposes the environment.
    TsHelper::autoByNativeBind = {};
    _Instance.reset();
}

engine::ScriptEnv* ApplicationTs::GetJsEnv() { return _Instance ? _Instance->env_.get() : nullptr; }

std::shared_ptr<JsEnvHandle> ApplicationTs::GetJsEnvHandle() { return _Instance ? _Instance->handle_ : nullptr; }

// Loads one more module into the running environment: "a/b" is run as require('a/b'). It needs an
// environment and does not touch entryOutcome_.
void ApplicationTs::InCloud(const std::string& path) {
    if (!env_) throw engine::NullReferenceException();
    env_->RunScript("require('" + path + "')", "chunk");
}

// Returns at once when there is no environment, so the destroy hook followed by the destructor
// disposes only once.
void ApplicationTs::DisposeEnv() {
    if (!env_) return;
    // The binder belongs to the environment it was installed in.
    TsHelper::autoByNativeBind = {};
    // The collector captured a bare pointer to the environment, so it has to be removed before the
    // environment is freed.
    engine::memory::RemoveCollector(collector_);
    collector_ = 0;
    handle_.reset();
    env_->Dispose();
    env_.reset();
}

void ApplicationTs::Init() {
    try {
        // Set before any script runs, because GetJsEnv and GetJsEnvHandle find the environment
        // through _Instance and the entry module may ask for it.
        _Instance = std::static_pointer_cast<ApplicationTs>(shared_from_this());
        // A second creation replaces the first environment; dispose it so nothing leaks.
        DisposeEnv();
        env_ = std::make_unique<engine::ScriptEnv>(ScriptLoaderFactory()(), -1, &StaticBindings::AutoStaticCodeRegister::Register);
        handle_ = std::make_shared<JsEnvHandle>(env_.get());
        collector_ = engine::memory::AddCollector([env = env_.get()] { env->CollectGarbage(); });
        using engine::DelegateSignatureOf;
        using Bytes = std::vector<uint8_t>;
        // Each entry names the parameter types of one delegate shape, for example a bool and an
        // int32_t. They are registered ahead of InitStart so that the entry module already has
        // them.
        const engine::DelegateSignature bridges[] = {
            DelegateSignatureOf<float>(),
            DelegateSignatureOf<float, float>(),
            DelegateSignatureOf<std::string, Bytes>(),
            DelegateSignatureOf<engine::Scene*, engine::LoadSceneMode>(),
            DelegateSignatureOf<engine::Scene*, engine::Scene*>(),
            DelegateSignatureOf<bool>(),
            DelegateSignatureOf<bool, bool>(),
            DelegateSignatureOf<bool, int32_t>(),
            DelegateSignatureOf<bool, std::string>(),
            DelegateSignatureOf<std::string>(),
            DelegateSignatureOf<std::string, std::string>(),
            DelegateSignatureOf<int32_t>(),
            DelegateSignatureOf<int32_t, int32_t>(),
            DelegateSignatureOf<std::string, int32_t>(),
            DelegateSignatureOf<float, float, int32_t, int32_t>(),
            DelegateSignatureOf<int32_t, std::shared_ptr<GByteArray>>(),
        };
        for (const auto& b : bridges) env_->RegisterDelegateBridge(b);
        InitStart();
    } catch (const std::exception& e) {
        // If the entry module threw, the new environment stays in place and OnFrame goes on
        // stepping it, with entryOutcome_ at Failed. If building the environment threw, env_ is
        // null and entryOutcome_ keeps its earlier value.
        engine::ReportUnhandledError(e);
    }
}

void ApplicationTs::InitStart() {
    if (!env_) {
        engine::log::Error("Init Js Env null!!!");
        return;
    }
    engine::log::Info("JsEnv do jscode!");
    entryOutcome_ = EntryOutcome::Failed;  // until the require returns
    env_->RunScript("require('GameMain')", "chunk");
    entryOutcome_ = EntryOutcome::Ran;
}

// The environment is stepped first, then the delegate is called. Both checks are needed, since
// frames can come before Init has run or a delegate has been set.
void ApplicationTs::OnFrame() {
    if (env_) env_->RunFrame();
    if (updateDelegate) updateDelegate();
}

void ApplicationTs::OnPhysicsStep() {
    if (fixedUpdateDelegate) fixedUpdateDelegate();
}

void ApplicationTs::OnLateFrame() {
    if (lateUpdateDelegate) lateUpdateDelegate();
}

void ApplicationTs::OnDestroyed() { DisposeEnv(); }
