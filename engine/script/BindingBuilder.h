#pragma once
// The binding builder: a binding class's GetRegisterInfo reads like its type's member list, and
// the builder derives argument masks, native-type tests, conversions and results from the C++
// parameter types (see ScriptTraits.h).
//
// Binding a class (a std::shared_ptr-held engine::Object; interfaces may be plain polymorphic
// classes implemented by engine objects):
//
//     TypeBindingInfo EnterFrameTimer_Wrap::GetRegisterInfo() {
//         return BindingBuilder<EnterFrameTimer>()
//             .Constructor(Overloads<EnterFrameTimer(uint32_t, uint32_t)>(Defaults{0u, 0u}))
//             .Method("Reset", &EnterFrameTimer::Reset)
//             .StaticMethod("SetTimeOut", &EnterFrameTimer::SetTimeOut)
//             .Property("Delay", &EnterFrameTimer::GetDelay, &EnterFrameTimer::SetDelay)
//             .Property("Running", &EnterFrameTimer::GetRunning)        // getter only
//             .Field("onTimer", &EnterFrameTimer::onTimer)
//             .Build();
//     }
//
// - Declare members in the type's declaration order: methods in order, then properties, then
//   fields. Every declaration under the same name and staticness joins one overload set, tried
//   in declaration order; a name with exactly one expanded signature is called without count
//   or kind tests, anything else is chosen by count, then kind ("invalid arguments to Name").
// - Defaults{...} gives the trailing parameters' defaults; each optional parameter adds a
//   candidate of that count: `.Method("AddTicker", &TickRunner::AddTicker, Defaults{-1})`.
// - Overloaded C++ members: pick each with a cast, one `.Method` per signature, in the order
//   scripts expect: `.StaticMethod("Random", static_cast<int (*)(int, int)>(&Util::Random))`.
// - A member may be a lambda whose first parameter is the receiver (`T&`); static members and
//   operators take free functions or lambdas: `.Operator("op_Addition", &Add)`.
// - Trailing parameter arrays: make the last parameter `ParamArray<E>`.
// - Out parameters: a non-const `T&` parameter; scripts pass a holder `{ value: ... }` that
//   receives the new value after the call.
// - Constructors: `Overloads<T(A...), T(B...)>(Defaults{...}, Defaults{...})`, defaults given per
//   signature in order; without a Constructor (or with NoConstructor()) `new` yields no object,
//   as for abstract, static and interface types; RefusedConstructor() raises the constructor
//   error for any arguments (components that live only on scene objects). Structures also get
//   the all-zero form.
//   ConstructWith(factory[, Defaults]) adds a signature made by a creation function.
// - Static members: StaticMethod, StaticProperty(name, getter[, setter]), StaticField(name, &var)
//   (a const variable is read-only).
// - Properties take getter and optional setter member functions (or lambdas over T&);
//   Field(name, &T::field) binds a public field (const fields are read-only).
// - Events: `.Event("PropertyChanged", &T::AddPropertyChanged, &T::RemovePropertyChanged)` binds
//   "add_PropertyChanged" and "remove_PropertyChanged". Indexers: `.Indexer(get, set)` binds
//   "get_Item" and "set_Item".
// - Callback fields: `Delegate<void(A...)>` for a single callback, `CallbackList<void(A...)>` for
//   fields with a handler list (assignment replaces, += appends); scripts assign functions.
// - Text that can be none: `std::optional<std::string>`; plain std::string reads null as "".
// - Structures: plain copyable structs (not polymorphic); bound with BindingBuilder<S>() like
//   classes, they move as copies, and instance members work on a copy that is stored back.
// - A bound base class: `.Base<GBaseLoader>()` links the prototypes, so scripts reach inherited
//   members through the base's binding. An override of a method of a non-abstract direct base
//   is bound with OverrideMethod, which makes its callback select by count.
// - Registering: declare the binding class in its folder's <Folder>Bindings.h, add its line to
//   the folder's table (<Folder>Bindings.cpp) and its script name to kernel/BindingOrder.cpp.
//
// A failure inside a native member reaches the script as
// "native exception:" + message + ",stack:" + stack.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/script/NativeBridge.h"
#include "engine/script/ScriptCall.h"
#include "engine/script/ScriptTraits.h"
#include "engine/script/TypeBindingInfo.h"

