/*
 * Copies bytes between script buffers and native memory, so neither side keeps a pointer into the
 * other's storage. MakeArrayBuffer builds on MakeUint8Array and returns the buffer beneath the new
 * view.
 */
#include "engine/script/ScriptTraits.h"

namespace engine::convert {

std::vector<uint8_t> BytesOf(JSContextRef ctx, JSValueRef v) {
    if (!JSValueIsObject(ctx, v)) return {};
    JSObjectRef o = AsObject(v);
    JSTypedArrayType t = JSValueGetTypedArrayType(ctx, v, nullptr);
    if (t == kJSTypedArrayTypeNone) return {};
    const uint8_t* p = nullptr;
    size_t n = 0;
    if (t == kJSTypedArrayTypeArrayBuffer) {
        p = static_cast<const uint8_t*>(JSObjectGetArrayBufferBytesPtr(ctx, o, nullptr));
        n = JSObjectGetArrayBufferByteLength(ctx, o, nullptr);
    } else {
        // The bytes pointer is the buffer's start, not the view's.
        p = static_cast<const uint8_t*>(JSObjectGetTypedArrayBytesPtr(ctx, o, nullptr));
        // For new Uint8Array(buf, 4, 8) the pointer moves 4 bytes and n is 8, so only the view's
        // part is copied.
        if (p) p += JSObjectGetTypedArrayByteOffset(ctx, o, nullptr);
        n = JSObjectGetTypedArrayByteLength(ctx, o, nullptr);
    }
    if (!p || n == 0) return {};
    return std::vector<uint8_t>(p, p + n);
}

JSValueRef MakeUint8Array(JSContextRef ctx, const uint8_t* data, size_t size) {
    JSObjectRef a = JSObjectMakeTypedArray(ctx, kJSTypedArrayTypeUint8Array, size, nullptr);
    // An empty vector's data() may be null, so memcpy is skipped for size 0.
    if (size) {
        auto* p = static_cast<uint8_t*>(JSObjectGetTypedArrayBytesPtr(ctx, a, nullptr));
        std::memcpy(p + JSObjectGetTypedArrayByteOffset(ctx, a, nullptr), data, size);
    }
    return a;
}

JSValueRef MakeArrayBuffer(JSContextRef ctx, const uint8_t* data, size_t size) {
    JSValueRef view = MakeUint8Array(ctx, data, size);
    return JSObjectGetTypedArrayBuffer(ctx, AsObject(view), nullptr);
}

}  // namespace engine::convert
