#include "hud/HudBindings.h"

#include "engine/script/Bind.h"

namespace StaticBindings {

engine::BindingTable HudBindings() {
    return {};
}

}  // namespace StaticBindings
