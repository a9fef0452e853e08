/*
 * Turns message bodies into packets and received packets back into bodies, in place in the
 * caller's stream. Encode puts a header with sizes, seed, checksum, id and sequence number before
 * the body, and deflates and scrambles bodies above a threshold. Decode looks only at the size
 * field: zero means a plain body, any other value one to inflate. Key table, sequence number,
 * threshold and seed generator live in one shared CodecState, so the key must be set before the
 * first Encode.
 */
#include "net/GSocketDefine.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <random>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/scene/ResetSlot.h"
#include "engine/text/Deflate.h"
#include "net/ByteOrder.h"
#include "net/GByteArray.h"
#include "net/KeyedXor.h"
#include "net/MemoryStream.h"

namespace {

// splitmix64, then Lemire's multiply-shift onto 0..254; 2^32 mod 255 is 1, so only a low word
// of 0 is rejected to keep the draw exactly uniform.
uint8_t DrawSeed(uint64_t& state) {
    for (;;) {
        // The top 32 bits of z are scaled by 255 and the high word is the draw: 0x80000000 gives
        // 127, 0xFFFFFFFF gives 254. As 255 is odd, the low word is 0 only when those top bits are
        // all 0.
        uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        uint64_t m = (z >> 32) * 255;
        if (static_cast<uint32_t>(m) != 0) return static_cast<uint8_t>(m >> 32);
    }
}

// The settings and counters that the codec calls share. Only maxInflated is atomic; the other
// fields have no protection against use from several threads at once.
struct CodecState {
    engine::ByteArrayPtr key;  // none until the runner or a test sets the table
    // Encode stamps this number but does not advance it; GNetManager::Send does that after each
    // packet, going from 9999 back to 1.
    int netIdx = 1;
    int64_t compressThreshold = GSocketDefine::COMPRESS_THRESHOLD;
    std::atomic<int> maxInflated{4 * 1024 * 1024};
    // Must stay declared before nextSeed: members are initialised in declaration order, and the
    // first draw reads this state.
    uint64_t seedState = uint64_t(std::random_device{}()) << 32 | std::random_device{}();
    // Drawn one packet ahead, so that a packet's checksum need not wait for its draw.
    uint8_t nextSeed = DrawSeed(seedState);

