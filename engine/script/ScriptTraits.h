/*
 * Selects, at compile time, the conversion between a C++ type and script values. Each defined
 * ScriptTraits specialization carries a kind mask, Get and ToScript, and some add a Test on the
 * NativeBox of a wrapped native; GetArg, ResultWriter and ToScriptValue are the entry points that
 * pick one. Optionals, vectors and maps recurse into the traits of their element type. Get does
 * not consult the mask itself: given a value outside it, many specializations fall back to 0, null
 * or an empty container, while structures and text that cannot be converted throw.
 */
#pragma once
// How each C++ type crosses the bridge: its kind mask, its native-type test, the conversion of
// a script value into it and of it into a script value. The binding builder derives argument
// tests and conversions from these, so a binding never spells out a mask.
//
// Numbers: truncated toward zero and wrapped to the width (a negative number given for an
// unsigned type converts through the signed value); NaN and infinities give 0. 64-bit integers
// travel as BigInt. std::string reads null/undefined as "", std::optional<std::string> as none.
// Class objects are std::shared_ptr<T> (T polymorphic); any other class type is a structure,
// moved as a stored copy.
#include <JavaScriptCore/JavaScript.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/script/ArgReader.h"
#include "engine/script/ObjectTable.h"
#include "engine/script/ScriptArrayBuffer.h"
#include "engine/script/ScriptEnv.h"
#include "engine/script/ScriptRefs.h"
#include "engine/script/ScriptText.h"
#include "engine/script/ScriptValueKind.h"

namespace engine {

namespace convert {

// Truncation toward zero, wrapped to I's width; never undefined behaviour.
template <class I>
I ToInteger(double d) {
    // Casting NaN, an infinity or an out-of-range double to an integer is undefined in C++, so
    // each path below brings d into range before its cast.
    if (!std::isfinite(d)) return 0;
    d = std::trunc(d);
    if constexpr (sizeof(I) <= 4) {
        // fmod keeps the sign and leaves a magnitude below 2^32, which fits int64_t; the narrowing
        // cast then wraps. For uint8_t, 300 becomes 44 and -1 becomes 255; for int32_t, 4294967295
        // becomes -1.
        return static_cast<I>(static_cast<int64_t>(std::fmod(d, 4294967296.0)));
    } else if constexpr (std::is_signed_v<I>) {
        // As a double this literal rounds to 2^63, the first value past the range. 64-bit targets
        // clamp here instead of wrapping: 1e19 gives 9223372036854775807.
        if (d >= 9223372036854775807.0) return std::numeric_limits<I>::max();
        if (d <= -9223372036854775808.0) return std::numeric_limits<I>::min();
        return static_cast<I>(d);
    } else {
        if (d >= 18446744073709551615.0) return std::numeric_limits<I>::max();
        // From 2^63 up to 2^64 the value no longer fits int64_t but does fit I, so it is cast
        // directly.
        if (d >= 9223372036854775807.0) return static_cast<I>(d);
        if (d <= -9223372036854775808.0) return static_cast<I>(std::numeric_limits<int64_t>::min());
        // Negative values pass through int64_t, because casting a negative double straight to an
        // unsigned type is undefined: -1 becomes 18446744073709551615.
        return static_cast<I>(static_cast<int64_t>(d));
    }
}

inline float ToFloat(double d) {
    // A finite double beyond float's range has no defined cast, so 1e39 becomes infinity here. NaN
    // and infinities skip this branch and stay what they are, unlike in ToInteger.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

// A null JSValueRef counts as nullish too.
inline bool IsNullish(JSContextRef ctx, JSValueRef v) { return !v || JSValueIsUndefined(ctx, v) || JSValueIsNull(ctx, v); }

// Only drops the const; the caller must already know that v is an object.
inline JSObjectRef AsObject(JSValueRef v) { return const_cast<JSObjectRef>(v); }

// Bytes of an ArrayBuffer or a typed array view, copied.
std::vector<uint8_t> BytesOf(JSContextRef ctx, JSValueRef v);
JSValueRef MakeUint8Array(JSContextRef ctx, const uint8_t* data, size_t size);
JSValueRef MakeArrayBuffer(JSContextRef ctx, const uint8_t* data, size_t size);

}  // namespace convert

// Structures: any class type without traits of its own.
template <class T>
struct ScriptTraits {
    static_assert(std::is_class_v<T> && !std::is_polymorphic_v<T> && std::is_copy_constructible_v<T>,
                  "no script conversion for this type: class objects cross as std::shared_ptr<T>");
    static constexpr int32_t mask = ScriptValueKind::NativeObject;
    // Compares the exact stored type, because Get casts the stored pointer straight to T.
    static bool Test(const NativeBox& b) { return b.value && *b.valueType == typeid(T); }
    static T Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) {
        // A structure has no null form, so null and undefined throw here, and anything but a box
        // holding exactly a T throws InvalidCastException below. A parameter that may be null
        // needs std::optional.
        if (convert::IsNullish(ctx, v)) throw NullReferenceException();
        NativeBox* b = JSValueIsObject(ctx, v) ? ObjectTable::ReceiverOf(v) : nullptr;
        if (!b || !Test(*b)) throw InvalidCastException();
        return *static_cast<const T*>(b->value.get());
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const T& v) {
        // The wrapper gets its own copy, so changes a script makes through it do not reach v.
        return env.Box(ctx, std::make_shared<T>(v), typeid(T));
    }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4)
struct ScriptTraits<T> {
    static constexpr int32_t mask = ScriptValueKind::Number;
    // A conversion that throws in script yields NaN with the exception dropped, and ToInteger
    // turns that into 0.
    static T Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) { return convert::ToInteger<T>(JSValueToNumber(ctx, v, nullptr)); }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, T v) { return JSValueMakeNumber(ctx, static_cast<double>(v)); }
};

