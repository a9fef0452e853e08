#pragma once
// The usual registration of a bound type: its binding class's GetRegisterInfo becomes the lazy
// loader of T under the type's full script name. Table lines take its address:
// `{"EnterFrameTimer", &engine::Bind<EnterFrameTimer, EnterFrameTimer_Wrap>}`.
#include <string>
#include <string_view>

#include "engine/script/ScriptEnv.h"

namespace engine {

template <class T, class Wrap>
void Bind(ScriptEnv& env, std::string_view fullName) {
    env.AddLazyBindingLoader(TypeOf<T>(std::string(fullName)), &Wrap::GetRegisterInfo);
}

}  // namespace engine
