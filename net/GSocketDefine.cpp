#include "net/GSocketDefine.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <random>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/text/Deflate.h"
#include "net/GByteArray.h"
#include "net/ResidueParity.h"

namespace {

struct CodecState {
    engine::ByteArrayPtr key;  // none until the runner or a test sets the table
    int netIdx = 1;
    int64_t compressThreshold = GSocketDefine::COMPRESS_THRESHOLD;
    std::atomic<int> maxInflated{4 * 1024 * 1024};
    std::mt19937 rng{std::random_device{}()};
};

CodecState& State() {
    static CodecState state;
    return state;
}

[[noreturn]] void IndexError() { throw engine::IndexOutOfRangeException(); }

// C#-style remainder of a wrapped 32-bit sum: negative sums give negative indices.
int KeyIndex(int64_t sum) { return static_cast<int32_t>(static_cast<uint32_t>(sum)) % GSocketDefine::encrypt_key_len; }

template <class U>
void Put(uint8_t* p, U bits, bool big) {
    for (size_t i = 0; i < sizeof(U); ++i) {
        size_t shift = big ? 8 * (sizeof(U) - 1 - i) : 8 * i;
        p[i] = static_cast<uint8_t>(bits >> shift);
    }
}

// The checksum over several pieces that together are len bytes.
int CheckSumPieces(int seed, int len, std::initializer_list<std::span<const uint8_t>> pieces, const engine::ByteArray& key) {
    if (len < 1) return 0;
    const int64_t base = int64_t(seed) + len;
    const size_t keyLen = GSocketDefine::encrypt_key_len;
    if (base >= 0 && base + 255 <= INT32_MAX && key.Length() >= keyLen) {
        uint32_t odd = 0;
        for (auto p : pieces) odd ^= ResidueParity30(p);
        uint8_t r = 0;
        size_t k = static_cast<size_t>(base) % keyLen;  // the key index of residue 0
        for (size_t j = 0; j < keyLen; ++j, k = k + 1 == keyLen ? 0 : k + 1)
            if (odd >> j & 1) r ^= key[k];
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

std::vector<uint8_t> Inflate(std::span<const uint8_t> input, int size) {
    if (size < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'size')");
    if (size == 0) return {};
    size_t chunk = std::min<size_t>(static_cast<size_t>(size), 64 * 1024);
    return engine::text::InflateRaw(input, static_cast<size_t>(GSocketDefine::GetMaxInflatedSize()), chunk);
}

}  // namespace

engine::ByteArrayPtr GSocketDefine::GetEncryptKey() { return State().key; }
void GSocketDefine::SetEncryptKey(engine::ByteArrayPtr key) { State().key = std::move(key); }
int GSocketDefine::GetNetIdx() { return State().netIdx; }
void GSocketDefine::SetNetIdx(int value) { State().netIdx = value; }

void GSocketDefine::SetKeyTable(const std::array<uint8_t, encrypt_key_len>& table) {
    State().key = engine::ByteArray::Make(std::vector<uint8_t>(table.begin(), table.end()));
}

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
        if (token.empty()) fail("unexpected character at offset " + std::to_string(start));
        int base = token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X') ? 16 : 10;
        std::string digits = base == 16 ? token.substr(2) : token;
        char* end = nullptr;
        long v = std::strtol(digits.c_str(), &end, base);
        if (*end != '\0' || v < 0 || v > 255) fail("entry " + std::to_string(count + 1) + " is not a byte value");
        if (count == table.size()) fail("more than " + std::to_string(encrypt_key_len) + " entries");
        table[count++] = static_cast<uint8_t>(v);
    }
    if (count != table.size()) fail("expected " + std::to_string(encrypt_key_len) + " entries, found " + std::to_string(count));
    SetKeyTable(table);
}

int GSocketDefine::GetMaxInflatedSize() { return State().maxInflated.load(std::memory_order_relaxed); }

void GSocketDefine::SetMaxInflatedSize(int bytes) {
    if (bytes < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'bytes')");
    State().maxInflated.store(bytes, std::memory_order_relaxed);
}

void GSocketDefine::SetCompressThresholdForTesting(int64_t bytes) { State().compressThreshold = bytes; }
int64_t GSocketDefine::GetCompressThreshold() { return State().compressThreshold; }

engine::ByteArrayPtr GSocketDefine::RequireKey() {
    auto key = State().key;
    if (!key) throw engine::InvalidOperationException("The packet key table is not set: the runner loads it from the key table file.");
    return key;
}

uint8_t GSocketDefine::NextSeed() { return static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 254)(State().rng)); }

