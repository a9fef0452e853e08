#pragma once
// The packet format of the game protocol and the operations that build and take apart one
// packet: a 16-byte header (magic, body length, seed, checksum, size, id, sequence number), a
// byte scrambler keyed by a 30-byte table, and raw DEFLATE for bodies above the threshold.
//
// The key table is the game server's and is a setting, never part of the code: the runner
// loads it from a file (LoadKeyTable) or sets it (SetKeyTable). Until then every operation
// that needs a key fails with InvalidOperationException rather than scrambling with zeros.
//
// Main thread only: Encode and Decode share static state, and the sequence number and key
// table are plain statics.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ByteArray.h"
#include "engine/core/Object.h"

class GByteArray;

class GSocketDefine : public engine::Object {
public:
    static constexpr int PING_INTERVAL = 3000;
    static constexpr int SEND_BUFFER_SIZE = 262144;
    static constexpr int RECEIVE_BUFFER_SIZE = 262144;
    static constexpr int MSG_HEAD_SIZE = 16;
    static constexpr int MSG_ID_POS = 12;
    static constexpr int MSG_CONTENT_COMPRESS_SIZE_POS = 2;
    static constexpr int MSG_CONTENT_SIZE_POS = 8;
    static constexpr int MSG_INDEX_OFF_SETPOS = 4;
    static constexpr int COMPRESS_THRESHOLD = 1280000000;
    static constexpr int16_t MSG_HEAD_MAGIC = 21242;
    static constexpr int encrypt_key_len = 30;

    // encrypt_key: the key table scripts read and may replace; none until a table is set.
    static engine::ByteArrayPtr GetEncryptKey();
    static void SetEncryptKey(engine::ByteArrayPtr key);
    // netIdx: the sequence number Encode writes (its low 16 bits); 1 at start.
    static int GetNetIdx();
    static void SetNetIdx(int value);

    static void Encode(int16_t msgId, const std::shared_ptr<GByteArray>& msg);
    static void Decode(const std::shared_ptr<GByteArray>& msg);
    static int CheckSum(int seed, const engine::ByteArrayPtr& data, int len);
    static engine::ByteArrayPtr EncryptPak(const engine::ByteArrayPtr& data, int len);
    static engine::ByteArrayPtr DecryptPak(const engine::ByteArrayPtr& data, int len);
    static engine::ByteArrayPtr Compress2(const engine::ByteArrayPtr& inputBytes);
    static engine::ByteArrayPtr Decompress2(const engine::ByteArrayPtr& inputBytes, int size);

    // Settings.
    static void SetKeyTable(const std::array<uint8_t, encrypt_key_len>& table);
    // A text file of 30 byte values, decimal or 0x-hexadecimal, separated by white space or
    // commas; '#' starts a comment. Errors never show the values.
    static void LoadKeyTable(const std::string& path);
    // Largest body an inflation may produce; past it the packet fails to decode. 4 MiB by default.
    static int GetMaxInflatedSize();
    static void SetMaxInflatedSize(int bytes);
    // Tests lower the threshold to reach the compressed path with small bodies.
    static void SetCompressThresholdForTesting(int64_t bytes);
    // Bodies longer than this go out compressed: COMPRESS_THRESHOLD unless a test lowered it.
    static int64_t GetCompressThreshold();

    // The checksum and scramblers over raw bytes, for native callers; key is the table in use.
    static int CheckSum(int seed, const uint8_t* data, int len, const engine::ByteArray& key);
    static void Scramble(uint8_t* data, int size, int len, const engine::ByteArray& key, bool encrypt);
    // The table in use; fails when none is set.
    static engine::ByteArrayPtr RequireKey();
    // A seed from 0 to 254.
    static uint8_t NextSeed();
};