namespace engine {

// The trailing parameter array of a method: the rest of the script's arguments.
template <class E>
struct ParamArray : std::vector<E> {
    using std::vector<E>::vector;
};

template <class... D>
struct Defaults {
    std::tuple<D...> values;
    Defaults(D... d) : values(std::move(d)...) {}
};
template <class... D>
Defaults(D...) -> Defaults<D...>;

namespace binding {

template <class... A>
struct TypeList {};

template <class F>
struct FnTraits : FnTraits<decltype(&F::operator())> {
    static constexpr bool member = false;
};
template <class R, class... A>
struct FnTraits<R (*)(A...)> {
    using Ret = R;
    using Args = TypeList<A...>;
    static constexpr bool member = false;
};
template <class R, class... A>
struct FnTraits<R (*)(A...) noexcept> : FnTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...)> {
    using Ret = R;
    using Args = TypeList<A...>;
    static constexpr bool member = true;
};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) const> : FnTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) noexcept> : FnTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) const noexcept> : FnTraits<R (C::*)(A...)> {};

template <class L>
struct DropFirst;
template <class F, class... A>
struct DropFirst<TypeList<F, A...>> {
    using Type = TypeList<A...>;
};

// The script-side parameters: a callable bound as an instance member takes the receiver first.
template <class Tr, bool DropReceiver>
struct ScriptArgs {
    using Type = typename Tr::Args;
};
template <class Tr>
struct ScriptArgs<Tr, true> {
    using Type = typename DropFirst<typename Tr::Args>::Type;
};

template <class P>
struct Param {
    using V = std::remove_cvref_t<P>;
    static constexpr bool out = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;
};

template <class T>
struct IsParamArray : std::false_type {};
template <class E>
struct IsParamArray<ParamArray<E>> : std::true_type {
    using Element = E;
};

template <class T>
constexpr bool IsStructure = !std::is_polymorphic_v<T>;

// One expanded signature: called for exactly `count` arguments, or for `count` or more when it
// ends in a parameter array.
struct Candidate {
    size_t count = 0;
    bool rest = false;
    std::function<bool(CallInfo&)> accepts;
    std::function<void(CallInfo&, size_t given)> invoke;
};

template <class P>
bool AcceptOne(CallInfo& ci, size_t i) {
    using V = typename Param<P>::V;
    if constexpr (IsParamArray<V>::value) {
        using E = typename IsParamArray<V>::Element;
        return ArgReader::AcceptsRest(ci, ScriptTraits<E>::mask, NativeTestOf<E>(), i);
    } else {
        ArgReader r(ci, i);
        return r.Accepts(ScriptTraits<V>::mask, NativeTestOf<V>(), false, Param<P>::out);
    }
}

template <class... A, size_t... I>
bool AcceptAll(CallInfo& ci, size_t count, std::index_sequence<I...>) {
    return ((I >= count || AcceptOne<A>(ci, I)) && ...);
}

template <size_t I, class P, size_t N, class Defs>
typename Param<P>::V ArgValue(CallInfo& ci, size_t given, const Defs& defs) {
    using V = typename Param<P>::V;
    constexpr size_t D = std::tuple_size_v<decltype(defs.values)>;
    if constexpr (IsParamArray<V>::value) {
        using E = typename IsParamArray<V>::Element;
        V out;
        for (size_t i = I; i < ci.argc; ++i) {
            ArgReader r(ci, i);
            out.push_back(GetArg<E>(r));
        }
        return out;
    } else {
        if constexpr (I + D >= N)
            if (I >= given) return V(std::get<I + D - N>(defs.values));
        ArgReader r(ci, I);
        if constexpr (Param<P>::out) {
            JSValueRef held = r.HeldValue();
            if constexpr (std::is_default_constructible_v<V>)
                if (convert::IsNullish(ci.ctx, held)) return V{};
            ArgReader h(ci, held);
            return GetArg<V>(h);
        } else {
            return GetArg<V>(r);
        }
    }
}

template <class P, size_t I, class V>
void WriteBackOne(CallInfo& ci, const V& v) {
    if constexpr (Param<P>::out) {
        if (I < ci.argc) ArgReader(ci, I).WriteBack(ToScriptValue(ci.ctx, *ci.env, v));
    }
}

