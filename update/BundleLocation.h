#pragma once
// Start-up bundle (Local) or on-demand bundle (OnLine); any other value counts as on-demand.
#include <cstdint>

namespace Rare {

enum class BundleLocation : int32_t {
    Local = 0,
    OnLine = 1,
};

}  // namespace Rare
