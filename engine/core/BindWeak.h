#pragma once
// A callback bound to an object it does not keep alive. Asynchronous work (loads, timers,
// button clicks, start-up steps) calls back long after it was started; by then the object that
// asked may be gone, or destroyed but still referenced. The bound callback then does nothing.
//
//   loader->OnLoadComplete = engine::BindWeak(Self(), &Panel::OnLoaded);         // member
//   timer->onComplete = engine::BindWeak(Self(), [check](Panel& p) { p.Retry(check); });
//
// The object comes first in the call (`T&`), then the callback's own arguments.
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <class T, class F>
auto BindWeak(std::weak_ptr<T> object, F f) {
    return [object = std::move(object), f = std::move(f)](auto&&... args) -> void
               requires std::invocable<const F&, T&, decltype(args)...>
    {
        auto p = object.lock();
        if (!p) return;
        if constexpr (requires { p->IsDestroyed(); })
            if (p->IsDestroyed()) return;
        std::invoke(f, *p, std::forward<decltype(args)>(args)...);
    };
}

template <class T, class F>
auto BindWeak(const std::shared_ptr<T>& object, F f) {
    return BindWeak(std::weak_ptr<T>(object), std::move(f));
}

}  // namespace engine