// Converts the arguments (defaults for the ones past `given`), calls, writes back out
// parameters and sets the result.
template <class R, class... A, class Call, class Defs>
void Invoke(CallInfo& ci, size_t given, Call&& call, const Defs& defs) {
    constexpr size_t N = sizeof...(A);
    [&]<size_t... I>(std::index_sequence<I...>) {
        std::tuple<typename Param<A>::V...> args{ArgValue<I, A, N>(ci, given, defs)...};
        if constexpr (std::is_void_v<R>) {
            std::apply(call, args);
            (WriteBackOne<A, I>(ci, std::get<I>(args)), ...);
        } else {
            decltype(auto) r = std::apply(call, args);
            (WriteBackOne<A, I>(ci, std::get<I>(args)), ...);
            ResultWriter::Set(ci, r);
        }
    }(std::index_sequence_for<A...>{});
}

template <class T>
T& ClassReceiver(CallInfo& ci) {
    NativeBox* b = ci.self ? ObjectTable::ReceiverOf(ci.self) : nullptr;
    T* p = nullptr;
    if (b && b->object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (*b->valueType == typeid(T)) p = static_cast<T*>(b->object.get());
            else p = dynamic_cast<T*>(b->object.get());
        } else {
            p = dynamic_cast<T*>(b->object.get());
        }
    }
    if (!p) throw NullReferenceException();
    return *p;
}

// Runs body with the receiver; a structure receiver is a copy stored back afterwards.
template <class T, class Body>
void WithReceiver(CallInfo& ci, Body&& body) {
    if constexpr (IsStructure<T>) {
        NativeBox* b = ci.self ? ObjectTable::ReceiverOf(ci.self) : nullptr;
        if (!b) throw NullReferenceException();
        if (!b->value || *b->valueType != typeid(T)) throw InvalidCastException();
        // Padded: a call through a member pointer reads a pointer's width at the receiver
        // (the virtual case), which GCC flags on receivers smaller than a pointer.
        struct Local {
            T value;
            void* pad = nullptr;
        } local{*static_cast<T*>(b->value.get())};
        body(local.value);
        ObjectTable::StoreReceiver(ci.self, local.value);
    } else {
        body(ClassReceiver<T>(ci));
    }
}

template <class T, bool Instance, class R, class... A, class Call, class Defs>
void AddCandidates(std::vector<Candidate>& out, Call call, Defs defs, TypeList<A...>) {
    constexpr size_t N = sizeof...(A);
    constexpr size_t D = std::tuple_size_v<decltype(defs.values)>;
    static_assert(D <= N, "more defaults than parameters");
    auto invoke = [call, defs](CallInfo& ci, size_t given) {
        if constexpr (Instance) {
            WithReceiver<T>(ci, [&](T& self) {
                Invoke<R, A...>(ci, given, [&](auto&... a) -> decltype(auto) { return std::invoke(call, self, a...); }, defs);
            });
        } else {
            Invoke<R, A...>(ci, given, [&](auto&... a) -> decltype(auto) { return std::invoke(call, a...); }, defs);
        }
    };
    constexpr bool rest = [] {
        if constexpr (N == 0) return false;
        else return IsParamArray<typename Param<std::tuple_element_t<N - 1, std::tuple<A...>>>::V>::value;
    }();
    if constexpr (rest) {
        static_assert(D == 0, "a parameter array takes no default");
        out.push_back({N - 1, true, [](CallInfo& ci) { return AcceptAll<A...>(ci, N, std::index_sequence_for<A...>{}); }, invoke});
    } else {
        for (size_t k = N - D; k <= N; ++k)
            out.push_back({k, false, [k](CallInfo& ci) { return AcceptAll<A...>(ci, k, std::index_sequence_for<A...>{}); }, invoke});
    }
}

// The all-zero value of a structure (not its default: a quaternion's default is the identity).
template <class T>
T ZeroValue() {
    T v{};
    if constexpr (std::is_trivially_copyable_v<T>) std::memset(static_cast<void*>(&v), 0, sizeof v);
    return v;
}

// One callback for a name: the unchecked path for a single plain signature, else selection.
BindingMemberCallback Dispatch(std::string name, std::vector<Candidate> candidates, bool constructor);
// Raises "invalid arguments to <type> constructor".
void RaiseConstructorArguments(CallInfo& ci);

template <class Sig>
struct CtorSig;
template <class R, class... A>
struct CtorSig<R(A...)> {
    using Type = R;
    template <class Defs>
    static void Add(std::vector<Candidate>& out, Defs defs) {
        if constexpr (IsStructure<R>) {
            AddCandidates<R, false, R>(out, [](auto&... a) { return R(a...); }, defs, TypeList<A...>{});
        } else {
            AddCandidates<R, false, std::shared_ptr<R>>(out, [](auto&... a) { return std::make_shared<R>(a...); }, defs,
                                                        TypeList<A...>{});
        }
    }
};

}  // namespace binding

