#pragma once
// Installs, once per environment, the script-side binder that puts the event dispatcher on a
// bound script object, and copies native arrays into script arrays. Main thread only.
#include <memory>

#include "engine/core/Object.h"
#include "engine/script/Delegate.h"
#include "engine/script/ScriptRefs.h"

class GJsComponent;

class TsHelper : public engine::Object {
public:
    using Binder = engine::Delegate<void(engine::ScriptObjectRef, std::shared_ptr<GJsComponent>)>;

    // The binder the installer script stores; none until it ran (cleared when an environment
    // is disposed, so that the next environment installs its own).
    inline static Binder autoByNativeBind;

    // Runs the installer when no binder is set, then binds `js` to `gJsComponent`.
    static void GetJsObjectAutoByNative(const engine::ScriptObjectRef& js, const std::shared_ptr<GJsComponent>& gJsComponent);
    // Calls setter(i, element) for every element of the array `o`, in order.
    static void NativeArray2TsArray(const engine::ScriptValueRef& o, const engine::ScriptFunctionRef& setter);

    // The installer text, exactly as the scripts' binder expects it.
    static const char* InstallerText();
};
