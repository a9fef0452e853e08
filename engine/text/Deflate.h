#pragma once
// Raw DEFLATE (RFC 1951, no zlib or gzip wrapper). Inflation always runs under a caller-given
// output limit, so a small input can never expand without bound.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Exception.h"

namespace engine {
QM_DECLARE_EXCEPTION(InvalidDataException, IOException, "Found invalid data while decoding.")
}

namespace engine::text {

// One complete stream, final block included. level: zlib's 0..9, -1 for its default.
std::vector<uint8_t> DeflateRaw(std::span<const uint8_t> input, int level = -1);

// Inflates a whole stream, producing at most `chunk` bytes per step. Invalid or truncated data,
// or output beyond maxOutput bytes, raise InvalidDataException. Bytes after the final block are
// ignored.
std::vector<uint8_t> InflateRaw(std::span<const uint8_t> input, size_t maxOutput, size_t chunk = 64 * 1024);

// Inflates into out until it is full or the stream ends and returns the bytes written; the rest
// of a stream that does not fit is not read. Invalid or truncated data raise InvalidDataException.
size_t InflateRawInto(std::span<const uint8_t> input, std::span<uint8_t> out);

}  // namespace engine::text
