// Component lookups by bound type from scripts, with two types of the test's own: a component
// class without a default constructor and a subclass of a bound class that has no binding.
#include <gtest/gtest.h>

#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Bind.h"
#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIImage.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "tests/support/ScriptHarness.h"

namespace {

using namespace engine;

struct NeedsArgument : SceneComponent {
    explicit NeedsArgument(int32_t v) : value(v) {}
    int32_t value;
};
struct NeedsArgument_Wrap {
    static TypeBindingInfo GetRegisterInfo() { return BindingBuilder<NeedsArgument>().Base<SceneComponent>().NoConstructor().Build(); }
};

// A UIImage subclass with no binding: scripts see it as the type they asked for.
struct PlainImage : UIImage {};

struct Fixtures : Object {};

void Register(ScriptEnv& env) {
    StaticBindings::AutoStaticCodeRegister::Register(env);
    Bind<NeedsArgument, NeedsArgument_Wrap>(env, "qmtest.NeedsArgument");
    env.AddLazyBindingLoader(TypeOf<Fixtures>("qmtest.Lookups"), [] {
        return BindingBuilder<Fixtures>()
            .StaticMethod("WithUnboundImage", [] {
                auto o = SceneObject::Create("unbound");
                o->AddComponent<PlainImage>();
                return o;
            })
            .Build();
    });
}

TEST(ScriptComponentLookups, AddGetAllAndInChildrenByBoundType) {
    Player::Get().Reset();
    qmtest::ExpectScriptPasses("engine/components.js", &Register);
    Player::Get().Reset();
}

}  // namespace
