#pragma once
// A button that also raises `OnDoubleClick` when two presses on it come less than 400 ms
// apart, at the second press's release; every click still clicks. Times come from the local
// wall clock (engine::GameClock's UTC source plus the local offset, both injectable), so they
// run on while the game is paused. The interval is taken in 64-bit whole milliseconds; a
// negative one (the clock set back between the presses) raises nothing.
//
// A leave cancels the pair, except the leave that ends a touch's release: on a phone every
// release ends with one, and the second tap must still pair with the first. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/ui/ListenerEvent.h"
#include "engine/ui/UIButton.h"

class DoubleClickButton : public engine::UIButton {
public:
    class DoubleClickedEvent : public engine::ListenerEvent<> {};

    void OnPointerPressed(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPointerReleased(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;
    void OnPointerLeft(const std::shared_ptr<engine::UIPointerEvent>& eventData) override;

    std::shared_ptr<DoubleClickedEvent> OnDoubleClick() const { return m_onDoubleClick; }
    void SetOnDoubleClick(std::shared_ptr<DoubleClickedEvent> e) { m_onDoubleClick = std::move(e); }

private:
    std::shared_ptr<DoubleClickedEvent> m_onDoubleClick = std::make_shared<DoubleClickedEvent>();
    std::optional<int64_t> m_firstTime;   // local wall-clock milliseconds; none = empty
    std::optional<int64_t> m_secondTime;
};