int GSocketDefine::CheckSum(int seed, const uint8_t* data, int len, const engine::ByteArray& key) {
    return CheckSumPieces(seed, len, {std::span(data, len < 1 ? 0 : static_cast<size_t>(len))}, key);
}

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
        uint8_t a = data[i], b = data[n - 1 - i];
        data[i] = b ^ key[front(i)];
        data[n - 1 - i] = a ^ key[back(i)];
    }
    if (odd) data[h] ^= key[KeyIndex(n + h)];
}

int GSocketDefine::CheckSum(int seed, const engine::ByteArrayPtr& data, int len) {
    if (!data) throw engine::NullReferenceException();
    if (len < 1) return 0;
    if (static_cast<size_t>(len) > data->Length()) IndexError();
    return CheckSum(seed, data->Data(), len, *RequireKey());
}

engine::ByteArrayPtr GSocketDefine::EncryptPak(const engine::ByteArrayPtr& data, int len) {
    if (!data) throw engine::NullReferenceException();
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

engine::ByteArrayPtr GSocketDefine::Decompress2(const engine::ByteArrayPtr& inputBytes, int size) {
    if (!inputBytes) throw engine::NullReferenceException();
    return engine::ByteArray::Make(Inflate(inputBytes->Span(), size));
}

void GSocketDefine::Encode(int16_t msgId, const std::shared_ptr<GByteArray>& msg) {
    if (!msg) throw engine::NullReferenceException();
    MemoryStream* ms = msg->MemoryStreamPtr();
    if (!ms) throw engine::ObjectDisposedException("Cannot access a disposed object. Object name: 'GByteArray'.");
    auto key = RequireKey();
    std::span<const uint8_t> body = ms->Content();
    const int n = static_cast<int>(body.size());
    const uint16_t seq = static_cast<uint16_t>(State().netIdx);
    uint8_t idseq[4];
    Put(idseq, static_cast<uint16_t>(msgId), true);  // always big-endian
    Put(idseq + 2, seq, true);
    const uint8_t seed = NextSeed();
    const uint8_t c = static_cast<uint8_t>(CheckSumPieces(seed, 4 + n, {idseq, body}, *key));
    const bool big = msg->endian.IsBig();

    if (n > GetCompressThreshold()) {
        auto z = engine::text::DeflateRaw(body);
        Scramble(idseq, 4, 4, *key, true);
        Scramble(z.data(), static_cast<int>(z.size()), static_cast<int>(z.size()), *key, true);
        msg->Clear();
        msg->WriteShort(MSG_HEAD_MAGIC);
        msg->WriteInt(static_cast<int>(z.size()));
        msg->WriteByte(seed);
        msg->WriteByte(c);
        msg->WriteInt(n);
        msg->WriteBytes(idseq);
        msg->WriteBytes(z);
        msg->SetPosition(0);
        return;
    }
    uint8_t head[MSG_HEAD_SIZE];
    Put(head, static_cast<uint16_t>(MSG_HEAD_MAGIC), big);
    Put(head + 2, static_cast<uint32_t>(n), big);
    head[6] = seed;
    head[7] = c;
    Put(head + 8, static_cast<uint32_t>(n), big);
    std::memcpy(head + MSG_ID_POS, idseq, 4);
    ms->ReplaceFront(0, head, sizeof head);
}

void GSocketDefine::Decode(const std::shared_ptr<GByteArray>& msg) {
    if (!msg) throw engine::NullReferenceException();
    int saved = msg->GetPosition();
    msg->SetPosition(MSG_CONTENT_COMPRESS_SIZE_POS);
    msg->ReadInt();
    msg->SetPosition(MSG_ID_POS);
    msg->ReadShort();
    msg->SetPosition(MSG_CONTENT_SIZE_POS);
    const int size = msg->ReadInt();
    MemoryStream* ms = msg->MemoryStreamPtr();
    std::span<const uint8_t> all = ms->Content();
    std::span<const uint8_t> body = all.size() > size_t(MSG_HEAD_SIZE) ? all.subspan(MSG_HEAD_SIZE) : std::span<const uint8_t>{};
    if (size == 0) {
        ms->ReplaceFront(std::min(all.size(), size_t(MSG_HEAD_SIZE)), nullptr, 0);
        return;
    }
    std::vector<uint8_t> inflated;
    try {
        inflated = Inflate(body, size);
        ms->CheckCanHold(inflated.size());
    } catch (...) {
        msg->SetPosition(saved);  // the packet stays as it was
        throw;
    }
    ms->SetLength(0);
    ms->WriteAsBytes(inflated.data(), inflated.size());
    ms->SetPosition(0);
}
