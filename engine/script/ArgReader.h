#pragma once
// One argument position of a member callback: its kind (worked out once), the kind and
// native-type test, and the holder access of reference and out parameters.
#include <JavaScriptCore/JavaScript.h>

#include "engine/script/ObjectTable.h"
#include "engine/script/ScriptValueKind.h"
#include "engine/script/TypeBindingInfo.h"

namespace engine {

// True when the native behind a box can be given as a parameter's native type.
using NativeTypeTest = bool (*)(const NativeBox&);

int32_t KindOf(JSContextRef ctx, JSValueRef v);

class ArgReader {
public:
    ArgReader(CallInfo& ci, size_t position) : ci_(ci), value_(position < ci.argc ? ci.argv[position] : nullptr) {}
    ArgReader(CallInfo& ci, JSValueRef value) : ci_(ci), value_(value) {}

    bool Present() const { return value_ != nullptr; }
    // The argument; undefined when the script passed fewer.
    JSValueRef Value() const { return value_ ? value_ : JSValueMakeUndefined(ci_.ctx); }
    int32_t Kind() {
        if (kind_ < 0) kind_ = value_ ? KindOf(ci_.ctx, value_) : ScriptValueKind::NullOrUndefined;
        return kind_;
    }
    NativeBox* Box() { return Kind() == ScriptValueKind::NativeObject ? ObjectTable::ReceiverOf(value_) : nullptr; }

    // The kind is in the mask and a native object's type passes `type`. A holder object is
    // judged by the value it holds for a by-reference parameter and always passes an out test.
    bool Accepts(int32_t mask, NativeTypeTest type, bool byRef = false, bool out = false);
    static bool AcceptsRest(CallInfo& ci, int32_t mask, NativeTypeTest type, size_t first);

    // The value a holder object holds (its "value" property); the argument itself otherwise.
    JSValueRef HeldValue();
    // Stores into the holder; nothing when the script passed no holder object.
    void WriteBack(JSValueRef v);

    CallInfo& Call() { return ci_; }

private:
    CallInfo& ci_;
    JSValueRef value_;
    int32_t kind_ = -1;
};

}  // namespace engine
