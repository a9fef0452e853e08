#pragma once
// Kinds of script values as bits; a parameter's mask is the set of kinds it accepts.
#include <cstdint>

namespace engine {

struct ScriptValueKind {
    enum : int32_t {
        Invalid = 0,
        NullOrUndefined = 1,
        BigInt = 2,
        Number = 4,
        String = 8,
        Boolean = 16,
        NativeObject = 32,
        JsObject = 64,
        Array = 128,
        Function = 256,
        Date = 512,
        ArrayBuffer = 1024,
        Any = 2047,
        Unknown = 2048,
    };
};

}  // namespace engine