    uint8_t Seed() {
        uint8_t seed = nextSeed;
        nextSeed = DrawSeed(seedState);
        return seed;
    }
};

CodecState& State() {
    static engine::ResetSlot<CodecState> state;
    return *state;
}

[[noreturn]] void IndexError() { throw engine::IndexOutOfRangeException(); }

// The truncating remainder of a wrapped 32-bit sum: negative sums give negative indices.
int KeyIndex(int64_t sum) { return static_cast<int32_t>(static_cast<uint32_t>(sum)) % GSocketDefine::encrypt_key_len; }

// Goes through memcpy because a header field may lie at an address not aligned for U; Get does the
// same for reading.
template <class U>
void Put(uint8_t* p, U bits, bool big) {
    bits = InByteOrder(bits, big);
    std::memcpy(p, &bits, sizeof(U));
}

template <class U>
U Get(const uint8_t* p, bool big) {
    U bits;
    std::memcpy(&bits, p, sizeof(U));
    return InByteOrder(bits, big);
}

[[noreturn, gnu::cold]] void NoKey() {
    throw engine::InvalidOperationException("The packet key table is not set: the runner loads it from the key table file.");
}

// Refuses to work without a table instead of leaving data unscrambled. The reference points into
// the array held by the state, so it must not be kept across a change of key.
const engine::ByteArray& KeyInUse(const CodecState& state = State()) {
    if (!state.key) NoKey();
    return *state.key;
}

// With a sum of seed and length from 0 up that cannot wrap and a whole table, the checksum is a
// table lookup per byte (KeyedXor); otherwise it indexes byte by byte.
bool KeyedSumApplies(int64_t base, const engine::ByteArray& key) {
    return base >= 0 && base + 255 <= INT32_MAX && key.Length() >= size_t(GSocketDefine::encrypt_key_len);
}

// Reduces the base to a table index first: with 30 entries, seed 100 and length 55 start at 155 %
// 30 = 5.
KeyedXor KeyedSum(int64_t base, const engine::ByteArray& key) {
    return KeyedXor(key.Data(), static_cast<uint32_t>(base) % GSocketDefine::encrypt_key_len);  // base fits, see above
}

[[noreturn, gnu::cold]] void NoStream(bool disposed) {
    if (disposed) throw engine::ObjectDisposedException("Cannot access a disposed object. Object name: 'GByteArray'.");
    throw engine::NullReferenceException();
}

// Tells a null message from a disposed one, which get different exceptions. The reference holds
// only while the message lives and GetMemoryStream is not called on it.
MemoryStream& StreamOf(const std::shared_ptr<GByteArray>& msg) {
    MemoryStream* ms = msg ? msg->MemoryStreamPtr() : nullptr;
    if (!ms) NoStream(msg != nullptr);
    return *ms;
}

// The checksum over several pieces that together are len bytes.
int CheckSumPieces(int seed, int len, std::initializer_list<std::span<const uint8_t>> pieces, const engine::ByteArray& key) {
    if (len < 1) return 0;
    // The base uses the total length, so the result does not depend on how the bytes are split
    // into pieces. With seed 5, 30 key entries and the two bytes 1 and 40, the base is 7, the
    // indices are 8 and 47 % 30 = 17, and the result is key[8] ^ key[17].
    const int64_t base = int64_t(seed) + len;
    if (KeyedSumApplies(base, key)) {
        const KeyedXor sum = KeyedSum(base, key);
        uint8_t r = 0;
        for (auto p : pieces) r ^= sum.Of(p);
        return r;
    }
    // A negative sum or a short table: index byte by byte, failing where the index does.
    uint8_t r = 0;
    for (auto p : pieces)
        for (uint8_t b : p) {
            int k = KeyIndex(base + b);
            if (k < 0 || static_cast<size_t>(k) >= key.Length()) IndexError();
            r ^= key[k];
        }
    return r;
}

// The size from the header does not bound the output: it is tested for negative and zero, then
// only sets the chunk, at most 65536. The limit passed on is the configured maximum.
std::vector<uint8_t> Inflate(std::span<const uint8_t> input, int size) {
    if (size < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'size')");
    if (size == 0) return {};
    size_t chunk = std::min<size_t>(static_cast<size_t>(size), 64 * 1024);
    return engine::text::InflateRaw(input, static_cast<size_t>(GSocketDefine::GetMaxInflatedSize()), chunk);
}

}  // namespace

engine::ByteArrayPtr GSocketDefine::GetEncryptKey() { return State().key; }
// Keeps the given array itself, whatever its length, and accepts null; this is why the users of
// the key check for a missing or short table.
void GSocketDefine::SetEncryptKey(engine::ByteArrayPtr key) { State().key = std::move(key); }
int GSocketDefine::GetNetIdx() { return State().netIdx; }
void GSocketDefine::SetNetIdx(int value) { State().netIdx = value; }

void GSocketDefine::SetKeyTable(const std::array<uint8_t, encrypt_key_len>& table) {
    State().key = engine::ByteArray::Make(std::vector<uint8_t>(table.begin(), table.end()));
}

