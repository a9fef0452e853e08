/*
 * Builds the description through which scripts construct, fill, run and inspect a
 * CompositeCommand. One builder chain ties script names to member pointers and ends in Build,
 * which yields the returned info.
 */
#include "common/CommonBindings.h"

#include "common/CompositeCommand.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo CompositeCommand_Wrap::GetRegisterInfo() {
    // Construction takes a mode, with no default supplied. Mode alone pairs a getter with a
    // setter; the other properties pass a getter only. The Field entries point at the data members
    // themselves, so they do not go through those getters.
    return engine::BindingBuilder<CompositeCommand>()
        .Base<AbstractCommand>()
        .Constructor(engine::Overloads<CompositeCommand(CompositeCommandMode)>())
        .Method("AddCommand", &CompositeCommand::AddCommand)
        .Method("Execute", &CompositeCommand::Execute)
        .Method("ClearAllCommand", &CompositeCommand::ClearAllCommand)
        .Property("Mode", &CompositeCommand::GetMode, &CompositeCommand::SetMode)
        .Property("IsPlaying", &CompositeCommand::GetIsPlaying)
        .Property("TotalCount", &CompositeCommand::GetTotalCount)
        .Property("LeftCount", &CompositeCommand::GetLeftCount)
        .Property("ExecutedCount", &CompositeCommand::GetExecutedCount)
        .Property("CurrentCommand", &CompositeCommand::GetCurrentCommand)
        .Field("OnCommandItemComplete", &CompositeCommand::OnCommandItemComplete)
        .Field("_isPlaying", &CompositeCommand::_isPlaying)
        .Field("_totalCount", &CompositeCommand::_totalCount)
        .Build();
}

}  // namespace StaticBindings
