/*
 * Describes IMessageBase to the script engine as a type without a constructor. MessageID gets a
 * getter alone, while ByteArray gets a getter and a setter.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/GByteArray.h"
#include "net/IMessageBase.h"

namespace StaticBindings {

engine::TypeBindingInfo IMessageBase_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<IMessageBase>()
        .NoConstructor()
        .Property("MessageID", &IMessageBase::GetMessageID)
        .Property("ByteArray", &IMessageBase::GetByteArray, &IMessageBase::SetByteArray)
        .Build();
}

}  // namespace StaticBindings
