#pragma once
// The object table: one script wrapper per native object, so identity holds across calls.
// A wrapper keeps its native object alive; when the collector takes the wrapper, its finalizer
// only queues the native side, which the environment releases on the main thread in RunFrame.
// Finalizers may run on collector threads: ReleaseQueue is the only state they touch.
#include <JavaScriptCore/JavaScript.h>

#include <memory>
#include <mutex>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/script/JscExtras.h"
#include "engine/script/TypeBindingInfo.h"

namespace engine {

class ReleaseQueue;
class ObjectTable;

// Private data of every script object the environment makes; the tag tells its kind.
struct ScriptPrivate {
    enum Tag : uint32_t { kBox = 0x51b0c5u, kFunction = 0x51f0c7u };
    explicit ScriptPrivate(Tag t) : tag(t) {}
    virtual ~ScriptPrivate() = default;
    Tag tag;
    std::shared_ptr<ReleaseQueue> queue;  // set for privates the collector finalizes
};

// A wrapped native: a class object by shared ownership, or a structure's stored copy.
struct NativeBox : ScriptPrivate {
    NativeBox() : ScriptPrivate(kBox) {}
    std::shared_ptr<Object> object;
    std::shared_ptr<void> value;
    const std::type_info* valueType = nullptr;  // dynamic type of the object or the structure
    const BoundType* type = nullptr;            // the bound type it is offered as; may be none
    const ObjectTable* table = nullptr;         // the table that made the wrapper

    void* Raw() const { return object ? static_cast<void*>(object.get()) : value.get(); }
};

// A native function object: a bound member, or a native callable handed to scripts.
struct FunctionBox : ScriptPrivate {
    FunctionBox() : ScriptPrivate(kFunction) {}
    ScriptEnv* env = nullptr;
    const BoundType* type = nullptr;
    BindingMemberCallback callback;
};

class ReleaseQueue {
public:
    void Push(std::unique_ptr<ScriptPrivate> p);
    // Releases what was queued; main thread.
    size_t Drain();
    // After disposal nothing more is queued: late finalizers release at once.
    void Close();

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<ScriptPrivate>> items_;
    bool closed_ = false;
};

class ObjectTable {
public:
    ObjectTable(JSContextRef ctx, std::shared_ptr<ReleaseQueue> queue);
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    // The wrapper of a class object: the living one if the script still has it, else a new one
    // whose prototype is `proto` (nullptr: a plain object prototype).
    JSObjectRef ToHandle(JSContextRef ctx, const BoundType* type, JSObjectRef proto, std::shared_ptr<Object> object);
    // A new wrapper around a stored copy of a structure.
    JSObjectRef ToHandle(JSContextRef ctx, const BoundType* type, JSObjectRef proto, std::shared_ptr<void> value,
                         const std::type_info& valueType);
    // The box behind a handle; nullptr when the value is no wrapper of ours.
    static NativeBox* ReceiverOf(JSValueRef handle);
    // Replaces the stored copy behind a structure's handle.
    template <class T>
    static void StoreReceiver(JSValueRef handle, const T& value) {
        if (NativeBox* b = ReceiverOf(handle); b && b->value && *b->valueType == typeid(T)) *static_cast<T*>(b->value.get()) = value;
    }
    static FunctionBox* FunctionOf(JSValueRef fn);

    JSClassRef WrapperClass() const { return wrapperClass_; }
    JSClassRef FunctionClass() const { return functionClass_; }
    // A native function object; `owned` ones are released through the queue when collected.
    JSObjectRef MakeFunction(JSContextRef ctx, std::unique_ptr<FunctionBox> box);
    // A bound instance member: a plain native function, which the script engine's caches serve
    // best. It lives and keeps its box as long as the table; the receiver's table finds its box.
    JSObjectRef MakeMemberFunction(JSContextRef ctx, std::unique_ptr<FunctionBox> box, std::string_view name);
    FunctionBox* MemberOf(JSObjectRef fn) const {
        auto it = members_.find(fn);
        return it == members_.end() ? nullptr : it->second.get();
    }

private:
    JSObjectRef MakeWrapper(JSContextRef ctx, JSObjectRef proto, std::unique_ptr<NativeBox> box);

    std::shared_ptr<ReleaseQueue> queue_;
    JSClassRef wrapperClass_ = nullptr;
    JSClassRef functionClass_ = nullptr;
    JSWeakObjectMapRef identity_ = nullptr;
    JSObjectRef functionProto_ = nullptr;
    std::unordered_map<JSObjectRef, std::unique_ptr<FunctionBox>> members_;
};

}  // namespace engine
