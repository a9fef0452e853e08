/*
 * Builds the script-facing description of TickRunner, so that scripts reach the same lists and
 * passes as native callers. Each string is the name registered for the member beside it.
 */
#include "kernel/KernelBindings.h"

#include "engine/script/BindingBuilder.h"
#include "kernel/tick/TickRunner.h"

namespace StaticBindings {

engine::TypeBindingInfo TickRunner_Wrap::GetRegisterInfo() {
    using engine::Defaults;
    // A member function pointer carries no default arguments, so the -1 of the C++ declarations is
    // repeated here; change both together.
    return engine::BindingBuilder<TickRunner>()
        .Constructor(engine::Overloads<TickRunner()>())
        .StaticMethod("GetInstance", &TickRunner::GetInstance)
        .Method("Init", &TickRunner::Init)
        .Method("AddTicker", &TickRunner::AddTicker, Defaults{-1})
        .Method("AddLateTicker", &TickRunner::AddLateTicker, Defaults{-1})
        .Method("HasTicker", &TickRunner::HasTicker)
        .Method("HasLateTicker", &TickRunner::HasLateTicker)
        .Method("RemoveTicker", &TickRunner::RemoveTicker)
        .Method("RemoveLateTicker", &TickRunner::RemoveLateTicker)
        .Method("Update", &TickRunner::Update)
        .Method("LateUpdate", &TickRunner::LateUpdate)
        .Build();
}

}  // namespace StaticBindings
