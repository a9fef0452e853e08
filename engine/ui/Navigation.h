#pragma once
// How keyboard and controller navigation moves between selectables.
#include <memory>

namespace engine {

class UISelectable;

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    std::shared_ptr<UISelectable> selectOnUp;
    std::shared_ptr<UISelectable> selectOnDown;
    std::shared_ptr<UISelectable> selectOnLeft;
    std::shared_ptr<UISelectable> selectOnRight;
};

}  // namespace engine
