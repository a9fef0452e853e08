#pragma once
// An IP address, version 4 or 6, parsed from its text form.
#include <string>

namespace engine {

struct IpAddress {
    std::string text;  // the normalised text form
    bool v6 = false;

    // Throws FormatException for a text that is no IP address.
    static IpAddress Parse(const std::string& text);
};

}  // namespace engine
