/*
 * Compresses and expands raw DEFLATE data held in memory through zlib. Compression is a single
 * call into a buffer of the worst-case size. Both inflating functions drive one Inflater, which
 * owns the zlib state and hands out output piece by piece; they differ in whether the output grows
 * up to a limit or fills a fixed span. A count of 0 from its Step tells them that the stream has
 * ended.
 */
#include "engine/text/Deflate.h"

#include <zlib.h>

#include <algorithm>
#include <string>

namespace engine::text {
namespace {

class Inflater {
public:
    explicit Inflater(std::span<const uint8_t> input) {
        // Negative window bits select raw data, without a zlib header or checksum.
        if (inflateInit2(&z_, -MAX_WBITS) != Z_OK) throw InvalidOperationException("zlib: inflateInit2 failed");
        z_.next_in = const_cast<Bytef*>(input.data());
        // zlib counts input in 32 bits, so larger input is fed in portions and left_ holds what
        // has not been offered yet.
        z_.avail_in = static_cast<uInt>(std::min<size_t>(input.size(), UINT32_MAX));
        left_ = input.size() - z_.avail_in;
    }
    ~Inflater() { inflateEnd(&z_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Fills up to n bytes at out; returns the count, 0 once the stream has ended.
    size_t Step(uint8_t* out, size_t n) {
        if (ended_ || n == 0) return 0;
        z_.next_out = out;
        z_.avail_out = static_cast<uInt>(std::min<size_t>(n, UINT32_MAX));
        size_t asked = z_.avail_out;
        // Goes on until the output is full or the stream ends, so a count below the request means
        // the end has been reached.
        while (z_.avail_out > 0) {
            // Only the count is renewed: zlib has already moved next_in to the start of the next
            // portion.
            if (z_.avail_in == 0 && left_ > 0) {
                z_.avail_in = static_cast<uInt>(std::min<size_t>(left_, UINT32_MAX));
                left_ -= z_.avail_in;
            }
            int rc = inflate(&z_, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                ended_ = true;
                break;
            }
            // No progress with no input left means the final block never came. Empty input ends
            // here too.
            if (rc == Z_BUF_ERROR && z_.avail_in == 0 && left_ == 0)
                throw InvalidDataException("Unexpected end of compressed data.");
            if (rc != Z_OK && rc != Z_BUF_ERROR)
                throw InvalidDataException(std::string("Found invalid data while decoding: ") + (z_.msg ? z_.msg : "bad stream"));
        }
        return asked - z_.avail_out;
    }

private:
    z_stream z_{};
    size_t left_ = 0;
    bool ended_ = false;
};

}  // namespace

std::vector<uint8_t> DeflateRaw(std::span<const uint8_t> input, int level) {
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw InvalidOperationException("zlib: deflateInit2 failed");
    // deflateBound covers the worst case for this state, so it is asked after the init, and one
    // Z_FINISH call can complete the stream.
    std::vector<uint8_t> out(deflateBound(&z, input.size()));
    z.next_in = const_cast<Bytef*>(input.data());
    z.avail_in = static_cast<uInt>(input.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    size_t produced = out.size() - z.avail_out;
    // The state is freed before rc is tested, so the throwing path releases it as well.
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw InvalidOperationException("zlib: deflate did not finish");
    out.resize(produced);
    return out;
}

std::vector<uint8_t> InflateRaw(std::span<const uint8_t> input, size_t maxOutput, size_t chunk) {
    if (chunk == 0) throw ArgumentOutOfRangeException("chunk must be positive");
    Inflater inf(input);
    std::vector<uint8_t> out;
    for (;;) {
        size_t used = out.size();
        // One byte past the limit tells a stream that ends exactly at it from a longer one.
        size_t room = maxOutput - used;
        // With a limit of 100 and a chunk of 64, the steps ask for 64 and then 37. A stream of
        // exactly 100 bytes yields 36 and then 0; one of 101 fills all 37 and is rejected. The
        // check after each step keeps `used` within the limit, so the subtraction above cannot
        // wrap.
        size_t want = room >= chunk ? chunk : room + 1;
        out.resize(used + want);
        size_t got = inf.Step(out.data() + used, want);
        out.resize(used + got);
        if (out.size() > maxOutput)
            throw InvalidDataException("Inflated data exceeds the limit of " + std::to_string(maxOutput) + " bytes.");
        if (got == 0) break;
    }
    return out;
}

size_t InflateRawInto(std::span<const uint8_t> input, std::span<uint8_t> out) {
    Inflater inf(input);
    size_t total = 0;
    // An empty `out` returns 0 without looking at the input, so even truncated data raises nothing
    // then.
    while (total < out.size()) {
        size_t got = inf.Step(out.data() + total, out.size() - total);
        if (got == 0) break;
        total += got;
    }
    return total;
}

}  // namespace engine::text
