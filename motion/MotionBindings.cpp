#include "motion/MotionBindings.h"

#include "engine/script/Bind.h"

namespace StaticBindings {

engine::BindingTable MotionBindings() {
    return {};
}

}  // namespace StaticBindings