template <class T>
    requires(std::is_integral_v<T> && sizeof(T) == 8)
struct ScriptTraits<T> {
    static constexpr int32_t mask = ScriptValueKind::BigInt;
    static T Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) {
        // The mask names BigInt alone, but Get also reads plain numbers for callers that skip the
        // kind test, such as the vector conversion: [1, 2n] read as 64-bit integers gives 1 and 2.
        if (JSValueIsBigInt(ctx, v)) {
            if constexpr (std::is_signed_v<T>) return static_cast<T>(JSValueToInt64(ctx, v, nullptr));
            else return static_cast<T>(JSValueToUInt64(ctx, v, nullptr));
        }
        return convert::ToInteger<T>(JSValueToNumber(ctx, v, nullptr));
    }
    // A script number is a double, exact only up to 2^53: sent as one, 9007199254740993 would
    // arrive as 9007199254740992.
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, T v) {
        if constexpr (std::is_signed_v<T>) return JSBigIntCreateWithInt64(ctx, static_cast<int64_t>(v), nullptr);
        else return JSBigIntCreateWithUInt64(ctx, static_cast<uint64_t>(v), nullptr);
    }
};

template <class T>
    requires std::is_floating_point_v<T>
struct ScriptTraits<T> {
    static constexpr int32_t mask = ScriptValueKind::Number;
    static T Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) {
        double d = JSValueToNumber(ctx, v, nullptr);
        if constexpr (std::is_same_v<T, float>) return convert::ToFloat(d);
        else return static_cast<T>(d);
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, T v) { return JSValueMakeNumber(ctx, static_cast<double>(v)); }
};

template <class T>
    requires std::is_enum_v<T>
struct ScriptTraits<T> {
    using U = std::underlying_type_t<T>;
    static constexpr int32_t mask = ScriptValueKind::Number;
    // Follows the underlying type's rules and does not check for a named enumerator: over uint8_t,
    // 257 becomes the enum value 1.
    static T Get(JSContextRef ctx, ScriptEnv& env, JSValueRef v) { return static_cast<T>(ScriptTraits<U>::Get(ctx, env, v)); }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, T v) { return JSValueMakeNumber(ctx, static_cast<double>(static_cast<U>(v))); }
};

template <>
struct ScriptTraits<bool> {
    static constexpr int32_t mask = ScriptValueKind::Boolean;
    // Follows script truthiness and cannot fail: 0, NaN, null and undefined give false, while any
    // text with characters in it, even "false", gives true.
    static bool Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) { return JSValueToBoolean(ctx, v); }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, bool v) { return JSValueMakeBoolean(ctx, v); }
};

