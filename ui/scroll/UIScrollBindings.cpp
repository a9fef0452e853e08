#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/Bind.h"

namespace StaticBindings {

engine::BindingTable UIScrollBindings() {
    return {};
}

}  // namespace StaticBindings
