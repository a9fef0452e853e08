#include "engine/script/ObjectTable.h"

#include <exception>

#include "engine/script/NativeBridge.h"
#include "engine/script/ScriptText.h"

namespace engine {

void ReleaseQueue::Push(std::unique_ptr<ScriptPrivate> p) {
    std::unique_lock lock(mutex_);
    if (closed_) {
        lock.unlock();
        p.reset();
        return;
    }
    items_.push_back(std::move(p));
}

size_t ReleaseQueue::Drain() {
    std::vector<std::unique_ptr<ScriptPrivate>> items;
    {
        std::lock_guard lock(mutex_);
        items.swap(items_);
    }
    // Released outside the lock: a native destructor may drop further wrappers.
    return items.size();
}

void ReleaseQueue::Close() {
    std::vector<std::unique_ptr<ScriptPrivate>> items;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        items.swap(items_);
    }
}

namespace {

void FinalizePrivate(JSObjectRef object) {
    auto* p = static_cast<ScriptPrivate*>(JSObjectGetPrivate(object));
    if (!p || !p->queue) return;  // member functions are owned by their environment
    std::shared_ptr<ReleaseQueue> q = std::move(p->queue);
    q->Push(std::unique_ptr<ScriptPrivate>(p));
}

JSValueRef Run(JSContextRef ctx, FunctionBox* box, JSObjectRef self, size_t argc, const JSValueRef argv[], JSValueRef* exception) {
    CallInfo ci;
    ci.ctx = ctx;
    ci.env = box->env;
    ci.self = self;
    ci.argc = argc;
    ci.argv = argv;
    ci.type = box->type;
    try {
        box->callback(ci);
    } catch (const std::exception& e) {
        // The failure guard of every member callback.
        NativeBridge::RaiseNativeException(ci, e);
    } catch (...) {
        NativeBridge::RaiseScriptException(ci, "native exception:unknown failure,stack:");
    }
    if (ci.exception) {
        *exception = ci.exception;
        return nullptr;
    }
    return ci.result ? ci.result : JSValueMakeUndefined(ctx);
}

JSValueRef CallFunction(JSContextRef ctx, JSObjectRef function, JSObjectRef self, size_t argc, const JSValueRef argv[],
                        JSValueRef* exception) {
    jsc::ApiLock lock(ctx);
    return Run(ctx, static_cast<FunctionBox*>(JSObjectGetPrivate(function)), self, argc, argv, exception);
}

// A member function keeps its box in a hidden property too, for receivers that are no
// wrapper of ours (`Type.prototype.Member.call({})`): they reach the same argument checks and
// errors as any other call.
constexpr const char* kMemberKey = "__nativeMember";

JSValueRef CallMember(JSContextRef ctx, JSObjectRef function, JSObjectRef self, size_t argc, const JSValueRef argv[],
                      JSValueRef* exception) {
    jsc::ApiLock lock(ctx);
    FunctionBox* box = nullptr;
    if (NativeBox* receiver = self ? ObjectTable::ReceiverOf(self) : nullptr; receiver && receiver->table)
        box = receiver->table->MemberOf(function);
    if (!box) {
        jsc::String key(kMemberKey);
        JSValueRef holder = JSObjectGetProperty(ctx, function, key, nullptr);
        if (holder && JSValueIsObject(ctx, holder)) box = ObjectTable::FunctionOf(holder);
    }
    if (!box) {
        jsc::String text("native member without its record");
        JSValueRef msg = JSValueMakeString(ctx, text);
        *exception = JSObjectMakeError(ctx, 1, &msg, nullptr);
        return nullptr;
    }
    return Run(ctx, box, self, argc, argv, exception);
}

}  // namespace

ObjectTable::ObjectTable(JSContextRef ctx, std::shared_ptr<ReleaseQueue> queue) : queue_(std::move(queue)) {
    JSClassDefinition w = kJSClassDefinitionEmpty;
    w.className = "NativeObject";
    w.attributes = kJSClassAttributeNoAutomaticPrototype;
    w.finalize = &FinalizePrivate;
    wrapperClass_ = JSClassCreate(&w);

    JSClassDefinition f = kJSClassDefinitionEmpty;
    f.className = "NativeFunction";
    f.attributes = kJSClassAttributeNoAutomaticPrototype;
    f.finalize = &FinalizePrivate;
    f.callAsFunction = &CallFunction;
    functionClass_ = JSClassCreate(&f);

    identity_ = JSWeakObjectMapCreate(ctx, nullptr, nullptr);
    JSValueRef fp = JSObjectGetPrototype(ctx, JSObjectMakeFunctionWithCallback(ctx, nullptr, nullptr));
    functionProto_ = JSValueToObject(ctx, fp, nullptr);
    JSValueProtect(ctx, functionProto_);
}