template <>
struct ScriptTraits<std::string> {
    static constexpr int32_t mask = ScriptValueKind::String | ScriptValueKind::NullOrUndefined;
    static std::string Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) {
        // Nullish is tested first because ArgumentText would turn null into the text "null".
        return convert::IsNullish(ctx, v) ? std::string() : jsc::ArgumentText(ctx, v);
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, const std::string& v) { return jsc::MakeString(ctx, v); }
};

// Nullable values: none is null or undefined.
template <class T>
struct ScriptTraits<std::optional<T>> {
    static constexpr int32_t mask = ScriptTraits<T>::mask | ScriptValueKind::NullOrUndefined;
    static std::optional<T> Get(JSContextRef ctx, ScriptEnv& env, JSValueRef v) {
        // Has to come before the inner conversion, which would turn null into "" for a std::string
        // and throw for a structure.
        if (convert::IsNullish(ctx, v)) return std::nullopt;
        return ScriptTraits<T>::Get(ctx, env, v);
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const std::optional<T>& v) {
        return v ? ScriptTraits<T>::ToScript(ctx, env, *v) : JSValueMakeNull(ctx);
    }
};

// Class and interface objects, by reference; one wrapper per object.
template <class T>
    requires std::is_polymorphic_v<T>
struct ScriptTraits<std::shared_ptr<T>> {
    static constexpr int32_t mask = ScriptValueKind::NullOrUndefined | ScriptValueKind::NativeObject;
    // Unlike the structure test, this accepts objects of classes derived from T and of classes
    // that implement T.
    static bool Test(const NativeBox& b) { return b.object && dynamic_cast<T*>(b.object.get()) != nullptr; }
    // A member called without kind tests gets null for anything but an assignable object.
    static std::shared_ptr<T> Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) {
        if (!JSValueIsObject(ctx, v)) return nullptr;
        NativeBox* b = ObjectTable::ReceiverOf(v);
        if (!b || !b->object) return nullptr;
        // When the box records exactly T, the static cast is enough and saves a dynamic_cast.
        // Other objects, and a T not derived from Object, take the dynamic cast below, which gives
        // null when the object is not a T.
        if constexpr (std::is_base_of_v<Object, T>)
            if (*b->valueType == typeid(T)) return std::static_pointer_cast<T>(b->object);
        return std::dynamic_pointer_cast<T>(b->object);
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const std::shared_ptr<T>& p) {
        if (!p) return JSValueMakeNull(ctx);
        std::shared_ptr<Object> o;
        if constexpr (std::is_base_of_v<Object, T>) o = p;
        else o = std::dynamic_pointer_cast<Object>(p);
        // An interface pointer need not lead to an Object, and Wrap accepts nothing else.
        if (!o) throw InvalidCastException("a native object handed to scripts must be an engine object");
        return env.Wrap(ctx, std::move(o), typeid(T));
    }
};

template <>
struct ScriptTraits<std::chrono::system_clock::time_point> {
    using TP = std::chrono::system_clock::time_point;
    static constexpr int32_t mask = ScriptValueKind::Date;
    static TP Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) {
        double ms = JSValueToNumber(ctx, v, nullptr);
        // An invalid Date converts to NaN, which has no defined duration, so it reads as the
        // epoch.
        if (!std::isfinite(ms)) ms = 0;
        return TP(std::chrono::duration_cast<TP::duration>(std::chrono::duration<double, std::milli>(ms)));
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, const TP& t) {
        // The count may carry a fraction, which Date cuts off: 1.5 ms after the epoch arrives as 1
        // ms.
        JSValueRef ms = JSValueMakeNumber(ctx, std::chrono::duration<double, std::milli>(t.time_since_epoch()).count());
        return JSObjectMakeDate(ctx, 1, &ms, nullptr);
    }
};

template <>
struct ScriptTraits<ScriptArrayBuffer> {
    static constexpr int32_t mask = ScriptValueKind::ArrayBuffer;
    static ScriptArrayBuffer Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) { return {convert::BytesOf(ctx, v)}; }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, const ScriptArrayBuffer& b) {
        return convert::MakeArrayBuffer(ctx, b.bytes.data(), b.bytes.size());
    }
};

