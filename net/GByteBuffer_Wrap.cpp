/*
 * Describes the fixed-size buffer to the script engine and returns the finished table. Position
 * alone has a setter, which caps the value at Length; the other properties are given a getter
 * only. Buffer hands out the pointer to the buffer's own array, not a copy.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/GByteArray.h"
#include "net/GByteBuffer.h"
#include "net/Stream.h"

namespace StaticBindings {

engine::TypeBindingInfo GByteBuffer_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<GByteBuffer>()
        .Constructor(engine::Overloads<GByteBuffer(int)>())
        .Method("WriteFromStream", &GByteBuffer::WriteFromStream)
        .Method("ReadToByteArray", &GByteBuffer::ReadToByteArray)
        .Method("Clear", &GByteBuffer::Clear)
        .Method("Dispose", &GByteBuffer::Dispose)
        .Property("Length", &GByteBuffer::GetLength)
        .Property("Position", &GByteBuffer::GetPosition, &GByteBuffer::SetPosition)
        .Property("BytesAvailable", &GByteBuffer::GetBytesAvailable)
        .Property("Buffer", &GByteBuffer::GetBuffer)
        .Build();
}

}  // namespace StaticBindings
