/*
 * Describes JProxy to scripts, with every bridge helper bound as a static method under its C++
 * name.
 */
#include "common/CommonBindings.h"

#include "common/JProxy.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo JProxy_Wrap::GetRegisterInfo() {
    // The functions are bound directly, with no defaults or adapters, so their C++ signatures set
    // what a script passes. The handles that GetAJO and GetAJC return serve as the first argument
    // of the AJO and AJC calls respectively.
    return engine::BindingBuilder<JProxy>()
        .Constructor(engine::Overloads<JProxy()>())
        .StaticMethod("GetCurrentActivity", &JProxy::GetCurrentActivity)
        .StaticMethod("GetStartActivity", &JProxy::GetStartActivity)
        .StaticMethod("GetAJO", &JProxy::GetAJO)
        .StaticMethod("GetAJC", &JProxy::GetAJC)
        .StaticMethod("GetJavaClass", &JProxy::GetJavaClass)
        .StaticMethod("AJOCallInt", &JProxy::AJOCallInt)
        .StaticMethod("AJOCallString", &JProxy::AJOCallString)
        .StaticMethod("AJCCallStaticInt", &JProxy::AJCCallStaticInt)
        .StaticMethod("AJCCallStaticString", &JProxy::AJCCallStaticString)
        .StaticMethod("AJCCallInt", &JProxy::AJCCallInt)
        .StaticMethod("AJCCallString", &JProxy::AJCCallString)
        .StaticMethod("GeUtils", &JProxy::GeUtils)
        .StaticMethod("GeStaticUtils", &JProxy::GeStaticUtils)
        .StaticMethod("GetStatic", &JProxy::GetStatic)
        .StaticMethod("Get", &JProxy::Get)
        .Build();
}

}  // namespace StaticBindings
