/*
 * Describes AbstractCommand to scripts by member name. Scripts get no constructor, as the class is
 * abstract; they reach the callbacks and the delay as plain fields.
 */
#include "common/CommonBindings.h"

#include "common/AbstractCommand.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo AbstractCommand_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<AbstractCommand>()
        .NoConstructor()
        .Method("Execute", &AbstractCommand::Execute)
        .Field("OnCommandComplete", &AbstractCommand::OnCommandComplete)
        .Field("OnCommandError", &AbstractCommand::OnCommandError)
        .Field("delayInvokeComplete", &AbstractCommand::delayInvokeComplete)
        .Build();
}

}  // namespace StaticBindings