// Byte arrays cross as Uint8Array copies (ArrayBuffers and other views are read too).
template <>
struct ScriptTraits<std::vector<uint8_t>> {
    // This full specialization wins over the general vector one below, so bytes are copied as a
    // block and never converted one by one.
    static constexpr int32_t mask = ScriptValueKind::NullOrUndefined | ScriptValueKind::ArrayBuffer;
    static std::vector<uint8_t> Get(JSContextRef ctx, ScriptEnv&, JSValueRef v) { return convert::BytesOf(ctx, v); }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv&, const std::vector<uint8_t>& b) {
        return convert::MakeUint8Array(ctx, b.data(), b.size());
    }
};

// Other vectors cross as script array copies.
template <class T>
struct ScriptTraits<std::vector<T>> {
    static constexpr int32_t mask = ScriptValueKind::NullOrUndefined | ScriptValueKind::Array;
    static std::vector<T> Get(JSContextRef ctx, ScriptEnv& env, JSValueRef v) {
        std::vector<T> out;
        if (!JSValueIsArray(ctx, v)) return out;
        JSObjectRef a = convert::AsObject(v);
        jsc::String len("length");
        auto n = convert::ToInteger<uint32_t>(JSValueToNumber(ctx, JSObjectGetProperty(ctx, a, len, nullptr), nullptr));
        out.reserve(n);
        // Elements get no kind test, only their own Get: read as int32_t, [1, "x", 3] gives 1, 0,
        // 3. A hole reads as undefined, which throws for a vector of structures.
        for (uint32_t i = 0; i < n; ++i) out.push_back(ScriptTraits<T>::Get(ctx, env, JSObjectGetPropertyAtIndex(ctx, a, i, nullptr)));
        return out;
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const std::vector<T>& v) {
        std::vector<JSValueRef> items;
        items.reserve(v.size());
        for (const auto& x : v) items.push_back(ScriptTraits<T>::ToScript(ctx, env, x));
        return JSObjectMakeArray(ctx, items.size(), items.data(), nullptr);
    }
};

// Text-keyed maps cross as plain script object copies.
template <class V>
struct ScriptTraits<std::map<std::string, V>> {
    static constexpr int32_t mask = ScriptValueKind::NullOrUndefined | ScriptValueKind::JsObject;
    static std::map<std::string, V> Get(JSContextRef ctx, ScriptEnv& env, JSValueRef v) {
        std::map<std::string, V> out;
        // An array passes this test too, and its indices become the keys: ["a"] gives the key "0"
        // with the value "a".
        if (!JSValueIsObject(ctx, v)) return out;
        JSObjectRef o = convert::AsObject(v);
        JSPropertyNameArrayRef names = JSObjectCopyPropertyNames(ctx, o);
        for (size_t i = 0, n = JSPropertyNameArrayGetCount(names); i < n; ++i) {
            // The name is borrowed from the array: it must not be released here and is not to be
            // used after JSPropertyNameArrayRelease.
            JSStringRef name = JSPropertyNameArrayGetNameAtIndex(names, i);
            // With Replace, keys that differ only in a lone surrogate would both read as U+FFFD,
            // and emplace would drop the second. The property is looked up by the original name,
            // not the converted one.
            out.emplace(jsc::ToUtf8(name, jsc::LoneSurrogates::Keep), ScriptTraits<V>::Get(ctx, env, JSObjectGetProperty(ctx, o, name, nullptr)));
        }
        JSPropertyNameArrayRelease(names);
        return out;
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const std::map<std::string, V>& m) {
        JSObjectRef o = JSObjectMake(ctx, nullptr, nullptr);
        for (const auto& [k, x] : m) {
            jsc::String name(k);
            JSObjectSetProperty(ctx, o, name, ScriptTraits<V>::ToScript(ctx, env, x), kJSPropertyAttributeNone, nullptr);
        }
        return o;
    }
};