ObjectTable::~ObjectTable() {
    // The context is released by the environment right after; classes are reference counted.
    JSClassRelease(wrapperClass_);
    JSClassRelease(functionClass_);
}

JSObjectRef ObjectTable::MakeWrapper(JSContextRef ctx, JSObjectRef proto, std::unique_ptr<NativeBox> box) {
    box->queue = queue_;
    box->table = this;
    JSObjectRef obj = JSObjectMake(ctx, wrapperClass_, box.get());
    box.release();  // owned by the wrapper from here on
    if (proto) JSObjectSetPrototype(ctx, obj, proto);
    return obj;
}

JSObjectRef ObjectTable::ToHandle(JSContextRef ctx, const BoundType* type, JSObjectRef proto, std::shared_ptr<Object> object) {
    if (!object) return nullptr;
    void* key = object.get();
    if (JSObjectRef existing = JSWeakObjectMapGet(ctx, identity_, key)) {
        // A wrapper found in the map is alive; its box is still the same object's.
        if (NativeBox* b = ReceiverOf(existing); b && b->object.get() == key) return existing;
    }
    auto box = std::make_unique<NativeBox>();
    box->valueType = &typeid(*object);
    box->type = type;
    box->object = std::move(object);
    JSObjectRef obj = MakeWrapper(ctx, proto, std::move(box));
    JSWeakObjectMapSet(ctx, identity_, key, obj);
    return obj;
}

JSObjectRef ObjectTable::ToHandle(JSContextRef ctx, const BoundType* type, JSObjectRef proto, std::shared_ptr<void> value,
                                  const std::type_info& valueType) {
    auto box = std::make_unique<NativeBox>();
    box->valueType = &valueType;
    box->type = type;
    box->value = std::move(value);
    return MakeWrapper(ctx, proto, std::move(box));
}

NativeBox* ObjectTable::ReceiverOf(JSValueRef handle) {
    if (!handle) return nullptr;
    // JSObjectGetPrivate answers nullptr for objects without private data, primitives excluded
    // by the caller's kind test; guard primitives here too.
    auto* p = static_cast<ScriptPrivate*>(JSObjectGetPrivate(const_cast<JSObjectRef>(handle)));
    return p && p->tag == ScriptPrivate::kBox ? static_cast<NativeBox*>(p) : nullptr;
}

FunctionBox* ObjectTable::FunctionOf(JSValueRef fn) {
    if (!fn) return nullptr;
    auto* p = static_cast<ScriptPrivate*>(JSObjectGetPrivate(const_cast<JSObjectRef>(fn)));
    return p && p->tag == ScriptPrivate::kFunction ? static_cast<FunctionBox*>(p) : nullptr;
}

JSObjectRef ObjectTable::MakeFunction(JSContextRef ctx, std::unique_ptr<FunctionBox> box) {
    box->queue = queue_;
    JSObjectRef fn = JSObjectMake(ctx, functionClass_, box.get());
    box.release();
    JSObjectSetPrototype(ctx, fn, functionProto_);
    return fn;
}

JSObjectRef ObjectTable::MakeMemberFunction(JSContextRef ctx, std::unique_ptr<FunctionBox> box, std::string_view name) {
    jsc::String n(name);
    JSObjectRef fn = JSObjectMakeFunctionWithCallback(ctx, n, &CallMember);
    JSValueProtect(ctx, fn);  // the table's key: alive as long as the table
    // The holder has no finalizer work: the box belongs to the table (no queue).
    JSObjectRef holder = JSObjectMake(ctx, wrapperClass_, box.get());
    jsc::String key(kMemberKey);
    JSObjectSetProperty(ctx, fn, key, holder,
                        kJSPropertyAttributeReadOnly | kJSPropertyAttributeDontEnum | kJSPropertyAttributeDontDelete, nullptr);
    members_[fn] = std::move(box);
    return fn;
}

}  // namespace engine
