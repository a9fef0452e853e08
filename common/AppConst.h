#pragma once
// The application's two constants. The data folder below the persistent data path is the
// lower-cased AppName.
#include <string_view>

#include "engine/core/Object.h"

namespace DOVoruruvod {

class AppConst : public engine::Object {
public:
    static constexpr std::string_view AppName = "Quillmoor";
    static constexpr std::string_view AssetDir = "StreamingAssets";
};

}  // namespace DOVoruruvod