// Script values held from native code.
template <>
struct ScriptTraits<ScriptValueRef> {
    static constexpr int32_t mask = ScriptValueKind::Any;
    static bool Test(const NativeBox&) { return true; }
    static ScriptValueRef Get(JSContextRef, ScriptEnv& env, JSValueRef v) { return ScriptValueRef(env.Link(), v); }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const ScriptValueRef& r) {
        // A script value is usable only with the environment it came from, so a reference that is
        // empty, has outlived its environment or belongs to another one goes out as null.
        return r.IsAlive() && r.Env() == &env ? r.Value() : JSValueMakeNull(ctx);
    }
};

template <>
struct ScriptTraits<ScriptObjectRef> {
    static constexpr int32_t mask = ScriptValueKind::Any & ~(ScriptValueKind::BigInt | ScriptValueKind::Number |
                                                             ScriptValueKind::String | ScriptValueKind::Boolean);
    static bool Test(const NativeBox&) { return true; }
    static ScriptObjectRef Get(JSContextRef ctx, ScriptEnv& env, JSValueRef v) {
        // A primitive gives an empty reference, so an Object() that is not null really is an
        // object.
        return JSValueIsObject(ctx, v) ? ScriptObjectRef(env.Link(), v) : ScriptObjectRef();
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const ScriptObjectRef& r) {
        return r.IsAlive() && r.Env() == &env ? r.Value() : JSValueMakeNull(ctx);
    }
};

template <>
struct ScriptTraits<ScriptFunctionRef> {
    static constexpr int32_t mask = ScriptValueKind::NullOrUndefined | ScriptValueKind::Function;
    static ScriptFunctionRef Get(JSContextRef ctx, ScriptEnv& env, JSValueRef v) {
        // The object test comes first because JSObjectIsFunction takes an object handle.
        return JSValueIsObject(ctx, v) && JSObjectIsFunction(ctx, convert::AsObject(v)) ? ScriptFunctionRef(env.Link(), v)
                                                                                        : ScriptFunctionRef();
    }
    static JSValueRef ToScript(JSContextRef ctx, ScriptEnv& env, const ScriptFunctionRef& r) {
        return r.IsAlive() && r.Env() == &env ? r.Value() : JSValueMakeNull(ctx);
    }
};

// Delegates and callback lists cross as script functions (ScriptCall.h). Declared here so that
// a conversion compiled without that header fails instead of treating them as structures.
template <class Sig>
class Delegate;
template <class Sig>
class CallbackList;
template <class R, class... A>
struct ScriptTraits<Delegate<R(A...)>>;
template <class... A>
struct ScriptTraits<CallbackList<void(A...)>>;

// Without the stripping, const std::string& would miss the string specialization and fail the
// structure template's static_assert.
template <class T>
using ScriptTraitsOf = ScriptTraits<std::remove_cvref_t<T>>;

// The native-type test of a parameter type, or nullptr when it has none.
template <class T>
constexpr NativeTypeTest NativeTestOf() {
    // Naming ScriptTraits<T> instantiates it, so a type with no conversion stops the build here
    // instead of giving nullptr. T has to be a plain type, without const or reference.
    if constexpr (requires { &ScriptTraits<T>::Test; }) return &ScriptTraits<T>::Test;
    else return nullptr;
}

// The result of a member callback: any value through its traits.
struct ResultWriter {
    template <class T>
    static void Set(CallInfo& ci, const T& v) {
        // If the conversion throws, ci.result keeps its earlier value.
        ci.result = ScriptTraitsOf<T>::ToScript(ci.ctx, *ci.env, v);
    }
};

// Converts an argument (a missing one reads as undefined).
template <class T>
T GetArg(ArgReader& r) {
    // What a missing argument becomes is up to T: an int32_t reads 0 (undefined converts to NaN),
    // a std::string reads "", and a structure throws NullReferenceException.
    return ScriptTraits<T>::Get(r.Call().ctx, *r.Call().env, r.Value());
}

// The result is not protected from collection; native code that keeps it beyond the current call
// has to hold it in a ScriptValueRef.
template <class T>
JSValueRef ToScriptValue(JSContextRef ctx, ScriptEnv& env, const T& v) {
    return ScriptTraitsOf<T>::ToScript(ctx, env, v);
}

}  // namespace engine
