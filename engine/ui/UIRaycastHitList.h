#pragma once
// A list of UI hits that scripts hold by reference and hand to a raycaster to fill.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

class UIRaycastHitList : public Object {
public:
    std::vector<UIRaycastHit> items;
};

}  // namespace engine
