/*
 * Turns address text into asio's normalised spelling and family flag, so malformed text raises
 * FormatException and never yields a value.
 */
#include "engine/tcp/IpAddress.h"

#include <asio/ip/address.hpp>

#include "engine/core/Exception.h"

namespace engine {

IpAddress IpAddress::Parse(const std::string& text) {
    std::error_code ec;
    auto address = asio::ip::make_address(text, ec);
    if (ec) throw FormatException("An invalid IP address was specified.");
    return {address.to_string(), address.is_v6()};
}

}  // namespace engine
