/*
 * Builds the one instance on first use and resets it in place.
 */
#include "engine/core/Runtime.h"

namespace engine {

Runtime& Runtime::Get() {
    static Runtime runtime;
    return runtime;
}

void Runtime::Reset() {
    clock.Reset();
    app = Application();
    screen = Screen();
    displays = Displays();
}

}  // namespace engine
