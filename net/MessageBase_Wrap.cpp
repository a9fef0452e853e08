/*
 * Describes MessageBase to the script engine: its default constructor, its methods, and the id and
 * stream as properties that go through the getters and setters.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/GByteArray.h"
#include "net/MessageBase.h"

namespace StaticBindings {

engine::TypeBindingInfo MessageBase_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<MessageBase>()
        .Constructor(engine::Overloads<MessageBase()>())
        .Method("ToString", &MessageBase::ToString)
        .Method("Dispose", &MessageBase::Dispose)
        .Method("Encode", &MessageBase::Encode)
        .Method("Decode", &MessageBase::Decode)
        .Method("EncryptPak", &MessageBase::EncryptPak)
        .Method("DecryptPak", &MessageBase::DecryptPak)
        .Property("MessageID", &MessageBase::GetMessageID, &MessageBase::SetMessageID)
        .Property("ByteArray", &MessageBase::GetByteArray, &MessageBase::SetByteArray)
        .Build();
}

}  // namespace StaticBindings
