#pragma once
// The start the loader bindings share. Every concrete loader is made by `new L()` and reaches
// its base's members through the base's binding; most loaders then declare the base's
// lifecycle again as their own members. The binding sources that use these include
// engine/script/BindingBuilder.h; this header names the builder only, so that it stays free of
// the script engine like every header of the system.
namespace engine {
template <class T>
class BindingBuilder;
template <class... Sigs>
class Overloads;
}  // namespace engine

namespace StaticBindings {

// The default constructor and the bound base B.
template <class L, class B>
engine::BindingBuilder<L> LoaderBinding() {
    engine::BindingBuilder<L> builder;
    builder.Constructor(engine::Overloads<L()>()).template Base<B>();
    return builder;
}

// The same, then the lifecycle in the order the loaders declare it: each of `load` as an
// overload of Load, then Close, OnTick, OnLateTick and Dispose.
template <class L, class B, class... Load>
engine::BindingBuilder<L> LoaderBindingWithLifecycle(Load... load) {
    engine::BindingBuilder<L> builder = LoaderBinding<L, B>();
    (builder.Method("Load", load), ...);
    builder.Method("Close", &L::Close)
        .Method("OnTick", &L::OnTick)
        .Method("OnLateTick", &L::OnLateTick)
        .Method("Dispose", &L::Dispose);
    return builder;
}

}  // namespace StaticBindings
