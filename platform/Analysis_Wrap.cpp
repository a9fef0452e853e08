/*
 * Describes Analysis to the script binding layer under the quoted names. cacheevent is not listed,
 * so this table lets scripts record events but not read them back.
 */
#include "engine/script/BindingBuilder.h"
#include "platform/Analysis.h"
#include "platform/PlatformBindings.h"

namespace StaticBindings {

engine::TypeBindingInfo Analysis_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<Analysis>()
        .Constructor(engine::Overloads<Analysis()>())
        .Method("Init", &Analysis::Init)
        .StaticMethod("GetMap", &Analysis::GetMap)
        .StaticMethod("SendEvent", &Analysis::SendEvent)
        .StaticMethod("SetUser", &Analysis::SetUser)
        .Build();
}

}  // namespace StaticBindings
