/*
 * Describes CorvidaSDK to the script binding layer. The quoted names are what scripts call, so
 * renaming a C++ method need not change them. LogTypeOf, its constants and the callback field are
 * not listed; scripts set callbacks through the two setter methods.
 */
#include "engine/script/BindingBuilder.h"
#include "platform/CorvidaSDK.h"
#include "platform/PlatformBindings.h"

namespace StaticBindings {

engine::TypeBindingInfo CorvidaSDK_Wrap::GetRegisterInfo() {
    using C = CorvidaSDK;
    return engine::BindingBuilder<CorvidaSDK>()
        .Constructor(engine::Overloads<CorvidaSDK()>())
        .Method("Init", &C::Init)
        .Method("Clear", &C::Clear)
        .Method("SetExceptionBack", &C::SetExceptionBack)
        .Method("SetCorvidaSdkDelegate", &C::SetCorvidaSdkDelegate)
        .Method("ShowDebugBtn", &C::ShowDebugBtn)
        .Method("GetCountry", &C::GetCountry)
        .Method("GetAdjustBack", &C::GetAdjustBack)
        .Method("GetResVersion", &C::GetResVersion)
        .Method("IsDebug", &C::IsDebug)
        .Method("WriteFile", &C::WriteFile)
        .Build();
}

}  // namespace StaticBindings
