#pragma once
// The script environment: a JavaScriptCore context with CommonJS modules read through an
// IScriptLoader, the built-in module `native` that offers every registered type under its
// namespace, the object table and the lazy type registry of the binding layer.
// Main thread only: every call into the environment, and every callback out of it.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Object.h"
#include "engine/script/IScriptLoader.h"
#include "engine/script/ScriptHandles.h"
#include "engine/script/ScriptRefs.h"
#include "engine/script/TypeBindingInfo.h"

namespace engine {

class ObjectTable;
class ReleaseQueue;
struct ComponentTypeInfo;

// A native type as the environment knows it: its identity, its full script name
// ("EnterFrameTimer", "Rare.GFileManager") and, for a scene component class, its component
// type record (engine/scene/ComponentType.h), by which scripts add and find components by type.
struct ScriptType {
    std::type_index index;
    std::string fullName;
    const ComponentTypeInfo* component = nullptr;
};
template <class T>
ScriptType TypeOf(std::string fullName) {
    return {std::type_index(typeid(T)), std::move(fullName)};
}

using BindingLoader = std::function<TypeBindingInfo()>;

// One registered type; its record and script objects exist once a script touched it.
struct BoundType {
    std::string fullName;
    std::type_index index;
    BindingLoader loader;
    const ComponentTypeInfo* component = nullptr;
    bool built = false;
    TypeBindingInfo info;
    JSObjectRef proto = nullptr;  // protected while the environment lives
    JSObjectRef ctor = nullptr;
};

// The parameter types of a callback signature the scripts may fill with functions.
using DelegateSignature = std::vector<std::type_index>;
template <class... A>
DelegateSignature DelegateSignatureOf() {
    return {std::type_index(typeid(A))...};
}

class ScriptEnv {
public:
    using Registrar = std::function<void(ScriptEnv&)>;

    // `registrar` registers the bound types before any script runs (the system passes
    // StaticBindings::AutoStaticCodeRegister::Register); a failure inside it is logged and ends
    // the registrations. debuggerPort -1: no debugger.
    ScriptEnv(std::shared_ptr<IScriptLoader> loader, int debuggerPort, const Registrar& registrar = {});
    ~ScriptEnv();
    ScriptEnv(const ScriptEnv&) = delete;
    ScriptEnv& operator=(const ScriptEnv&) = delete;

    // Records the loader of a type's record; a second loader for the same type or name throws
    // ArgumentException.
    void AddLazyBindingLoader(const ScriptType& type, BindingLoader loader);
    // Marks a structure type as moved across the bridge by value.
    void RegisterValueCopy(std::type_index type);
    bool HasValueCopy(std::type_index type) const;
    void RegisterDelegateBridge(DelegateSignature signature);
    const std::vector<DelegateSignature>& DelegateBridges() const { return bridges_; }

    // Evaluates at once; a script error throws ScriptException with the script's message and stack.
    void RunScript(std::string_view text, std::string_view chunkName);
    // The same, keeping the completion value.
    ScriptValueRef Evaluate(std::string_view text, std::string_view chunkName);
    // One frame: releases natives whose wrappers were collected, runs due GLib sources.
    void RunFrame();
    // Releases the context and everything scripts hold; references made from script values
    // turn inert. The destructor disposes too.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    // Binding side.
    JSGlobalContextRef Context() const { return ctx_; }
    ObjectTable& Objects() { return *objects_; }
    const std::shared_ptr<ScriptEnvLink>& Link() const { return link_; }
    // The registered type, its record built; nullptr when the type is not registered.
    const BoundType* TypeFor(std::type_index index);
    const BoundType* TypeNamed(const std::string& fullName);
    // The bound type whose script constructor `value` is (`native.engine.UIImage`); nullptr
    // for any other value.
    const BoundType* TypeOfConstructor(JSValueRef value) const;
    // The wrapper of a class object, offered as its dynamic type when that is bound, else as `asType`.
    JSObjectRef Wrap(JSContextRef ctx, std::shared_ptr<Object> object, const std::type_info& asType);
    // The same with the fallback given as a bound type (which may be none).
    JSObjectRef Wrap(JSContextRef ctx, std::shared_ptr<Object> object, const BoundType* asType);
    // A new wrapper around a stored structure copy.
    JSObjectRef Box(JSContextRef ctx, std::shared_ptr<void> value, const std::type_info& type);
    ScriptException ToScriptException(JSContextRef ctx, JSValueRef error) const;

    // Introspection, for tests and tools.
    size_t LoaderCount() const { return order_.size(); }
    size_t BuiltTypeCount() const;
    const std::vector<std::string>& RegistrationLog() const { return registrationLog_; }
    int DebuggerPort() const { return debuggerPort_; }
    // A full, synchronous collection; queued natives are released by the next RunFrame.
    void CollectGarbage();

private:
    void Bootstrap();
    JSObjectRef HostFunction(std::string_view name, BindingMemberCallback callback);
    BoundType* Build(JSContextRef ctx, BoundType& type);
    void MakeConstructor(JSContextRef ctx, BoundType& type);
    void InstallMembers(JSContextRef ctx, BoundType& type);
    JSValueRef CallHelper(JSContextRef ctx, const char* name, std::initializer_list<JSValueRef> args);
    JSValueRef EvaluateRaw(std::string_view text, std::string_view sourceUrl);

    std::shared_ptr<IScriptLoader> loader_;
    int debuggerPort_;
    JSContextGroupRef group_ = nullptr;
    JSGlobalContextRef ctx_ = nullptr;
    std::shared_ptr<ScriptEnvLink> link_;
    std::shared_ptr<ReleaseQueue> releases_;
    std::unique_ptr<ObjectTable> objects_;
    JSObjectRef helpers_ = nullptr;  // the bootstrap's helper functions, protected

    std::vector<std::unique_ptr<BoundType>> order_;
    std::unordered_map<std::type_index, BoundType*> byIndex_;
    std::unordered_map<std::string, BoundType*> byName_;
    std::unordered_map<JSObjectRef, BoundType*> byCtor_;  // constructors are protected: stable keys
    std::unordered_map<std::string, std::vector<std::string>> children_;  // namespace or type -> child keys
    std::vector<std::type_index> valueCopies_;
    std::vector<DelegateSignature> bridges_;
    std::vector<std::string> registrationLog_;
    bool disposed_ = false;
};

}  // namespace engine