// Constructor signatures, each written as T(Params...), with their defaults in the same order.
template <class... Sigs>
class Overloads {
public:
    template <class... Ds>
    explicit Overloads(Ds... defaults) {
        static_assert(sizeof...(Ds) <= sizeof...(Sigs), "more default sets than signatures");
        std::tuple<Ds...> t(std::move(defaults)...);
        AddAll(t, std::index_sequence_for<Sigs...>{});
    }
    std::vector<binding::Candidate> candidates;

private:
    template <class Tup, size_t... I>
    void AddAll(Tup& t, std::index_sequence<I...>) {
        (AddSig<Sigs, I>(t), ...);
    }
    template <class Sig, size_t I, class Tup>
    void AddSig(Tup& t) {
        if constexpr (I < std::tuple_size_v<Tup>) binding::CtorSig<Sig>::Add(candidates, std::get<I>(t));
        else binding::CtorSig<Sig>::Add(candidates, Defaults<>());
    }
};

template <class T>
class BindingBuilder {
public:
    template <class... Sigs>
    BindingBuilder& Constructor(Overloads<Sigs...> overloads) {
        static_assert((std::is_same_v<typename binding::CtorSig<Sigs>::Type, T> && ...), "constructor signatures must make T");
        for (auto& c : overloads.candidates) ctors_.push_back(std::move(c));
        return *this;
    }
    // A constructor signature made by a factory (a callable returning std::shared_ptr<T>, or T
    // for a structure), for types built through a creation function.
    template <class F, class... D>
    BindingBuilder& ConstructWith(F factory, Defaults<D...> defs = Defaults<>()) {
        using Tr = binding::FnTraits<F>;
        binding::AddCandidates<T, false, typename Tr::Ret>(ctors_, factory, defs, typename Tr::Args{});
        return *this;
    }
    // No object from `new` (abstract, static and interface types).
    BindingBuilder& NoConstructor() {
        noConstructor_ = true;
        return *this;
    }
    // A constructor that refuses every argument list.
    BindingBuilder& RefusedConstructor() {
        refusedConstructor_ = true;
        return *this;
    }

    template <class F, class... D>
    BindingBuilder& Method(const std::string& name, F f, Defaults<D...> defs = Defaults<>()) {
        using Tr = binding::FnTraits<F>;
        using Args = typename binding::ScriptArgs<Tr, !Tr::member>::Type;
        binding::AddCandidates<T, true, typename Tr::Ret>(Slot({name, false}), f, defs, Args{});
        return *this;
    }
    // An override of a method that a non-abstract direct base declares: selected by count.
    template <class F>
    BindingBuilder& OverrideMethod(const std::string& name, F f) {
        return Method(name, f).Method(name, f);
    }
    template <class F, class... D>
    BindingBuilder& StaticMethod(const std::string& name, F f, Defaults<D...> defs = Defaults<>()) {
        using Tr = binding::FnTraits<F>;
        static_assert(!Tr::member, "a static member is a free function or lambda");
        binding::AddCandidates<T, false, typename Tr::Ret>(Slot({name, true}), f, defs, typename Tr::Args{});
        return *this;
    }
    template <class F>
    BindingBuilder& Operator(const std::string& name, F f) {
        return StaticMethod(name, f);
    }
    template <class Add, class Remove>
    BindingBuilder& Event(const std::string& name, Add add, Remove remove) {
        return Method("add_" + name, add).Method("remove_" + name, remove);
    }
    template <class Get, class Set>
    BindingBuilder& Indexer(Get get, Set set) {
        return Method("get_Item", get).Method("set_Item", set);
    }

