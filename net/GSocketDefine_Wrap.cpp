/*
 * Describes GSocketDefine to the script engine as a table of script names and C++ callables, which
 * GetRegisterInfo builds in one chain and returns. Calls and constants are bound straight to the
 * class, so scripts share its static key table and sequence number with native code. The key-table
 * loaders, size limits and raw-pointer helpers are left out, so scripts cannot reach them through
 * this table.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/GByteArray.h"
#include "net/GSocketDefine.h"

namespace StaticBindings {

engine::TypeBindingInfo GSocketDefine_Wrap::GetRegisterInfo() {
    using D = GSocketDefine;
    using engine::ByteArrayPtr;
    // CheckSum is overloaded, so the cast picks the ByteArrayPtr form; a bare &D::CheckSum would
    // be ambiguous. Constants get only a getter, while encrypt_key and netIdx also pass a setter.
    return engine::BindingBuilder<GSocketDefine>()
        .Constructor(engine::Overloads<GSocketDefine()>())
        .StaticMethod("Encode", &D::Encode)
        .StaticMethod("Decode", &D::Decode)
        .StaticMethod("CheckSum", static_cast<int (*)(int, const ByteArrayPtr&, int)>(&D::CheckSum))
        .StaticMethod("EncryptPak", &D::EncryptPak)
        .StaticMethod("DecryptPak", &D::DecryptPak)
        .StaticMethod("Compress2", &D::Compress2)
        .StaticMethod("Decompress2", &D::Decompress2)
        .StaticProperty("PING_INTERVAL", [] { return D::PING_INTERVAL; })
        .StaticProperty("SEND_BUFFER_SIZE", [] { return D::SEND_BUFFER_SIZE; })
        .StaticProperty("RECEIVE_BUFFER_SIZE", [] { return D::RECEIVE_BUFFER_SIZE; })
        .StaticProperty("MSG_HEAD_SIZE", [] { return D::MSG_HEAD_SIZE; })
        .StaticProperty("MSG_ID_POS", [] { return D::MSG_ID_POS; })
        .StaticProperty("MSG_CONTENT_COMPRESS_SIZE_POS", [] { return D::MSG_CONTENT_COMPRESS_SIZE_POS; })
        .StaticProperty("MSG_CONTENT_SIZE_POS", [] { return D::MSG_CONTENT_SIZE_POS; })
        .StaticProperty("MSG_INDEX_OFF_SETPOS", [] { return D::MSG_INDEX_OFF_SETPOS; })
        .StaticProperty("COMPRESS_THRESHOLD", [] { return D::COMPRESS_THRESHOLD; })
        .StaticProperty("MSG_HEAD_MAGIC", [] { return D::MSG_HEAD_MAGIC; })
        .StaticProperty("encrypt_key_len", [] { return D::encrypt_key_len; })
        .StaticProperty("encrypt_key", &D::GetEncryptKey, &D::SetEncryptKey)
        .StaticProperty("netIdx", &D::GetNetIdx, &D::SetNetIdx)
        .Build();
}

}  // namespace StaticBindings
