#pragma once
// Re-reads a text's bytes under another encoding. Characters the first encoding lacks become
// '?'; bytes the second cannot read become U+FFFD.
#include <string>

#include "engine/core/Object.h"

class StringUtils : public engine::Object {
public:
    static std::string GBK2UTF8(const std::string& str);  // GBK bytes read as UTF-8
    static std::string UTF82GBK(const std::string& str);  // UTF-8 bytes read as GBK
    static std::string I2UTF8(const std::string& str);    // ISO-8859-1 bytes read as UTF-8
    static std::string UTF82I(const std::string& str);    // UTF-8 bytes read as ISO-8859-1
};
