/*
 * Hashes text in two steps, encoding first and digest second.
 */
#include "common/EncryptUtil.h"

#include "engine/core/Exception.h"
#include "engine/text/Encoding.h"
#include "engine/text/Md5.h"

std::string EncryptUtil::GetMd5Hash(const std::optional<std::string>& s) {
    // An empty string passes and is hashed.
    if (!s) throw engine::ArgumentNullException("Value cannot be null. (Parameter 's')");
    return engine::text::Md5Hex(engine::text::Encode(*s, engine::text::Charset::Ascii));
}
