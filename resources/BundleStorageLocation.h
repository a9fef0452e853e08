#pragma once
// Where a catalogue record's file is read from now. Held as a signed 32-bit integer: any value a
// catalogue line carries is kept and written back unchanged.
#include <cstdint>

namespace Rare {

enum class BundleStorageLocation : int32_t {
    NONE = 0,
    STREAMINGASSETS = 1,
    STORAGE = 2,
    CDN = 3,
};

}  // namespace Rare
