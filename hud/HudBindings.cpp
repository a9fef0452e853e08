#include "hud/HudBindings.h"

#include "engine/script/Bind.h"
#include "hud/TexturePackerManager.h"

namespace StaticBindings {

engine::BindingTable HudBindings() {
    using engine::Bind;
    static constexpr engine::BindingEntry table[] = {
        {"TexturePackerManager", &Bind<TexturePackerManager, TexturePackerManager_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
