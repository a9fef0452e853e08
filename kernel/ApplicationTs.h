#pragma once
// The script host: owns the script environment, evaluates the entry module and steps the
// scripts every frame. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Player.h"
#include "engine/scene/SceneComponent.h"
#include "engine/script/Delegate.h"
#include "kernel/NativeGlobal.h"

namespace engine {
class ScriptEnv;
class IScriptLoader;
}

// The environment as scripts see it (the handle that GetJsEnv answers).
class JsEnvHandle : public engine::Object {
public:
    explicit JsEnvHandle(engine::ScriptEnv* env) : env_(env) {}
    engine::ScriptEnv* env() const { return env_; }

private:
    engine::ScriptEnv* env_;
};

class ApplicationTs : public engine::SceneComponent {
public:
    // How the entry module's last evaluation ended (the runner's exit code tells them apart).
    enum class EntryOutcome { NotRun, Ran, Failed };

    using Callback = engine::Delegate<void()>;
    using LoaderFactory = std::function<std::shared_ptr<engine::IScriptLoader>()>;

    ApplicationTs();
    ~ApplicationTs() override;

    Callback updateDelegate;
    Callback fixedUpdateDelegate;
    Callback lateUpdateDelegate;
    NativeGlobal::JsDebugger _JsDebugger = NativeGlobal::JsDebugger::Block;

    // The host that ran the creation last; cleared by the frame driver's reset.
    inline static std::shared_ptr<ApplicationTs> _Instance;

    // The environment of _Instance; null while there is none or after it was disposed.
    static engine::ScriptEnv* GetJsEnv();
    static std::shared_ptr<JsEnvHandle> GetJsEnvHandle();

    void InCloud(const std::string& path);
    // Creates the environment and evaluates the entry module; failures are reported as
    // unhandled errors, not raised.
    void Init();
    // Evaluates the entry module in the existing environment.
    void InitStart();

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    engine::ScriptEnv* env() const { return env_.get(); }
    EntryOutcome entryOutcome() const { return entryOutcome_; }

    // Which script loader the environment reads modules through: the bundle script loader
    // unless a test or tool sets another.
    static LoaderFactory& ScriptLoaderFactory();

private:
    void DisposeEnv();
    std::unique_ptr<engine::ScriptEnv> env_;
    std::shared_ptr<JsEnvHandle> handle_;
    int collector_ = 0;  // the process's forced collections reach this environment
    EntryOutcome entryOutcome_ = EntryOutcome::NotRun;

    static void ResetProcessState();
    inline static const bool joinsReset_ = engine::JoinsReset(&ApplicationTs::ResetProcessState);
};