    template <class Get>
    BindingBuilder& Property(const std::string& name, Get get) {
        props_[name] = {false, Getter<true>(get), {}};
        return *this;
    }
    template <class Get, class Set>
    BindingBuilder& Property(const std::string& name, Get get, Set set) {
        props_[name] = {false, Getter<true>(get), Setter<true>(set)};
        return *this;
    }
    template <class Get>
    BindingBuilder& StaticProperty(const std::string& name, Get get) {
        props_[name] = {true, Getter<false>(get), {}};
        return *this;
    }
    template <class Get, class Set>
    BindingBuilder& StaticProperty(const std::string& name, Get get, Set set) {
        props_[name] = {true, Getter<false>(get), Setter<false>(set)};
        return *this;
    }
    template <class F, class C>
    BindingBuilder& Field(const std::string& name, F C::*field) {
        BindingMemberCallback set;
        if constexpr (!std::is_const_v<F>)
            set = [field](CallInfo& ci) {
                binding::WithReceiver<T>(ci, [&](T& self) {
                    ArgReader r(ci, size_t(0));
                    self.*field = GetArg<F>(r);
                });
            };
        props_[name] = {false, Getter<true>(field), set};
        return *this;
    }
    template <class F>
    BindingBuilder& StaticField(const std::string& name, F* variable) {
        BindingMemberCallback get = [variable](CallInfo& ci) { ci.result = ToScriptValue(ci.ctx, *ci.env, *variable); };
        BindingMemberCallback set;
        if constexpr (!std::is_const_v<F>)
            set = [variable](CallInfo& ci) {
                ArgReader r(ci, size_t(0));
                *variable = GetArg<F>(r);
            };
        props_[name] = {true, get, set};
        return *this;
    }

    template <class B>
    BindingBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        base_ = std::type_index(typeid(B));
        return *this;
    }
    BindingBuilder& CopyByValue() {
        copyByValue_ = true;
        return *this;
    }

    TypeBindingInfo Build() {
        TypeBindingInfo info;
        info.copyByValue = copyByValue_;
        info.baseType = base_;
        for (auto& [key, candidates] : methods_) info.methods[key] = binding::Dispatch(key.name, candidates, false);
        info.properties = props_;
        if (refusedConstructor_) {
            info.constructor = [](CallInfo& ci) -> JSObjectRef {
                binding::RaiseConstructorArguments(ci);
                return nullptr;
            };
            return info;
        }
        if constexpr (!std::is_abstract_v<T>) {
            auto ctors = ctors_;
            if constexpr (binding::IsStructure<T> && std::is_default_constructible_v<T>)
                ctors.push_back({0, false, [](CallInfo&) { return true; },
                                 [](CallInfo& ci, size_t) { ci.result = ToScriptValue(ci.ctx, *ci.env, binding::ZeroValue<T>()); }});
            if (!noConstructor_ && !ctors.empty()) {
                auto dispatch = binding::Dispatch({}, std::move(ctors), true);
                info.constructor = [dispatch](CallInfo& ci) -> JSObjectRef {
                    dispatch(ci);
                    return ci.exception || !ci.result ? nullptr : convert::AsObject(ci.result);
                };
            }
        }
        return info;
    }

private:
    std::vector<binding::Candidate>& Slot(BindingMethodKey key) {
        for (auto& [k, v] : methods_)
            if (k == key) return v;
        methods_.emplace_back(std::move(key), std::vector<binding::Candidate>{});
        return methods_.back().second;
    }
    template <bool Instance, class G>
    static BindingMemberCallback Getter(G get) {
        return [get](CallInfo& ci) {
            if constexpr (Instance) binding::WithReceiver<T>(ci, [&](T& self) { ci.result = ToScriptValue(ci.ctx, *ci.env, std::invoke(get, self)); });
            else ci.result = ToScriptValue(ci.ctx, *ci.env, std::invoke(get));
        };
    }
    template <bool Instance, class S>
    static BindingMemberCallback Setter(S set) {
        using Tr = binding::FnTraits<S>;
        using Args = typename binding::ScriptArgs<Tr, Instance && !Tr::member>::Type;
        return SetterOf<Instance>(set, Args{});
    }
    template <bool Instance, class S, class V>
    static BindingMemberCallback SetterOf(S set, binding::TypeList<V>) {
        return [set](CallInfo& ci) {
            ArgReader r(ci, size_t(0));
            if constexpr (Instance) binding::WithReceiver<T>(ci, [&](T& self) { std::invoke(set, self, GetArg<std::remove_cvref_t<V>>(r)); });
            else std::invoke(set, GetArg<std::remove_cvref_t<V>>(r));
        };
    }

    std::vector<std::pair<BindingMethodKey, std::vector<binding::Candidate>>> methods_;
    OrderedMap<std::string, BindingPropertyInfo> props_;
    std::vector<binding::Candidate> ctors_;
    std::optional<std::type_index> base_;
    bool copyByValue_ = false;
    bool noConstructor_ = false;
    bool refusedConstructor_ = false;
};

}  // namespace engine
