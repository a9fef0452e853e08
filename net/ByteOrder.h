#pragma once
// A number's bytes in big- or little-endian order, and back (the same swap both ways).
#include <bit>
#include <cstdint>

template <class U>
constexpr U InByteOrder(U bits, bool big) {
    if constexpr (sizeof(U) > 1) {
        if (big != (std::endian::native == std::endian::big)) {
            if constexpr (sizeof(U) == 2) return __builtin_bswap16(bits);
            else if constexpr (sizeof(U) == 4) return __builtin_bswap32(bits);
            else return __builtin_bswap64(bits);
        }
    }
    return bits;
}
