/*
 * Describes IServerInfoVO to the script engine, with no constructor and name as its one property.
 */
#include "net/NetBindings.h"

#include "engine/script/BindingBuilder.h"
#include "net/IServerInfoVO.h"

namespace StaticBindings {

engine::TypeBindingInfo IServerInfoVO_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<IServerInfoVO>().NoConstructor().Property("name", &IServerInfoVO::name).Build();
}

}  // namespace StaticBindings
