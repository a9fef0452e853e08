#pragma once
// The table that tells a script environment which binding serves which native type. Register
// runs once while an environment is created: the engine's types first, then the system's own
// types in their fixed order (BindingOrder.h), each as a lazy loader, so no record is built
// before a script touches its type.
//
// Adding a binding: write the type's X_Wrap, then add one line `{"X", &Bind<X, StaticBindings::X_Wrap>}`
// to the own-type table in AutoStaticCodeRegister.cpp (any line order; registration follows
// BindingOrder), and the folder's target to this folder's CMakeLists.txt DEPS if missing.
namespace engine {
class ScriptEnv;
}

namespace StaticBindings {

class AutoStaticCodeRegister {
public:
    static void Register(engine::ScriptEnv& env);
};

}  // namespace StaticBindings
