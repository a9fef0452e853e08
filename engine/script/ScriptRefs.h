#pragma once
// Protected references from native code to script values. They keep the value alive until
// the last copy goes or the environment is disposed, whichever comes first. Main thread only.
#include "engine/script/ScriptHandles.h"

#include <memory>

namespace engine {

class ScriptEnv;

// What a reference needs of its environment; outlives the environment so that a reference
// held after disposal can tell.
struct ScriptEnvLink {
    JSGlobalContextRef ctx = nullptr;
    ScriptEnv* env = nullptr;
    bool alive = true;
};

class ScriptValueRef {
public:
    ScriptValueRef() = default;
    ScriptValueRef(std::shared_ptr<ScriptEnvLink> link, JSValueRef value);

    explicit operator bool() const { return cell_ != nullptr; }
    // True while the environment the value lives in exists.
    bool IsAlive() const { return cell_ && cell_->link->alive; }
    JSValueRef Value() const { return cell_ ? cell_->value : nullptr; }
    JSContextRef Context() const { return cell_ ? cell_->link->ctx : nullptr; }
    ScriptEnv* Env() const { return cell_ ? cell_->link->env : nullptr; }
    // Same script value (strict equality); false for empty references.
    bool SameAs(const ScriptValueRef& other) const;

private:
    struct Cell {
        std::shared_ptr<ScriptEnvLink> link;
        JSValueRef value = nullptr;
        ~Cell();
    };
    std::shared_ptr<Cell> cell_;
};

class ScriptObjectRef : public ScriptValueRef {
public:
    using ScriptValueRef::ScriptValueRef;
    JSObjectRef Object() const { return const_cast<JSObjectRef>(Value()); }
};

class ScriptFunctionRef : public ScriptObjectRef {
public:
    using ScriptObjectRef::ScriptObjectRef;
};

}  // namespace engine
