#pragma once
// MD5 of a text's ASCII bytes: every character from U+0080 up counts as '?'.
#include <optional>
#include <string>

#include "engine/core/Object.h"

class EncryptUtil : public engine::Object {
public:
    // 32 lower-case hex digits; none raises ArgumentNullException.
    static std::string GetMd5Hash(const std::optional<std::string>& s);
};
