/*
 * Owns a JavaScriptCore context and turns registered native types into script constructors on
 * demand. Construction sets up the object table and the bootstrap helpers, then lets the registrar
 * add loaders, which are stored without being run. A type gets its prototype, constructor and
 * members at its first lookup, from a script or from native code. Native objects reach scripts
 * through Wrap and Box, and the native side of collected wrappers waits in a queue that RunFrame
 * drains. After disposal, type lookups answer nullptr and evaluation throws.
 */
#include "engine/script/ScriptEnv.h"

#include "engine/script/ObjectTable.h"

#include <glib.h>

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/script/Bootstrap.h"
#include "engine/script/JscExtras.h"
#include "engine/script/NativeBridge.h"
#include "engine/script/ScriptText.h"

namespace engine {

namespace {

JSObjectRef AsObject(JSValueRef v) { return const_cast<JSObjectRef>(v); }

JSValueRef GetProperty(JSContextRef ctx, JSObjectRef obj, const char* name) {
    jsc::String n(name);
    return JSObjectGetProperty(ctx, obj, n, nullptr);
}

void SetProperty(JSContextRef ctx, JSObjectRef obj, std::string_view name, JSValueRef value) {
    jsc::String n(name);
    JSObjectSetProperty(ctx, obj, n, value, kJSPropertyAttributeNone, nullptr);
}

// "Game.Ui.Button" gives "Button"; a name without a dot comes back whole.
std::string ShortName(const std::string& full) {
    auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace

ScriptEnv::ScriptEnv(std::shared_ptr<IScriptLoader> loader, int debuggerPort, const Registrar& registrar)
    : loader_(std::move(loader)), debuggerPort_(debuggerPort) {
    group_ = JSContextGroupCreate();
    ctx_ = JSGlobalContextCreateInGroup(group_, nullptr);
    // Script values handed to native code, such as the result of Evaluate, carry this link.
    // Dispose clears its alive flag, so a holder can tell that the context is gone.
    link_ = std::make_shared<ScriptEnvLink>(ScriptEnvLink{ctx_, this, true});
    releases_ = std::make_shared<ReleaseQueue>();
    if (debuggerPort_ >= 0) log::Warning("script debugger is not available; port " + std::to_string(debuggerPort_) + " ignored");
    std::exception_ptr failure;
    {
        jsc::ApiLock lock(ctx_);
        try {
            objects_ = std::make_unique<ObjectTable>(ctx_, releases_);
            // The object table must exist by now, because Bootstrap makes its host functions
            // through it.
            Bootstrap();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        Dispose();  // the lock is released first: disposal frees the context
        std::rethrow_exception(failure);
    }
    // A failing registration ends the registrations but leaves the ones before it in place.
    if (registrar) {
        try {
            registrar(*this);
        } catch (const std::exception& e) {
            log::Exception(e, "binding registration failed");
        }
    }
}

ScriptEnv::~ScriptEnv() { Dispose(); }

void ScriptEnv::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Cleared before the heap goes down, so native destructors that run during disposal already
    // see the environment as dead.
    link_->alive = false;
    // Releasing the last context of the group destroys its heap, which finalizes every wrapper
    // into the queue; closing the queue then releases what the scripts held.
    JSGlobalContextRelease(ctx_);
    JSContextGroupRelease(group_);
    ctx_ = nullptr;
    releases_->Close();
}

// The callback moves into a box owned by the function object, so it lives until the collector
// takes that function and the release queue frees the box.
JSObjectRef ScriptEnv::HostFunction(std::string_view, BindingMemberCallback callback) {
    auto box = std::make_unique<FunctionBox>();
    box->env = this;
    box->callback = std::move(callback);
    return objects_->MakeFunction(ctx_, std::move(box));
}

// Collects the host functions on one object, passes it to the function that the bootstrap source
// evaluates to, and keeps the object which that returns as the source of the helpers used by
// CallHelper. The constructor calls this with the API lock held.
void ScriptEnv::Bootstrap() {
    JSObjectRef host = JSObjectMake(ctx_, nullptr, nullptr);
    auto def = [&](const char* name, BindingMemberCallback cb) { SetProperty(ctx_, host, name, HostFunction(name, std::move(cb))); };

    def("log", [](CallInfo& ci) {
        int level = static_cast<int>(JSValueToNumber(ci.ctx, ci.argv[0], nullptr));
        std::string msg = jsc::ToUtf8(ci.ctx, ci.argv[1]);
        // Level 2 is an error and 1 a warning; any other number, 0 included, is logged as
        // information.
        log::Write(level == 2 ? LogLevel::Error : level == 1 ? LogLevel::Warning : LogLevel::Info, std::move(msg));
    });
    def("exists", [this](CallInfo& ci) {
        bool ok = loader_ && loader_->FileExists(jsc::ToUtf8(ci.ctx, ci.argv[0]));
        ci.result = JSValueMakeBoolean(ci.ctx, ok);
    });
    def("read", [this](CallInfo& ci) {
        std::string path = jsc::ToUtf8(ci.ctx, ci.argv[0]);
        std::string debugPath;
        std::optional<std::string> text = loader_ ? loader_->ReadFile(path, debugPath) : std::nullopt;
        // With the result left unset the script receives undefined, which is how it tells a module
        // that can't be read from an empty one.
        if (!text) return;
        if (debugPath.empty()) debugPath = path;
        JSValueRef pair[2] = {jsc::MakeString(ci.ctx, *text), jsc::MakeString(ci.ctx, debugPath)};
        ci.result = JSObjectMakeArray(ci.ctx, 2, pair, nullptr);
    });
    def("compile", [](CallInfo& ci) {
        // The wrapper opens on the module's own first line, so line numbers in errors match the
        // file. The newline before the closing brace matters when a module ends in a line comment:
        // without it, the comment would swallow the brace. The result is the wrapper function, not
        // yet run; a syntax error is passed on as the script's own exception.
        std::string src = "(function (exports, require, module, __filename, __dirname) {";
        src += jsc::ToUtf8(ci.ctx, ci.argv[0]);
        src += "\n})";
        jsc::String script(src);
        jsc::String url(jsc::ToUtf8(ci.ctx, ci.argv[1]));
        JSValueRef exc = nullptr;
        JSValueRef fn = JSEvaluateScript(ci.ctx, script, nullptr, url, 1, &exc);
        if (exc) ci.exception = exc;
        else ci.result = fn;
    });
    def("loadType", [this](CallInfo& ci) {
        auto it = byName_.find(jsc::ToUtf8(ci.ctx, ci.argv[0]));
        // An unknown name gives undefined. A known one is built by the line below if this is its
        // first use.
        if (it == byName_.end()) return;
        try {
            ci.result = Build(ci.ctx, *it->second)->ctor;
        } catch (const std::exception& e) {
            NativeBridge::RaiseNativeException(ci, e);
        }
    });
    def("isNamespace", [this](CallInfo& ci) {
        std::string name = jsc::ToUtf8(ci.ctx, ci.argv[0]);
        // The empty name is a real key, holding the root's children, so it has to be ruled out by
        // hand. With "A.B.C" registered, both "A" and "A.B" answer true, even if "A.B" is itself a
        // type.
        ci.result = JSValueMakeBoolean(ci.ctx, !name.empty() && children_.count(name) > 0);
    });
    def("children", [this](CallInfo& ci) {
        auto it = children_.find(jsc::ToUtf8(ci.ctx, ci.argv[0]));
        if (it == children_.end()) return;
        std::vector<JSValueRef> keys;
        for (auto& k : it->second) keys.push_back(jsc::MakeString(ci.ctx, k));
        ci.result = JSObjectMakeArray(ci.ctx, keys.size(), keys.data(), nullptr);
    });

    JSValueRef fn = EvaluateRaw(bootstrap::kSource, "native:bootstrap");
    JSValueRef exc = nullptr;
    JSValueRef arg = host;
    JSValueRef helpers = JSObjectCallAsFunction(ctx_, AsObject(fn), nullptr, 1, &arg, &exc);
    if (exc) throw ToScriptException(ctx_, exc);
    helpers_ = AsObject(helpers);
    // The collector can't see pointers kept in native members, so the helpers would be collected
    // without this protection.
    JSValueProtect(ctx_, helpers_);

    JSObjectRef onRejection = HostFunction("onRejection", [this](CallInfo& ci) {
        // The first argument is the rejected promise and the second is the reason, which need not
        // be an Error.
        ScriptException e = ToScriptException(ci.ctx, ci.Arg(1) ? ci.argv[1] : JSValueMakeUndefined(ci.ctx));
        log::Error("unhandled promise rejection: " + e.Message(), e.ScriptStack());
    });
    JSGlobalContextSetUnhandledRejectionCallback(ctx_, onRejection, nullptr);
}

// Does no disposal check and takes no lock: the caller sees to both, as Evaluate does. A script
// error leaves as a native ScriptException.
JSValueRef ScriptEnv::EvaluateRaw(std::string_view text, std::string_view sourceUrl) {
    jsc::String script(text);
    jsc::String url(sourceUrl);
    JSValueRef exc = nullptr;
    JSValueRef v = JSEvaluateScript(ctx_, script, nullptr, url, 1, &exc);
    if (exc) throw ToScriptException(ctx_, exc);
    return v;
}

void ScriptEnv::RunScript(std::string_view text, std::string_view chunkName) { Evaluate(text, chunkName); }

ScriptValueRef ScriptEnv::Evaluate(std::string_view text, std::string_view chunkName) {
    if (disposed_) throw ObjectDisposedException("the script environment was disposed");
    jsc::ApiLock lock(ctx_);
    return ScriptValueRef(link_, EvaluateRaw(text, chunkName));
}

void ScriptEnv::RunFrame() {
    if (disposed_) return;
    // Frees the native side of wrappers collected since the last frame, here rather than in the
    // finalizers, which may run on other threads.
    releases_->Drain();
    // One pass over the default GLib main context; FALSE means it returns at once when nothing is
    // ready, so a frame never waits here for events.
    g_main_context_iteration(nullptr, FALSE);
}

void ScriptEnv::CollectGarbage() {
    // Collected wrappers are just queued by this; their native objects are let go at the next
    // RunFrame.
    if (!disposed_) JSSynchronousGarbageCollectForDebugging(ctx_);
}

// Any value can be thrown in a script. An object gives its "message" if that is a string,
// otherwise its own text; a primitive has no stack, so throwing "boom" yields the message "boom"
// and an empty stack.
ScriptException ScriptEnv::ToScriptException(JSContextRef ctx, JSValueRef error) const {
    std::string message, stack;
    if (JSValueIsObject(ctx, error)) {
        JSObjectRef o = AsObject(error);
        JSValueRef m = GetProperty(ctx, o, "message");
        message = JSValueIsString(ctx, m) ? jsc::ToUtf8(ctx, m) : jsc::ToUtf8(ctx, error);
        JSValueRef s = GetProperty(ctx, o, "stack");
        if (JSValueIsString(ctx, s)) stack = jsc::ToUtf8(ctx, s);
    } else {
        message = jsc::ToUtf8(ctx, error);
    }
    return ScriptException(std::move(message), std::move(stack));
}

void ScriptEnv::AddLazyBindingLoader(const ScriptType& type, BindingLoader loader) {
    if (disposed_) throw ObjectDisposedException("the script environment was disposed");
    // Both keys are checked before anything is stored, so a refused registration leaves the tables
    // as they were.
    if (byIndex_.count(type.index) || byName_.count(type.fullName))
        throw ArgumentException("a binding loader for " + type.fullName + " is already registered");
    // The maps below keep raw pointers to this record and order_ ends up owning it. Being
    // allocated on its own, it stays at the same address when order_ grows.
    auto t = std::make_unique<BoundType>(BoundType{type.fullName, type.index, std::move(loader), type.component, false, {}});
    byIndex_.emplace(type.index, t.get());
    byName_.emplace(type.fullName, t.get());
    // Every dotted prefix is a namespace (or an enclosing type) with this child; "" is the root.
    std::string prefix;
    size_t start = 0;
    // For "A.B.C" this files A under "", B under "A" and C under "A.B". Registering "A.B.D"
    // afterwards adds just D, since the other parts are found in their lists.
    for (;;) {
        size_t dot = type.fullName.find('.', start);
        std::string part = type.fullName.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        {
            auto& kids = children_[prefix];
            if (std::find(kids.begin(), kids.end(), part) == kids.end()) kids.push_back(part);
        }
        if (dot == std::string::npos) break;
        prefix = type.fullName.substr(0, dot);
        start = dot + 1;
    }
    registrationLog_.push_back("loader:" + type.fullName);
    order_.push_back(std::move(t));
}

void ScriptEnv::RegisterValueCopy(std::type_index type) {
    if (!HasValueCopy(type)) valueCopies_.push_back(type);
    auto it = byIndex_.find(type);
    // A repeated registration is logged again though it is stored once. A type whose loader is not
    // registered yet is logged under its type_info name, so the order of registration shows in the
    // log.
    registrationLog_.push_back("valuecopy:" + (it == byIndex_.end() ? std::string(type.name()) : it->second->fullName));
}

bool ScriptEnv::HasValueCopy(std::type_index type) const {
    return std::find(valueCopies_.begin(), valueCopies_.end(), type) != valueCopies_.end();
}

void ScriptEnv::RegisterDelegateBridge(DelegateSignature signature) { bridges_.push_back(std::move(signature)); }

size_t ScriptEnv::BuiltTypeCount() const {
    // A type counts from the moment Build starts on it, and stops counting if its loader throws.
    return static_cast<size_t>(std::count_if(order_.begin(), order_.end(), [](auto& t) { return t->built; }));
}

// A lookup may run the type's loader, and so may throw what the loader throws. The disposed check
// keeps Build away from a context that is gone.
const BoundType* ScriptEnv::TypeFor(std::type_index index) {
    auto it = byIndex_.find(index);
    if (it == byIndex_.end() || disposed_) return nullptr;
    return Build(ctx_, *it->second);
}

const BoundType* ScriptEnv::TypeNamed(const std::string& fullName) {
    auto it = byName_.find(fullName);
    if (it == byName_.end() || disposed_) return nullptr;
    return Build(ctx_, *it->second);
}

// Matches by object identity against constructors already made. A script class that extends a
// bound type is a different object and gives nullptr.
const BoundType* ScriptEnv::TypeOfConstructor(JSValueRef value) const {
    if (disposed_ || !value) return nullptr;
    auto it = byCtor_.find(AsObject(value));
    return it == byCtor_.end() ? nullptr : it->second;
}

JSValueRef ScriptEnv::CallHelper(JSContextRef ctx, const char* name, std::initializer_list<JSValueRef> args) {
    JSObjectRef fn = AsObject(GetProperty(ctx, helpers_, name));
    JSValueRef exc = nullptr;
    JSValueRef r = JSObjectCallAsFunction(ctx, fn, nullptr, args.size(), args.begin(), &exc);
    if (exc) throw ToScriptException(ctx, exc);
    return r;
}

BoundType* ScriptEnv::Build(JSContextRef ctx, BoundType& t) {
    if (t.built) return &t;
    t.built = true;  // before the loader runs: a base may refer back to this type
    try {
        t.info = t.loader();
    } catch (...) {
        // Lets the next lookup try the loader again instead of finding a half-made type.
        t.built = false;
        throw;
    }
    t.proto = JSObjectMake(ctx, nullptr, nullptr);
    JSValueProtect(ctx, t.proto);
    const BoundType* base = nullptr;
    // A base that was never registered is passed over, which leaves the type with the plain object
    // prototype.
    if (t.info.baseType) {
        auto it = byIndex_.find(*t.info.baseType);
        if (it != byIndex_.end() && it->second != &t) base = Build(ctx, *it->second);
    }
    if (base) JSObjectSetPrototype(ctx, t.proto, base->proto);
    // The constructor comes before the members, because static ones are installed on it.
    MakeConstructor(ctx, t);
    // Linking the constructors lets static members be inherited, as the prototype link does for
    // instance members.
    if (base) JSObjectSetPrototype(ctx, t.ctor, base->ctor);
    InstallMembers(ctx, t);
    return &t;
}

void ScriptEnv::MakeConstructor(JSContextRef ctx, BoundType& t) {
    // factory(newTarget, ...args): the type's constructor callback, and for a subclass the
    // new object takes the subclass's prototype.
    auto box = std::make_unique<FunctionBox>();
    box->env = this;
    box->type = &t;
    // The reference to the type stays good because order_ owns the record for as long as the
    // environment exists.
    box->callback = [&t](CallInfo& ci) {
        if (!t.info.constructor || ci.argc == 0) return;
        // The callback works on a copy without the leading newTarget: factory(newTarget, 5, 7)
        // arrives with argc 3, and the constructor sees argc 2 with 5 first. Being a copy, its
        // exception has to be carried back by hand.
        CallInfo inner = ci;
        inner.newTarget = AsObject(ci.argv[0]);
        inner.argv = ci.argv + 1;
        inner.argc = ci.argc - 1;
        JSObjectRef obj = t.info.constructor(inner);
        if (inner.exception) {
            ci.exception = inner.exception;
            return;
        }
        if (!obj) return;
        // For a script class Sub that extends this type, newTarget is Sub, and the object moves to
        // Sub.prototype so that Sub's methods are found. A direct construction keeps the prototype
        // it was wrapped with.
        if (inner.newTarget && inner.newTarget != t.ctor) {
            JSValueRef p = GetProperty(ci.ctx, inner.newTarget, "prototype");
            if (JSValueIsObject(ci.ctx, p)) JSObjectSetPrototype(ci.ctx, obj, p);
        }
        ci.result = obj;
    };
    JSObjectRef factory = objects_->MakeFunction(ctx, std::move(box));
    JSValueRef name = jsc::MakeString(ctx, ShortName(t.fullName));
    t.ctor = AsObject(CallHelper(ctx, "makeCtor", {factory, t.proto, name}));
    // Protection also keeps the address from being reused, which the pointer key in byCtor_ relies
    // on.
    JSValueProtect(ctx, t.ctor);
    byCtor_[t.ctor] = &t;
}

void ScriptEnv::InstallMembers(JSContextRef ctx, BoundType& t) {
    // Instance members are plain native functions on the prototype; static ones keep a class
    // of their own, as they have no receiver to find their record through.
    auto fn = [&](const BindingMemberCallback& cb, bool isStatic, std::string_view name) -> JSValueRef {
        // A property without a setter, or without a getter, hands undefined to defineAccessor in
        // that place.
        if (!cb) return JSValueMakeUndefined(ctx);
        auto box = std::make_unique<FunctionBox>();
        box->env = this;
        box->type = &t;
        box->callback = cb;
        if (isStatic) return objects_->MakeFunction(ctx, std::move(box));
        return objects_->MakeMemberFunction(ctx, std::move(box), name);
    };
    for (auto& [key, cb] : t.info.methods) SetProperty(ctx, key.isStatic ? t.ctor : t.proto, key.name, fn(cb, key.isStatic, key.name));
    for (auto& [name, prop] : t.info.properties) {
        JSValueRef n = jsc::MakeString(ctx, name);
        CallHelper(ctx, "defineAccessor",
                   {prop.isStatic ? t.ctor : t.proto, n, fn(prop.getter, prop.isStatic, name), fn(prop.setter, prop.isStatic, name)});
    }
}

JSObjectRef ScriptEnv::Wrap(JSContextRef ctx, std::shared_ptr<Object> object, const std::type_info& asType) {
    if (!object) return nullptr;
    // The dynamic type is tried first, so an object returned through a base pointer shows the
    // members of its own bound type. The declared type serves when the dynamic one isn't
    // registered, and with neither the wrapper is a plain object without members.
    const BoundType* type = TypeFor(typeid(*object));
    if (!type) type = TypeFor(asType);
    return objects_->ToHandle(ctx, type, type ? type->proto : nullptr, std::move(object));
}

// As above, but the fallback is a type already looked up, which may be nullptr.
JSObjectRef ScriptEnv::Wrap(JSContextRef ctx, std::shared_ptr<Object> object, const BoundType* asType) {
    if (!object) return nullptr;
    const BoundType* type = TypeFor(typeid(*object));
    if (!type) type = asType;
    return objects_->ToHandle(ctx, type, type ? type->proto : nullptr, std::move(object));
}

// Unlike Wrap, this makes a new wrapper at each call, as a structure has no identity to preserve.
// The type is passed along because the void pointer no longer tells it, and StoreReceiver compares
// it before overwriting the copy.
JSObjectRef ScriptEnv::Box(JSContextRef ctx, std::shared_ptr<void> value, const std::type_info& type) {
    const BoundType* t = TypeFor(type);
    return objects_->ToHandle(ctx, t, t ? t->proto : nullptr, std::move(value), type);
}

}  // namespace engine
