#pragma once
// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::text {

std::string Md5Hex(std::span<const uint8_t> bytes);
inline std::string Md5Hex(std::string_view bytes) {
    return Md5Hex(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace engine::text
