/*
 * Hashes a byte range with OpenSSL's EVP interface and returns the digest as lower-case hex.
 */
#include "engine/text/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Exception.h"

namespace engine::text {

std::string Md5Hex(std::span<const uint8_t> bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // The null test must come first, as the later calls use the context; the first failing step
    // skips the rest and throws.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &len) != 1)
        throw InvalidOperationException("MD5 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(len * 2, '0');
    for (unsigned int i = 0; i < len; ++i) {
        // High nibble first: the byte 0xAF becomes "af".
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 15];
    }
    return out;
}

}  // namespace engine::text
