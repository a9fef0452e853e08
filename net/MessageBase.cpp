/*
 * Turns a message's payload into a scrambled packet and a received packet back into its payload,
 * both within the one byte stream the message holds. Encode puts id and sequence number before the
 * payload, sums them in the clear, then writes header and body, deflating the payload first when
 * it is above the threshold. Decode unscrambles what follows the header, inflates it if the header
 * gives a size, and leaves the result as the stream's content. Both replace what the stream held,
 * so a second Encode would wrap the finished packet as if it were payload.
 */
#include "net/MessageBase.h"

#include <cstring>

#include "engine/core/Exception.h"
#include "engine/text/Deflate.h"
#include "engine/text/Format.h"
#include "net/GByteArray.h"
#include "net/GSocketDefine.h"

MessageBase::MessageBase() : _byteArray(std::make_shared<GByteArray>()) {}

// Throws when the stream is gone, after Dispose or a null SetByteArray, so Encode, Decode and a
// second Dispose stop here instead of dereferencing null.
GByteArray& MessageBase::Stream() const {
    if (!_byteArray) throw engine::NullReferenceException();
    return *_byteArray;
}

std::string MessageBase::ToString() const {
    return engine::text::Format("[MessageBase: _messageID={0}, _messageType={1}, _messageLength={2}, _compressedLength={3}]",
                                {_messageID, _messageType, _messageLength, _compressedLength});
}

void MessageBase::Dispose() {
    _messageID = 0;
    _messageType.reset();
    _messageLength = 0;
    _compressedLength = 0;
    // Disposes the stream object itself, so anyone else sharing it is left with a disposed stream.
    Stream().Dispose();
    _byteArray.reset();
}

int MessageBase::CheckSum(int seed, const engine::ByteArrayPtr& data, int len) { return GSocketDefine::CheckSum(seed, data, len); }
// Encode and Decode ignore the returned array and go on with data, so they rely on the codec
// changing the bytes in place.
engine::ByteArrayPtr MessageBase::EncryptPak(const engine::ByteArrayPtr& data, int len) { return GSocketDefine::EncryptPak(data, len); }
engine::ByteArrayPtr MessageBase::DecryptPak(const engine::ByteArrayPtr& data, int len) { return GSocketDefine::DecryptPak(data, len); }

void MessageBase::Encode() {
    auto& s = Stream();
    s.SetPosition(0);
    const int n = s.GetLength();
    // id, sequence number and payload, always big-endian
    auto temp = engine::ByteArray::Make(4 + static_cast<size_t>(n));
    const auto id = static_cast<uint16_t>(_messageID);
    const auto seq = static_cast<uint16_t>(GSocketDefine::GetNetIdx());
    uint8_t* t = temp->Data();
    // Id 258 goes out as 01 02 and id -1 as FF FF; a sequence number of 65537 is cut to 16 bits
    // and sent as 1.
    t[0] = static_cast<uint8_t>(id >> 8);
    t[1] = static_cast<uint8_t>(id);
    t[2] = static_cast<uint8_t>(seq >> 8);
    t[3] = static_cast<uint8_t>(seq);
    if (n) std::memcpy(t + 4, s.Content().data(), static_cast<size_t>(n));
    const uint8_t seed = GSocketDefine::NextSeed();
    // Must come before EncryptPak, as the sum covers the plain id, sequence number and undeflated
    // payload. Only its low byte is sent.
    const int checksum = CheckSum(seed, temp, n + 4);

    if (n > GSocketDefine::GetCompressThreshold()) {
        auto z = engine::ByteArray::Make(engine::text::DeflateRaw(std::span(t + 4, static_cast<size_t>(n))));
        auto idseq = engine::ByteArray::Make(std::vector<uint8_t>(t, t + 4));
        EncryptPak(idseq, 4);
        EncryptPak(z, static_cast<int>(z->Length()));
        s.Clear();
        s.WriteShort(GSocketDefine::MSG_HEAD_MAGIC);
        s.WriteInt(static_cast<int>(z->Length()));
        s.WriteByte(seed);
        s.WriteByte(static_cast<uint8_t>(checksum));
        s.WriteInt(n);
        s.WriteBytes(idseq, 0, 4);
        s.WriteBytes(z, 0, static_cast<int>(z->Length()));
    } else {
        EncryptPak(temp, n + 4);
        s.Clear();
        s.WriteShort(GSocketDefine::MSG_HEAD_MAGIC);
        // The length leaves out the 4 id and sequence bytes, which end the 16-byte header (2 + 4 +
        // 1 + 1 + 4 + 4). A payload of 10 bytes gives a packet of 26.
        s.WriteInt(n);
        s.WriteByte(seed);
        s.WriteByte(static_cast<uint8_t>(checksum));
        // Zero tells Decode that the body is not deflated.
        s.WriteInt(0);
        s.WriteBytes(temp, 0, n + 4);
    }
    s.SetPosition(0);
}

void MessageBase::Decode() {
    auto& s = Stream();
    const int saved = s.GetPosition();
    s.SetPosition(GSocketDefine::MSG_CONTENT_COMPRESS_SIZE_POS);
    s.ReadInt();
    s.SetPosition(GSocketDefine::MSG_CONTENT_SIZE_POS);
    const int size = s.ReadInt();
    s.SetPosition(GSocketDefine::MSG_ID_POS);
    _messageID = s.ReadShort();

    auto content = s.Content();
    // A copy, so unscrambling leaves the stream's packet as it was. A packet with nothing after
    // the header gives an empty body.
    auto body = engine::ByteArray::Make(content.size() > size_t(GSocketDefine::MSG_HEAD_SIZE)
                                            ? std::vector<uint8_t>(content.begin() + GSocketDefine::MSG_HEAD_SIZE, content.end())
                                            : std::vector<uint8_t>());
    std::vector<uint8_t> result;
    try {
        DecryptPak(body, static_cast<int>(body->Length()));
        if (size == 0) {
            result = body->Vector();
        } else {
            // Both checks precede the allocation: a negative size would turn into a huge size_t,
            // and the limit caps what a header can make us allocate.
            if (size < 0) throw engine::ArgumentOutOfRangeException("The inflated size " + std::to_string(size) + " is negative.");
            if (size > GSocketDefine::GetMaxInflatedSize())
                throw engine::InvalidDataException("The inflated size " + std::to_string(size) + " exceeds the limit of " +
                                                   std::to_string(GSocketDefine::GetMaxInflatedSize()) + " bytes.");
            // Exactly size bytes: longer data is cut, shorter data is followed by zeros.
            result.assign(static_cast<size_t>(size), 0);
            engine::text::InflateRawInto(body->Span(), result);
        }
        // Asked before Clear, while a failure can still leave the packet in the stream.
        if (auto* ms = s.MemoryStreamPtr()) ms->CheckCanHold(result.size());
    } catch (...) {
        // The content is still the whole packet here, but _messageID already holds the id just
        // read.
        s.SetPosition(saved);
        throw;
    }
    s.Clear();
    s.WriteBytes(result);
    s.SetPosition(0);
}
