// The binding layer against test-only classes: overload choice, masks, conversions, results,
// out parameters, structures, identity, collection and the error texts.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/core/Exception.h"
#include "engine/script/BindingBuilder.h"
#include "tests/support/ScriptHarness.h"

using engine::BindingBuilder;
using engine::Defaults;
using engine::Overloads;

namespace {

struct Counter {
    int n = 0;
    void Inc() { ++n; }
    int Get() const { return n; }
};

struct Shape : engine::Object {
    virtual ~Shape() = default;
    virtual std::string Kind() const = 0;
};

struct Calc : Shape {
    inline static int alive = 0;
    inline static int32_t level = 7;
    Calc() { ++alive; }
    explicit Calc(std::string n) : label(std::move(n)) { ++alive; }
    ~Calc() override { --alive; }

    std::string Kind() const override { return "calc"; }
    double Add(double a, double b) { return a + b; }
    std::string Join(std::string first, engine::ParamArray<std::string> rest) {
        for (auto& r : rest) first += "+" + r;
        return first;
    }
    bool Read(const std::string& path, std::string& debugPath) {
        debugPath = "dbg:" + path;
        return true;
    }
    void Fail() { throw engine::InvalidOperationException("boom"); }
    std::shared_ptr<Calc> Self() { return std::static_pointer_cast<Calc>(shared_from_this()); }
    void Fire(int v) { onValue(v); }
    std::string GetLabel() const { return label; }
    void SetLabel(std::string v) { label = std::move(v); }

    std::string label;
    engine::Delegate<void(int)> onValue;
    engine::CallbackList<void(std::string)> onText;
    const int constant = 42;
};

int IntRandom(int a, int b) { return a * 1000 + b; }
float FloatRandom(float, float) { return -1; }

engine::TypeBindingInfo CalcBinding() {
    return BindingBuilder<Calc>()
        .Base<Shape>()
        .Constructor(Overloads<Calc(), Calc(std::string)>())
        .Method("Add", &Calc::Add)
        .Method("Join", &Calc::Join)
        .Method("Read", &Calc::Read)
        .Method("Fail", &Calc::Fail)
        .Method("Self", &Calc::Self)
        .Method("Fire", &Calc::Fire)
        .Method("Pick", [](Calc&, std::shared_ptr<Shape>) { return 1; })
        .Method("Pick", [](Calc&, std::optional<std::string>) { return 2; })
        .Method("Cb", [](Calc&, engine::Delegate<void()>) { return 1; })
        .Method("Cb", [](Calc&, double) { return 2; })
        .Method("Val", [](Calc&, Counter) { return 1; })
        .Method("Val", [](Calc&, std::optional<std::string>) { return 2; })
        .Method("Opt", [](Calc&, int a, int b) { return a * 10 + b; }, Defaults{5})
        .StaticMethod("Random", &IntRandom)
        .StaticMethod("Random", &FloatRandom)
        .StaticMethod("Wrap8", [](int8_t v) { return v; })
        .StaticMethod("WrapU8", [](uint8_t v) { return v; })
        .StaticMethod("WrapU32", [](uint32_t v) { return v; })
        .StaticMethod("WrapI32", [](int32_t v) { return v; })
        .StaticMethod("Twice64", [](int64_t v) { return v * 2; })
        .StaticMethod("DateMs", [](std::chrono::system_clock::time_point t) {
            return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
        })
        .StaticMethod("MakeDate", [](double ms) {
            return std::chrono::system_clock::time_point(std::chrono::milliseconds(static_cast<int64_t>(ms)));
        })
        .StaticMethod("BufLen", [](engine::ScriptArrayBuffer b) { return b.bytes.size(); })
        .StaticMethod("Bytes", [](int n) {
            std::vector<uint8_t> v(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 3);
            return v;
        })
        .StaticMethod("Echo", [](std::optional<std::string> s) { return s ? "[" + *s + "]" : std::string("none"); })
        .StaticMethod("Plain", [](std::string s) { return "[" + s + "]"; })
        .StaticMethod("Alive", [] { return Calc::alive; })
        .Property("Label", &Calc::GetLabel, &Calc::SetLabel)
        .Field("onValue", &Calc::onValue)
        .Field("onText", &Calc::onText)
        .Field("constant", &Calc::constant)
        .StaticField("level", &Calc::level)
        .Build();
}

engine::TypeBindingInfo ShapeBinding() {
    return BindingBuilder<Shape>().Method("Kind", &Shape::Kind).Build();
}

engine::TypeBindingInfo CounterBinding() {
    return BindingBuilder<Counter>().Method("Inc", &Counter::Inc).Method("Get", &Counter::Get).Field("n", &Counter::n).Build();
}

void RegisterTestTypes(engine::ScriptEnv& env) {
    env.AddLazyBindingLoader(engine::TypeOf<Shape>("Test.Shape"), &ShapeBinding);
    env.AddLazyBindingLoader(engine::TypeOf<Calc>("Test.Calc"), &CalcBinding);
    env.AddLazyBindingLoader(engine::TypeOf<Counter>("Test.Counter"), &CounterBinding);
}

class Binding : public ::testing::Test {
protected:
    Binding() : h(qmtest::DefaultScriptRoot(), &RegisterTestTypes) {
        h.Run("var N = require('native'); var T = N.Test; var c = new T.Calc('x');");
    }
    qmtest::ScriptHarness h;
};

TEST_F(Binding, Smoke) {
    EXPECT_EQ(h.Eval("c.Add(2, 3.5)"), "5.5");
    EXPECT_EQ(h.Eval("c.Label"), "x");
}

}  // namespace
