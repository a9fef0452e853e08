/*
 * Copies the stored bytes into a string without validating them, checking the length before
 * looking for the mark.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

std::string TextAsset::text() const {
    size_t skip = bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF ? 3 : 0;
    return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
}

}  // namespace engine
