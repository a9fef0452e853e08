#pragma once
// The registration record of one bound type, as a binding class's GetRegisterInfo returns it,
// and the call information every member callback receives.
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/script/ScriptHandles.h"

namespace engine {

class ScriptEnv;
struct BoundType;

// One script call of a bound member. The callback leaves its result in `result` (undefined
// when unset) or raises through NativeBridge::RaiseScriptException.
struct CallInfo {
    JSContextRef ctx = nullptr;
    ScriptEnv* env = nullptr;
    JSObjectRef self = nullptr;        // the receiver handle (this)
    size_t argc = 0;
    const JSValueRef* argv = nullptr;
    const BoundType* type = nullptr;   // the bound type whose member runs
    JSObjectRef newTarget = nullptr;   // constructors: the constructor `new` was applied to
    JSValueRef result = nullptr;
    JSValueRef exception = nullptr;

    JSValueRef Arg(size_t i) const { return i < argc ? argv[i] : nullptr; }
};

using BindingMemberCallback = std::function<void(CallInfo&)>;
// Returns the handle of the new object, nullptr when it makes none.
using BindingCtorCallback = std::function<JSObjectRef(CallInfo&)>;

struct BindingMethodKey {
    std::string name;
    bool isStatic = false;
    bool isLazy = false;
    bool isExtension = false;
    bool operator==(const BindingMethodKey&) const = default;
};

struct BindingPropertyInfo {
    bool isStatic = false;
    BindingMemberCallback getter;
    BindingMemberCallback setter;  // empty when the member cannot be written
};

// A map that keeps the order its entries were added in; records are small.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    V* Find(const K& k) {
        for (auto& e : entries_)
            if (e.first == k) return &e.second;
        return nullptr;
    }
    const V* Find(const K& k) const { return const_cast<OrderedMap*>(this)->Find(k); }
    // Adds k or returns the existing entry.
    V& operator[](const K& k) {
        if (V* v = Find(k)) return *v;
        entries_.emplace_back(k, V{});
        return entries_.back().second;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

struct TypeBindingInfo {
    bool copyByValue = false;
    BindingCtorCallback constructor;
    OrderedMap<BindingMethodKey, BindingMemberCallback> methods;
    OrderedMap<std::string, BindingPropertyInfo> properties;
    OrderedMap<BindingMethodKey, BindingMemberCallback> lazyMethods;
    OrderedMap<std::string, BindingPropertyInfo> lazyProperties;
    // The bound base class, whose members scripts reach through the prototype chain.
    std::optional<std::type_index> baseType;
};

}  // namespace engine