// Reads decimal or 0x-prefixed byte values separated by commas or white space, with # starting a
// comment up to the line's end. The table is installed only after the whole text has passed, so a
// failure keeps the key in use.
void GSocketDefine::LoadKeyTable(const std::string& path) {
    std::string text = engine::files::ReadText(path);
    std::array<uint8_t, encrypt_key_len> table{};
    size_t count = 0, i = 0;
    auto fail = [&](const std::string& why) { throw engine::FormatException("key table " + path + ": " + why); };
    while (i < text.size()) {
        char c = text[i];
        if (c == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
            continue;
        }
        if (c == ',' || c == ' ' || (c >= '\t' && c <= '\r')) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
        std::string token = text.substr(start, i - start);
        // Any other character yields an empty token; without this failure the loop would stay at
        // the same offset for ever.
        if (token.empty()) fail("unexpected character at offset " + std::to_string(start));
        // A bare "0x" is too short to count as hexadecimal; it is parsed as decimal, stops at the
        // x and is refused below.
        int base = token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X') ? 16 : 10;
        std::string digits = base == 16 ? token.substr(2) : token;
        char* end = nullptr;
        long v = std::strtol(digits.c_str(), &end, base);
        // "0x1F" gives 31, while "256" is out of range and "12ab" leaves unread characters; both
        // of these fail.
        if (*end != '\0' || v < 0 || v > 255) fail("entry " + std::to_string(count + 1) + " is not a byte value");
        // Tested before the store, so that one entry too many cannot write past the array.
        if (count == table.size()) fail("more than " + std::to_string(encrypt_key_len) + " entries");
        table[count++] = static_cast<uint8_t>(v);
    }
    if (count != table.size()) fail("expected " + std::to_string(encrypt_key_len) + " entries, found " + std::to_string(count));
    SetKeyTable(table);
}

// Relaxed order is enough, since the limit is a lone number that publishes no other data.
int GSocketDefine::GetMaxInflatedSize() { return State().maxInflated.load(std::memory_order_relaxed); }

void GSocketDefine::SetMaxInflatedSize(int bytes) {
    if (bytes < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'bytes')");
    State().maxInflated.store(bytes, std::memory_order_relaxed);
}

void GSocketDefine::SetCompressThresholdForTesting(int64_t bytes) { State().compressThreshold = bytes; }
int64_t GSocketDefine::GetCompressThreshold() { return State().compressThreshold; }

engine::ByteArrayPtr GSocketDefine::RequireKey() {
    // Called only for its exception when no table is set.
    KeyInUse();
    return State().key;
}

// Draws from the same sequence as Encode, so a call here changes the seed the next packet gets.
uint8_t GSocketDefine::NextSeed() { return State().Seed(); }

int GSocketDefine::CheckSum(int seed, const uint8_t* data, int len, const engine::ByteArray& key) {
    // A length below 1 becomes an empty span, as a negative one would turn into a huge size.
    return CheckSumPieces(seed, len, {std::span(data, len < 1 ? 0 : static_cast<size_t>(len))}, key);
}

// Swaps the bytes from both ends inwards and XORs each with a key entry. When encrypting, the byte
// that lands at index j takes key entry len + j, modulo the table size: for 3 bytes, the new byte
// 0 is old byte 2 ^ key[3], byte 1 is itself ^ key[4], and byte 2 is old byte 0 ^ key[5].
// Decrypting exchanges the front and back indices, so the same swap restores the input, provided
// that len is the same.
void GSocketDefine::Scramble(uint8_t* data, int size, int len, const engine::ByteArray& key, bool encrypt) {
    if (len > size) IndexError();
    int h = len / 2;
    bool odd = len % 2 != 0;
    if (len < 0) {
        if (odd) IndexError();  // the middle byte would lie before the array
        return;
    }
    int64_t n = len;
    auto front = [&](int64_t i) { return KeyIndex(encrypt ? n + i : 2 * n - 1 - i); };
    auto back = [&](int64_t i) { return KeyIndex(encrypt ? 2 * n - 1 - i : n + i); };
    if (key.Length() < static_cast<size_t>(encrypt_key_len)) {
        // A short table fails before any byte changes; indices repeat every 30 steps.
        for (int64_t i = 0; i < std::min<int64_t>(h, encrypt_key_len); ++i)
            if (static_cast<size_t>(front(i)) >= key.Length() || static_cast<size_t>(back(i)) >= key.Length()) IndexError();
        if (odd && static_cast<size_t>(KeyIndex(n + h)) >= key.Length()) IndexError();
    }
    for (int64_t i = 0; i < h; ++i) {
        // Both bytes are read before either is written, since each result comes from the opposite
        // end.
        uint8_t a = data[i], b = data[n - 1 - i];
        data[i] = b ^ key[front(i)];
        data[n - 1 - i] = a ^ key[back(i)];
    }
    // The middle byte has no partner and uses the same entry in both directions.
    if (odd) data[h] ^= key[KeyIndex(n + h)];
}

