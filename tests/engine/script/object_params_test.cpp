// Object parameters: which script values each kind of object parameter takes, through the kind
// tests of an overloaded member and through the conversion of a single-signature one.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/EngineObject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/BindingBuilder.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "tests/support/ScriptHarness.h"

namespace {

using engine::BindingBuilder;

// An object outside the EngineObject tree: the Engine and Component members refuse it, while Own
// takes it.
struct Plain : engine::Object {};
// Not derived from engine::Object, so a parameter of this type can be met only through an object's
// other base.
struct Marker {
    virtual ~Marker() = default;
};
// Reaches Marker through its second base, which is why Interface accepts it while Own, asking for
// a Plain, does not.
struct Marked : engine::Object, Marker {};

struct Probe : engine::Object {};

// Tells the test what arrived after conversion: "got" for an object, "null" for an empty pointer.
// A value that was let through but could not be converted therefore shows up as "null", not as an
// error.
template <class P>
std::string Name(const P& p) {
    return p ? "got" : "null";
}

// The one-argument lambdas report what they received. The two-argument ones exist only to make the
// name overloaded and are not called by the rows below. Names ending in 1 have a single signature,
// so the same values reach conversion without a kind test.
engine::TypeBindingInfo ProbeBinding() {
    using engine::EngineObject;
    using engine::SceneComponent;
    using engine::Vector3;
    using Obj = std::shared_ptr<EngineObject>;
    using Comp = std::shared_ptr<SceneComponent>;
    using PlainPtr = std::shared_ptr<Plain>;
    using MarkerPtr = std::shared_ptr<Marker>;
    // Checked: each name has a second signature of another count, so the kinds are tested.
    return BindingBuilder<Probe>()
        .StaticMethod("Engine", [](Obj o) { return Name(o); })
        .StaticMethod("Engine", [](Obj, Obj) { return std::string(); })
        .StaticMethod("Component", [](Comp o) { return Name(o); })
        .StaticMethod("Component", [](Comp, Comp) { return std::string(); })
        .StaticMethod("Own", [](PlainPtr o) { return Name(o); })
        .StaticMethod("Own", [](PlainPtr, PlainPtr) { return std::string(); })
        .StaticMethod("Interface", [](MarkerPtr o) { return Name(o); })
        .StaticMethod("Interface", [](MarkerPtr, MarkerPtr) { return std::string(); })
        .StaticMethod("Struct", [](Vector3 v) { return std::to_string(static_cast<int>(v.x)); })
        .StaticMethod("Struct", [](Vector3, Vector3) { return std::string(); })
        .StaticMethod("Engine1", [](Obj o) { return Name(o); })
        .StaticMethod("Own1", [](PlainPtr o) { return Name(o); })
        .StaticMethod("Struct1", [](Vector3 v) { return std::to_string(static_cast<int>(v.x)); })
        .StaticMethod("NewPlain", [] { return std::make_shared<Plain>(); })
        .StaticMethod("NewMarked", [] { return std::make_shared<Marked>(); })
        .Build();
}

// Passed to the harness as its setup step: the engine's own bindings, then Probe and Plain through
// lazy loaders. Plain's binding has no members, as scripts only pass its instances around.
void Register(engine::ScriptEnv& env) {
    StaticBindings::AutoStaticCodeRegister::Register(env);
    env.AddLazyBindingLoader(engine::TypeOf<Probe>("Test.Probe"), &ProbeBinding);
    env.AddLazyBindingLoader(engine::TypeOf<Plain>("Test.Plain"), [] { return BindingBuilder<Plain>().Build(); });
}

TEST(ObjectParameters, EachKindTakesOnlyItsObjects) {
    qmtest::ScriptHarness h(qmtest::DefaultScriptRoot(), &Register);
    // Declared with var at the top level so that the later Eval calls still see P and values. The
    // keys of values are the words listed in kinds.
    h.Run("var N = require('native'); var P = N.Test.Probe; var go = new N.engine.SceneObject('o');"
          "var values = { null: null, undefined: undefined, scene: go, transform: go.transform, own: P.NewPlain(),"
          " marked: P.NewMarked(), stream: new N.GByteArray(), vector: new N.engine.Vector3(7, 0, 0), plain: {},"
          " number: 3, text: 'go', fn: () => 1 };");
    // The order matters: the word at index i selects both the script value and the expected result
    // at index i of every row.
    const char* kinds = "null undefined scene transform own marked stream vector plain number text fn";
    const char* invalid = "invalid";
    struct Row {
        const char* member;
        std::vector<std::string> results;  // in the order of `kinds`
    };
    // Null and undefined count as "no object" for the pointer kinds, but a structure cannot be
    // absent, so Struct refuses both. Component takes the transform and refuses the scene object,
    // which is an engine object but no component. Struct answers "7" from the x of Vector3(7, 0,
    // 0).
    const std::vector<Row> rows = {
        {"Engine", {"null", "null", "got", "got", invalid, invalid, invalid, invalid, invalid, invalid, invalid, invalid}},
        {"Component", {"null", "null", invalid, "got", invalid, invalid, invalid, invalid, invalid, invalid, invalid, invalid}},
        {"Own", {"null", "null", invalid, invalid, "got", invalid, invalid, invalid, invalid, invalid, invalid, invalid}},
        {"Interface", {"null", "null", invalid, invalid, invalid, "got", invalid, invalid, invalid, invalid, invalid, invalid}},
        {"Struct", {invalid, invalid, invalid, invalid, invalid, invalid, invalid, "7", invalid, invalid, invalid, invalid}},
        // Without kind tests the member is called whatever the script passed.
        {"Engine1", {"null", "null", "got", "got", "null", "null", "null", "null", "null", "null", "null", "null"}},
        {"Own1", {"null", "null", "null", "null", "got", "null", "null", "null", "null", "null", "null", "null"}},
    };
    std::vector<std::string> names;
    // The stream still tests true after the last word, so one more pass runs. Its extraction
    // fails, and the inner check keeps an empty name out of the list.
    for (std::istringstream in(kinds); in;) {
        std::string w;
        if (in >> w) names.push_back(w);
    }
    for (const auto& row : rows) {
        // A row of the wrong length would make results[i] below read out of range.
        ASSERT_EQ(row.results.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            // Each call runs in its own function and turns an exception into text: the
            // dispatcher's refusal becomes "invalid", and other messages are cut before their
            // stack. For example, P.Engine(values['plain']) gives "invalid", while
            // P.Engine1(values['plain']) gives "null".
            std::string code = std::string("(() => { try { return P.") + row.member + "(values['" + names[i] +
                               "']); } catch (e) { return e.message.startsWith('invalid arguments to ') ? 'invalid' :"
                               " e.message.split(',stack:')[0]; } })()";
            EXPECT_EQ(h.Eval(code), row.results[i]) << row.member << "(" << names[i] << ")";
        }
    }
    // A structure given where none is allowed fails inside the native member too.
    EXPECT_EQ(h.Eval("(() => { try { return P.Struct1(null); } catch (e) { return e.message.split(',stack:')[0]; } })()"),
              "native exception:Object reference not set to an instance of an object.");
}

// Null and undefined are both null here, and live engine objects are not. A bound object of
// another type and a plain script object are refused, not reported as null. Each refused call has
// its own try, so the first exception does not hide the second result.
TEST(ObjectParameters, IsNullTakesEngineObjectsAndNone) {
    qmtest::ScriptHarness h;
    EXPECT_EQ(h.Eval("(() => { const N = require('native'); const C = N.ComponentExtensions; const go = new N.engine.SceneObject('x');"
                     " const r = [C.IsNull(null), C.IsNull(undefined), C.IsNull(go), C.IsNull(go.transform)];"
                     " try { C.IsNull(new N.GByteArray()); r.push('returned'); } catch (e) { r.push(e.message); }"
                     " try { C.IsNull({}); r.push('returned'); } catch (e) { r.push(e.message); }"
                     " return r.join(','); })()"),
              "true,true,false,false,invalid arguments to IsNull,invalid arguments to IsNull");
}

}  // namespace
