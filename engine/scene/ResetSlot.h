#pragma once
// The value of a lazily made singleton that joins the frame driver's reset: made by `make` on
// first use, dropped by Player::Reset and made afresh on the next use. As a function-local
// static it joins when first reached:
//   std::shared_ptr<TickRunner> TickRunner::GetInstance() {
//       static engine::ResetSlot<std::shared_ptr<TickRunner>> instance([] { return std::make_shared<TickRunner>(); });
//       return *instance;
//   }
// Main thread only.
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/scene/Player.h"

namespace engine {

template <class T>
class ResetSlot {
    static_assert(std::is_move_constructible_v<T> || std::is_default_constructible_v<T>, "a slot makes its value by `make` or in place");

public:
    // Without `make` the value is default-constructed in place (also for types that do not move).
    ResetSlot() { Player::AddResetHook([this] { value_.reset(); }); }
    explicit ResetSlot(std::function<T()> make) : ResetSlot() { make_ = std::move(make); }
    ResetSlot(const ResetSlot&) = delete;
    ResetSlot& operator=(const ResetSlot&) = delete;

    T& operator*() {
        if (!value_) Make();
        return *value_;
    }
    T* operator->() { return &**this; }

private:
    void Make() {
        if constexpr (std::is_move_constructible_v<T>)
            if (make_) {
                value_.emplace(make_());
                return;
            }
        if constexpr (std::is_default_constructible_v<T>) value_.emplace();
    }

    std::function<T()> make_;
    std::optional<T> value_;
};

}  // namespace engine