int GSocketDefine::CheckSum(int seed, const engine::ByteArrayPtr& data, int len) {
    if (!data) throw engine::NullReferenceException();
    // An empty range gives 0 before the key is asked for, so it works with no table set.
    if (len < 1) return 0;
    if (static_cast<size_t>(len) > data->Length()) IndexError();
    return CheckSum(seed, data->Data(), len, *RequireKey());
}

engine::ByteArrayPtr GSocketDefine::EncryptPak(const engine::ByteArrayPtr& data, int len) {
    if (!data) throw engine::NullReferenceException();
    // Zero and negative even lengths return the array untouched and need no key; a negative odd
    // length still goes in, to fail there. The work is done in place, and the caller gets its own
    // array back.
    if (len > 0 || len % 2 != 0) Scramble(data->Data(), static_cast<int>(data->Length()), len, *RequireKey(), true);
    return data;
}

engine::ByteArrayPtr GSocketDefine::DecryptPak(const engine::ByteArrayPtr& data, int len) {
    if (!data) throw engine::NullReferenceException();
    if (len > 0 || len % 2 != 0) Scramble(data->Data(), static_cast<int>(data->Length()), len, *RequireKey(), false);
    return data;
}

engine::ByteArrayPtr GSocketDefine::Compress2(const engine::ByteArrayPtr& inputBytes) {
    if (!inputBytes) throw engine::NullReferenceException();
    return engine::ByteArray::Make(engine::text::DeflateRaw(inputBytes->Span()));
}

// Returns a new array. A size of 0 gives an empty one without looking at the input.
engine::ByteArrayPtr GSocketDefine::Decompress2(const engine::ByteArrayPtr& inputBytes, int size) {
    if (!inputBytes) throw engine::NullReferenceException();
    return engine::ByteArray::Make(Inflate(inputBytes->Span(), size));
}

