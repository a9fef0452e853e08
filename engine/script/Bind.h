#pragma once
// The usual registration of a bound type: its binding class's GetRegisterInfo becomes the lazy
// loader of T under the type's full script name. Table lines take its address:
// `{"EnterFrameTimer", &engine::Bind<EnterFrameTimer, EnterFrameTimer_Wrap>}`.
// A scene component class also leaves its component type record, so that scripts can add and
// find its components by type (`obj.GetComponent(native.engine.UIImage)`).
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/ComponentType.h"
#include "engine/script/ScriptEnv.h"

namespace engine {

template <class T, class Wrap>
void Bind(ScriptEnv& env, std::string_view fullName) {
    ScriptType type = TypeOf<T>(std::string(fullName));
    if constexpr (std::is_base_of_v<SceneComponent, T>) type.component = ComponentTypeOf<T>();
    env.AddLazyBindingLoader(type, &Wrap::GetRegisterInfo);
}

}  // namespace engine
