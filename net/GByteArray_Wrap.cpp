/*
 * Describes the byte stream class to the script engine: a single builder chain collects its
 * constructors, methods and properties under the names scripts use and returns the finished table.
 * Most entries point straight at a member function, so a script call runs the same code as a
 * native one. Small lambdas stand in where the native signature does not suit a script, as for the
 * array copy and the byte order text. The native-only helpers, such as the span form of WriteBytes
 * and MemoryStreamPtr, are not registered.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/GByteArray.h"

namespace StaticBindings {

// Builds a new table on each call and keeps nothing between calls; the aliases only shorten the
// overload casts below.
engine::TypeBindingInfo GByteArray_Wrap::GetRegisterInfo() {
    using engine::ByteArrayPtr;
    using engine::Defaults;
    using Self = std::shared_ptr<GByteArray>;
    using Text = std::optional<std::string>;
    // The casts on ReadBytes and WriteBytes pick one overload each, since the bare name of an
    // overloaded member has no single address. Defaults{0} repeats the header's default length,
    // because a member pointer does not carry default arguments. The endian setter assigns through
    // EndianField, which also recomputes its big-endian flag; its getter returns a copy of the
    // text.
    return engine::BindingBuilder<GByteArray>()
        .Constructor(engine::Overloads<GByteArray(), GByteArray(std::shared_ptr<MemoryStream>)>())
        .Method("Clear", &GByteArray::Clear)
        .Method("Dispose", &GByteArray::Dispose)
        .Method("GetBuffer", &GByteArray::GetBuffer)
        // A fresh copy: a new native array, no storage shared.
        .Method("ToArray", [](GByteArray& s) { return engine::ByteArray::Make(s.ToArray()); })
        .Method("ReadBoolean", &GByteArray::ReadBoolean)
        .Method("ReadByte", &GByteArray::ReadByte)
        .Method("ReadShort", &GByteArray::ReadShort)
        .Method("ReadInt", &GByteArray::ReadInt)
        .Method("ReadFloat", &GByteArray::ReadFloat)
        .Method("ReadDouble", &GByteArray::ReadDouble)
        .Method("ReadLong", &GByteArray::ReadLong)
        .Method("ReadLongToString", &GByteArray::ReadLongToString)
        .Method("ReadUTF", &GByteArray::ReadUTF, Defaults{0})
        .Method("ReadString", &GByteArray::ReadString, Defaults{0})
        .Method("ReadBytes", static_cast<void (GByteArray::*)(const ByteArrayPtr&, int, int)>(&GByteArray::ReadBytes))
        .Method("ReadBytes", static_cast<void (GByteArray::*)(const Self&, int, int)>(&GByteArray::ReadBytes))
        .Method("WriteBoolean", &GByteArray::WriteBoolean)
        .Method("WriteByte", &GByteArray::WriteByte)
        .Method("WriteShort", &GByteArray::WriteShort)
        .Method("WriteInt", &GByteArray::WriteInt)
        .Method("WriteFloat", &GByteArray::WriteFloat)
        .Method("WriteDouble", &GByteArray::WriteDouble)
        .Method("WriteLong", &GByteArray::WriteLong)
        .Method("WriteUTF", &GByteArray::WriteUTF, Defaults{0})
        .Method("WriteString", &GByteArray::WriteString, Defaults{0})
        .Method("WriteBytes", static_cast<void (GByteArray::*)(const ByteArrayPtr&, int, int)>(&GByteArray::WriteBytes))
        .Method("WriteBytes", static_cast<void (GByteArray::*)(const Self&, int, int)>(&GByteArray::WriteBytes))
        .Method("WriteLuaBytes", &GByteArray::WriteLuaBytes)
        .Method("WriteStringToLong", &GByteArray::WriteStringToLong)
        .Property("Length", &GByteArray::GetLength)
        .Property("BytesAvailable", &GByteArray::GetBytesAvailable)
        .Property("Position", &GByteArray::GetPosition, &GByteArray::SetPosition)
        .Property("MemoryStream", &GByteArray::GetMemoryStream)
        .Property("endian", [](GByteArray& s) { return s.endian.Value(); }, [](GByteArray& s, Text v) { s.endian = std::move(v); })
        .StaticProperty("BIG_ENDIAN", [] { return std::string(GByteArray::BigEndian); })
        .StaticProperty("LITTLE_ENDIAN", [] { return std::string(GByteArray::LittleEndian); })
        .Build();
}

}  // namespace StaticBindings