void GSocketDefine::Encode(int16_t msgId, const std::shared_ptr<GByteArray>& msg) {
    MemoryStream& ms = StreamOf(msg);
    CodecState& state = State();
    // Comes before the seed is drawn and the stream is touched, so a missing table leaves both as
    // they were.
    const engine::ByteArray& key = KeyInUse(state);
    std::span<const uint8_t> body = ms.Content();
    const int n = static_cast<int>(body.size());
    const uint16_t seq = static_cast<uint16_t>(state.netIdx);
    uint8_t idseq[4];
    Put(idseq, static_cast<uint16_t>(msgId), true);  // always big-endian
    Put(idseq + 2, seq, true);
    const uint8_t seed = state.Seed();
    const bool big = msg->endian.IsBig();

    // A body of exactly the threshold size is still sent plain.
    if (n > state.compressThreshold) {
        // Covers the id, sequence number and body in their plain form, hence 4 + n bytes, and so
        // must be taken before the scrambling below.
        const uint8_t c = static_cast<uint8_t>(CheckSumPieces(seed, 4 + n, {idseq, body}, key));
        auto z = engine::text::DeflateRaw(body);
        // The four id and sequence bytes and the compressed body are scrambled as two separate
        // runs, each with its own length in the key index; undoing them takes the same split.
        Scramble(idseq, 4, 4, key, true);
        Scramble(z.data(), static_cast<int>(z.size()), static_cast<int>(z.size()), key, true);
        // Not earlier: body is a view into this stream, and the checksum and the compression had
        // to read it first.
        msg->Clear();
        msg->WriteShort(MSG_HEAD_MAGIC);
        // The compressed size goes in here, at offset 2, and the original size n at offset 8,
        // after the seed and checksum bytes.
        msg->WriteInt(static_cast<int>(z.size()));
        msg->WriteByte(seed);
        msg->WriteByte(c);
        msg->WriteInt(n);
        msg->WriteBytes(idseq);
        msg->WriteBytes(z);
        msg->SetPosition(0);
        return;
    }
    // The header goes in front of the body, into spare bytes or by moving the body up; on the
    // usual path the checksum reads the body once, on its way if it moves.
    uint8_t c;
    uint8_t* p;
    // The same sum CheckSumPieces forms from the seed and a length of 4 + n, so both branches give
    // the same checksum.
    const int64_t base = int64_t(seed) + 4 + n;
    if (KeyedSumApplies(base, key)) {
        const KeyedXor sum = KeyedSum(base, key);
        // The four id and sequence bytes are not in the stream yet, so they enter the checksum
        // here; the callback adds the body to it.
        c = sum[idseq[0]] ^ sum[idseq[1]] ^ sum[idseq[2]] ^ sum[idseq[3]];
        p = ms.InsertFront(MSG_HEAD_SIZE, [&](const uint8_t* src, uint8_t* dst, size_t len) {
            c ^= dst == src ? sum.Of({src, len}) : sum.CopyUp(src, dst, len);
        });
    } else {
        // Taken before InsertFront, which may move the bytes that body points at.
        c = static_cast<uint8_t>(CheckSumPieces(seed, 4 + n, {idseq, body}, key));
        p = ms.InsertFront(MSG_HEAD_SIZE, [](const uint8_t* src, uint8_t* dst, size_t len) {
            // Source and target can overlap when the body moves up by just the header's size,
            // which memcpy does not allow.
            if (dst != src) std::memmove(dst, src, len);
        });
    }
    Put(p, static_cast<uint16_t>(MSG_HEAD_MAGIC), big);
    // Without compression both size fields hold n, and the id, sequence number and body stay
    // unscrambled.
    Put(p + MSG_CONTENT_COMPRESS_SIZE_POS, static_cast<uint32_t>(n), big);
    p[6] = seed;
    p[7] = c;
    Put(p + MSG_CONTENT_SIZE_POS, static_cast<uint32_t>(n), big);
    // Copied as raw bytes because idseq is already big-endian, whatever the order of the stream.
    std::memcpy(p + MSG_ID_POS, idseq, 4);
}

// Replaces the packet by its body. The header goes too, so the message id has to be read before
// this call, as GNetManager::Dispatch does.
void GSocketDefine::Decode(const std::shared_ptr<GByteArray>& msg) {
    MemoryStream& ms = StreamOf(msg);
    std::span<const uint8_t> all = ms.Content();
    // Of the header only the size field matters: read in the stream's byte order, a byte past
    // the end as 0xFF, as the stream's number reads give it.
    uint8_t field[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    const uint8_t* at = field;
    if (all.size() >= size_t(MSG_CONTENT_SIZE_POS + 4)) at = all.data() + MSG_CONTENT_SIZE_POS;
    else
        for (size_t k = MSG_CONTENT_SIZE_POS; k < all.size(); ++k) field[k - MSG_CONTENT_SIZE_POS] = all[k];
    // A packet that ends before this field reads as four 0xFF bytes, which is -1, and Inflate
    // refuses it.
    const int size = static_cast<int32_t>(Get<uint32_t>(at, msg->endian.IsBig()));
    std::span<const uint8_t> body = all.size() > size_t(MSG_HEAD_SIZE) ? all.subspan(MSG_HEAD_SIZE) : std::span<const uint8_t>{};
    if (size == 0) {
        ms.DropFront(MSG_HEAD_SIZE);
        return;
    }
    // A failure leaves the packet and its position as they were.
    std::vector<uint8_t> inflated = Inflate(body, size);
    // Checked while the packet is still whole, because SetLength(0) discards it. The output sits
    // in its own vector, as the input was a view into this same stream.
    ms.CheckCanHold(inflated.size());
    ms.SetLength(0);
    ms.WriteAsBytes(inflated.data(), inflated.size());
    ms.SetPosition(0);
}
