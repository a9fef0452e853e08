/*
 * Describes LevelHelper to scripts with its constructor and RequestLevel; the server address
 * functions are not bound here.
 */
#include "common/CommonBindings.h"

#include "common/LevelHelper.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo LevelHelper_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<LevelHelper>()
        .Constructor(engine::Overloads<LevelHelper()>())
        .Method("RequestLevel", &LevelHelper::RequestLevel)
        .Build();
}

}  // namespace StaticBindings
