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

// Has no engine::Object base and is passed by value, so the binding treats it as a structure:
// scripts work on copies, without the shared identity that Calc has.
struct Counter {
    int n = 0;
    void Inc() { ++n; }
    int Get() const { return n; }
};

// Abstract, and bound without a constructor. It shows inheritance through a base's binding, and
// what a script gets from `new` when there is no native object to create.
struct Shape : engine::Object {
    virtual ~Shape() = default;
    virtual std::string Kind() const = 0;
};

struct Calc : Shape {
    // Counts live objects: both constructors add one and the destructor takes it away. The
    // lifetime tests compare it with a value read at their start, because it is shared by the
    // whole process.
    inline static int alive = 0;
    // Static as well, so a value written by a script outlasts the environment it was written from.
    inline static int32_t level = 7;
    Calc() { ++alive; }
    explicit Calc(std::string n) : label(std::move(n)) { ++alive; }
    ~Calc() override { --alive; }

    std::string Kind() const override { return "calc"; }
    double Add(double a, double b) { return a + b; }
    // The ParamArray takes the arguments after the first, possibly none. Each must be a string, so
    // a number among them rejects the whole call.
    std::string Join(std::string first, engine::ParamArray<std::string> rest) {
        for (auto& r : rest) first += "+" + r;
        return first;
    }
    // The non-const reference is an out parameter. A script passes an object in its place and
    // finds the result in that object's `value` property, whether or not the property existed
    // before.
    bool Read(const std::string& path, std::string& debugPath) {
        debugPath = "dbg:" + path;
        return true;
    }
    void Fail() { throw engine::InvalidOperationException("boom"); }
    // shared_from_this needs a shared_ptr that already owns the object, so this works only on
    // instances made that way.
    std::shared_ptr<Calc> Self() { return std::static_pointer_cast<Calc>(shared_from_this()); }
    void Fire(int v) { onValue(v); }
    void Dispose() { label = "disposed"; }
    void AddChanged(engine::Delegate<void(std::string)> h) { onText += std::move(h); }
    // Removal finds the handler by comparison. A script function passed a second time must
    // therefore turn into a delegate equal to the one that was added.
    void RemoveChanged(engine::Delegate<void(std::string)> h) { onText -= h; }
    std::string GetLabel() const { return label; }
    void SetLabel(std::string v) { label = std::move(v); }

    std::string label;
    engine::Delegate<void(int)> onValue;
    engine::CallbackList<void(std::string)> onText;
    // Being const, it is exposed as a read-only field.
    const int constant = 42;
};

// Its binding is empty; what matters is the registered name, which places it under Calc.
struct Inner {
    int v = 0;
};

// Packs both arguments into one number, so that 2 and 3 give 2003 and the result shows which
// values arrived. FloatRandom returns -1, which would reveal that the other overload had been
// picked.
int IntRandom(int a, int b) { return a * 1000 + b; }
float FloatRandom(float, float) { return -1; }

// Members that share a name form an overload set, and the order of the entries is part of the
// behaviour: where several fit, the first one declared wins. The overloads of Pick, Cb and Val
// return 1 or 2 to tell which was called. Defaults{5} fills in Opt's last parameter, so Opt(1)
// gives 1 * 10 + 5 = 15.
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
        .OverrideMethod("Dispose", &Calc::Dispose)
        .Event("Changed", &Calc::AddChanged, &Calc::RemoveChanged)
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
        .StaticMethod("Twice64", [](int64_t v) { return static_cast<int64_t>(static_cast<uint64_t>(v) * 2); })
        .StaticMethod("DateMs", [](std::chrono::system_clock::time_point t) {
            return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
        })
        .StaticMethod("MakeDate", [](double ms) {
            // The cast drops fractions of a millisecond.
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
        .StaticMethod("MapEcho", [](std::map<std::string, std::string> m) {
            // The added entry shows that the map travelled both ways: the script's own entry went
            // in, and the changed copy came back as a new object.
            m["k"] = "v";
            return m;
        })
        .StaticMethod("Reverse", [](std::vector<std::string> v) { return std::vector<std::string>(v.rbegin(), v.rend()); })
        .Property("Label", &Calc::GetLabel, &Calc::SetLabel)
        .Field("onValue", &Calc::onValue)
        .Field("onText", &Calc::onText)
        .Field("constant", &Calc::constant)
        .StaticField("level", &Calc::level)
        .Build();
}

// There is no constructor entry here, and Kind is declared for Shape alone; Calc reaches it
// through its Base<Shape>.
engine::TypeBindingInfo ShapeBinding() {
    return BindingBuilder<Shape>().Method("Kind", &Shape::Kind).Build();
}

// The operator becomes a static function under the name given here, so scripts call
// T.Counter.op_Addition(a, b).
engine::TypeBindingInfo CounterBinding() {
    return BindingBuilder<Counter>()
        .Method("Inc", &Counter::Inc)
        .Method("Get", &Counter::Get)
        .Operator("op_Addition", [](Counter a, Counter b) { return Counter{a.n + b.n}; })
        .Field("n", &Counter::n)
        .Build();
}

// Hands over the functions that build the bindings, not the bindings themselves. The dotted names
// decide where a type appears to scripts: Test.Calc is T.Calc, and Test.Calc.Inner hangs below it.
void RegisterTestTypes(engine::ScriptEnv& env) {
    env.AddLazyBindingLoader(engine::TypeOf<Shape>("Test.Shape"), &ShapeBinding);
    env.AddLazyBindingLoader(engine::TypeOf<Calc>("Test.Calc"), &CalcBinding);
    env.AddLazyBindingLoader(engine::TypeOf<Counter>("Test.Counter"), &CounterBinding);
    env.AddLazyBindingLoader(engine::TypeOf<Inner>("Test.Calc.Inner"), [] { return BindingBuilder<Inner>().Build(); });
}

// Each test gets a new environment with its own N, T and c, so script variables do not carry over.
// The static members of Calc do. The c made here counts as one live Calc.
class Binding : public ::testing::Test {
protected:
    Binding() : h(qmtest::DefaultScriptRoot(), &RegisterTestTypes) {
        h.Run("var N = require('native'); var T = N.Test; var c = new T.Calc('x');");
    }
    qmtest::ScriptHarness h;
};

struct Case {
    const char* expr;
    const char* expected;
};

// Each expression's String() value; errors show as "throws:" + message.
void ExpectTable(qmtest::ScriptHarness& h, std::initializer_list<Case> cases) {
    for (auto& c : cases) {
        // The arrow function turns try and catch into something that can be evaluated as an
        // expression. The entry is pasted in as it stands, so one that needs statements has to
        // bring its own function. Entries of a table share one environment and run in order, so an
        // assignment in one is visible to the next.
        std::string code = std::string("(() => { try { return String(") + c.expr + "); } catch (e) { return 'throws:' + e.message; } })()";
        EXPECT_EQ(h.Eval(code), c.expected) << c.expr;
    }
}

// A method with a single plain signature is lenient: Add(2) computes 2 plus undefined, which is
// NaN, and a third argument is dropped. Overloads, defaults and a trailing array bring argument
// checks, and with them the "invalid arguments" error. Random(2.7, 3.2) still picks the integer
// form and cuts the values to 2 and 3.
TEST_F(Binding, OverloadsDefaultsRestAndOut) {
    ExpectTable(h, {
        {"c.Add(2, 3.5)", "5.5"},
        {"c.Add(2)", "NaN"},                       // single signature: missing argument is undefined
        {"c.Add(2, 3, 99)", "5"},                  // extra arguments ignored
        {"T.Calc.Random(2, 3)", "2003"},           // the integer form, declared first, wins
        {"T.Calc.Random(2.7, 3.2)", "2003"},
        {"T.Calc.Random(2)", "throws:invalid arguments to Random"},
        {"T.Calc.Random('a', 3)", "throws:invalid arguments to Random"},
        {"c.Opt(1)", "15"},                        // default for the missing trailing parameter
        {"c.Opt(1, 2)", "12"},
        {"c.Opt()", "throws:invalid arguments to Opt"},
        {"c.Join('a')", "a"},                      // trailing array: empty
        {"c.Join('a', 'b', 'c')", "a+b+c"},
        {"c.Join('a', 'b', 3)", "throws:invalid arguments to Join"},
        {"(() => { const o = { value: 'old' }; const r = c.Read('p', o); return r + ':' + o.value; })()", "true:dbg:p"},
        {"(() => { const o = {}; c.Read('q', o); return o.value; })()", "dbg:q"},
        {"new T.Calc().Label", ""},
        {"new T.Calc('n').Label", "n"},
        {"new T.Calc(1, 2)", "throws:invalid arguments to Test.Calc constructor"},
        {"T.Calc('n')", "throws:Class constructor Calc cannot be invoked without 'new'"},
        {"c.Kind()", "calc"},                      // inherited through the base's binding
        {"c instanceof T.Shape", "true"},
        {"typeof T.Calc.Inner", "function"},       // a nested type under its enclosing type
        {"(() => { class Sub extends T.Calc { hi() { return 'hi' + this.Add(1, 1); } } const s = new Sub('q'); "
         "return s.hi() + s.Label + (s instanceof T.Calc); })()",
         "hi2qtrue"},
        {"typeof new T.Shape().Kind", "function"},  // no object behind it: an abstract type
        {"(() => { try { new T.Shape().Kind(); } catch (e) { return e.message.split(',stack:')[0]; } })()",
         "native exception:Object reference not set to an instance of an object."},
    });
}

TEST_F(Binding, MasksOfClassCallbackAndStructureParameters) {
    // A global variable, so that the table entries below can use it by name.
    h.Run("var counter = new T.Counter();");
    ExpectTable(h, {
        {"c.Pick(null)", "1"},        // mask 33 takes null ...
        {"c.Pick(undefined)", "1"},
        {"c.Pick(c)", "1"},           // ... and a native object of an assignable type
        {"c.Pick(counter)", "throws:invalid arguments to Pick"},  // neither 33 with Shape nor 9
        {"c.Pick(() => 1)", "throws:invalid arguments to Pick"},  // a script function is refused
        {"c.Pick({})", "throws:invalid arguments to Pick"},       // so is a plain script object
        {"c.Pick('s')", "2"},
        {"c.Cb(() => 1)", "1"},       // mask 289 takes a function ...
        {"c.Cb(null)", "1"},          // ... and null
        {"c.Cb(4)", "2"},
        {"c.Val(counter)", "1"},      // mask 32 takes the structure ...
        {"c.Val(null)", "2"},         // ... but not null
        {"c.Val(c)", "throws:invalid arguments to Val"},
    });
}

// Numbers are cut towards zero, then wrapped to the width of the parameter: 200 as a signed byte
// is 200 - 256 = -56, and -1 as an unsigned one is 255. NaN and Infinity become 0. 64-bit values
// travel as BigInt, and doubling 2^62 wraps to the lowest value. A typed array counts only its own
// 8 bytes, not the 16 of the buffer below it. null and an empty string stay distinct only where
// the parameter is optional.
TEST_F(Binding, NumberTextBigIntDateAndBufferConversions) {
    ExpectTable(h, {
        {"T.Calc.WrapI32(2.9)", "2"},
        {"T.Calc.WrapI32(-2.9)", "-2"},
        {"T.Calc.WrapU32(-1)", "4294967295"},
        {"T.Calc.WrapU32(4294967296 + 5)", "5"},
        {"T.Calc.WrapU32(1e300)", "0"},
        {"T.Calc.WrapU32(NaN)", "0"},
        {"T.Calc.WrapU32(Infinity)", "0"},
        {"T.Calc.WrapI32(2147483648)", "-2147483648"},
        {"T.Calc.Wrap8(200)", "-56"},
        {"T.Calc.WrapU8(-1)", "255"},
        {"T.Calc.WrapU8(256 + 7)", "7"},
        {"T.Calc.Twice64(21n)", "42"},
        {"typeof T.Calc.Twice64(21n)", "bigint"},
        {"T.Calc.Twice64(4611686018427387904n)", "-9223372036854775808"},
        {"T.Calc.DateMs(new Date(86400000))", "86400000"},
        {"T.Calc.MakeDate(1500).getTime()", "1500"},
        {"T.Calc.MakeDate(1500) instanceof Date", "true"},
        {"T.Calc.BufLen(new ArrayBuffer(12))", "12"},
        {"T.Calc.BufLen(new Uint8Array(new ArrayBuffer(16), 4, 8))", "8"},
        {"Array.from(T.Calc.Bytes(4)).join(',')", "0,3,6,9"},
        {"T.Calc.Echo(null)", "none"},
        {"T.Calc.Echo(undefined)", "none"},
        {"T.Calc.Echo('')", "[]"},
        {"T.Calc.Plain(null)", "[]"},
        {"T.Calc.Plain('h\u00e9')", "[h\u00e9]"},
        {"T.Calc.Plain(12)", "[12]"},
        {"JSON.stringify(T.Calc.MapEcho({ a: '1' }))", "{\"a\":\"1\",\"k\":\"v\"}"},
        {"T.Calc.Reverse(['a', 'b', 'c']).join('')", "cba"},
    });
}

// The write to `constant` runs in strict mode because sloppy code would ignore it silently instead
// of throwing a TypeError.
TEST_F(Binding, PropertiesFieldsAndStructureReceivers) {
    ExpectTable(h, {
        {"(() => { c.Label = 'y'; return c.Label; })()", "y"},
        {"c.constant", "42"},
        {"(() => { 'use strict'; try { c.constant = 1; return 'written'; } catch (e) { return e.name; } })()", "TypeError"},
        {"(() => { T.Calc.level = 9; return T.Calc.level; })()", "9"},
        // A structure's members work on a copy that is stored back.
        {"(() => { const k = new T.Counter(); k.Inc(); k.Inc(); return k.Get() + ':' + k.n; })()", "2:2"},
        {"(() => { const k = new T.Counter(); k.n = 5; k.Inc(); return k.n; })()", "6"},
        {"(() => { const k = new T.Counter(); const j = c.Val(k); return j; })()", "1"},
        {"(() => { const a = new T.Counter(); a.n = 2; const b = new T.Counter(); b.n = 3; return T.Counter.op_Addition(a, b).n; })()", "5"},
    });
    // Read from the C++ side to show that the script wrote the native variable, not a property of
    // its own that hides it.
    EXPECT_EQ(Calc::level, 9);
}

// Exceptions thrown by native code reach scripts with a "native exception:" prefix and a stack
// after ",stack:". The stack differs from run to run, so the text is cut there before comparing. A
// refused call carries no such prefix, as the check below shows.
TEST_F(Binding, ErrorTextsReachScriptsAndNative) {
    ExpectTable(h, {
        {"(() => { try { c.Fail(); } catch (e) { return e.message.split(',stack:')[0]; } })()", "native exception:boom"},
        {"/,stack:.+/s.test((() => { try { c.Fail(); } catch (e) { return e.message; } })())", "true"},
    });
    try {
        // The second argument names the piece of code, and that name has to turn up in the script
        // stack.
        h.Run("T.Calc.Random(1);", "chunk");
        FAIL() << "no error";
    } catch (const engine::ScriptException& e) {
        EXPECT_EQ(e.Message(), "invalid arguments to Random");
        EXPECT_NE(e.ScriptStack().find("chunk"), std::string::npos) << e.ScriptStack();
    }
}

// Dispose has one signature, yet Dispose(1) is refused: members bound with OverrideMethod check
// the argument count, where Add ignores extras. In the event entry f hears "x" and is removed,
// null empties the list, then f and a second handler are added and f is removed again, so "y"
// reaches only the second and the result is "x,2y".
TEST_F(Binding, OverrideOfAConcreteBaseSelectsByCountAndEventsAddAndRemove) {
    ExpectTable(h, {
        {"(() => { const d = new T.Calc('d'); d.Dispose(); return d.Label; })()", "disposed"},
        {"new T.Calc('d').Dispose(1)", "throws:invalid arguments to Dispose"},
        {"(() => { const seen = []; const f = (t) => seen.push(t); c.add_Changed(f); c.onText('x'); c.remove_Changed(f); "
         "c.onText = null; c.add_Changed(f); c.add_Changed((t) => seen.push('2' + t)); c.remove_Changed(f); "
         "c.onText('y'); return seen.join(','); })()",
         "x,2y"},
    });
}

// Self returns a new shared_ptr to the same object, and the environment must answer with the
// wrapper it already made for it.
TEST_F(Binding, IdentityHoldsAcrossCalls) {
    ExpectTable(h, {
        {"c.Self() === c", "true"},
        {"c.Self() === c.Self()", "true"},
        {"new T.Calc() === new T.Calc()", "false"},
    });
}

// Instance members are found through the receiver; one that is no wrapper of the member's type
// gets the same argument checks and errors as any other call.
TEST_F(Binding, InstanceMembersLiveOnTheTypesPrototypeAndCheckTheirReceiver) {
    constexpr const char* kNull = "throws:native exception:Object reference not set to an instance of an object.";
    // Cuts the message at the stack, as ExpectTable does not, so that errors from native code can
    // be compared as a whole.
    auto firstPart = [](const char* call) {
        return std::string("(() => { try { return String(") + call + "); } catch (e) { return 'throws:' + e.message.split(',stack:')[0]; } })()";
    };
    // Arguments are checked before the receiver: 5 fits no overload of Pick, so the error is about
    // arguments although the receiver is wrong too. In the loop below null does fit, and the same
    // wrong receiver then gives the null reference error.
    ExpectTable(h, {
        {"c.Add === new T.Calc().Add && !c.hasOwnProperty('Add')", "true"},
        {"c.Kind() + ':' + (c.Kind === T.Shape.prototype.Kind)", "calc:true"},
        {"typeof c.Add + ':' + (c.Add instanceof Function)", "function:true"},
        {"new (class extends T.Calc { Add(a, b) { return super.Add(a, b) * 10; } })('s').Add(1, 2)", "30"},
        {"T.Calc.prototype.Pick.call({}, 5)", "throws:invalid arguments to Pick"},
        {"T.Calc.prototype.Add.bind(c)(1, 2)", "3"},
    });
    // A plain object, a wrapper of another type, the class itself and a getter taken from the
    // prototype all end in the same message.
    for (const char* call : {"T.Calc.prototype.Add.call({}, 1, 2)", "T.Calc.prototype.Pick.call({}, null)",
                             "T.Calc.prototype.Add.call(new T.Counter(), 1, 2)", "T.Calc.prototype.Add.call(T.Calc, 1, 2)",
                             "Object.getOwnPropertyDescriptor(T.Calc.prototype, 'Label').get.call({})"})
        EXPECT_EQ(h.Eval(firstPart(call)), kNull) << call;
}

TEST_F(Binding, CollectedWrapperReleasesItsObject) {
    int before = Calc::alive;
    h.Run("(() => { for (let i = 0; i < 50; ++i) new T.Calc('tmp'); })();");
    // Nothing has been collected yet, so the count is exact: the objects live as long as their
    // wrappers, reachable or not.
    EXPECT_EQ(Calc::alive, before + 50);
    h.Env().CollectGarbage();
    h.Env().RunFrame();
    // Leaves room for a few wrappers that the collector may still take for reachable, so the count
    // need not return exactly to where it began.
    EXPECT_LT(Calc::alive, before + 5);
    EXPECT_EQ(h.Eval("c.Label"), "x");  // the one still held is alive
}

// Here the C++ side owns the object and the script side lets go of its wrapper in each round. The
// next round wraps the same object again, which must give a working wrapper with its identity
// intact, not a leftover of the collected one.
TEST_F(Binding, AWrapperCollectedWhileItsNativeLivesIsMadeAgain) {
    auto calc = std::make_shared<Calc>("kept");
    JSContextRef ctx = h.Env().Context();
    engine::jsc::String name("handed");
    for (int round = 0; round < 5; ++round) {
        JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), name, h.Env().Wrap(ctx, calc, typeid(Calc)),
                            kJSPropertyAttributeNone, nullptr);
        EXPECT_EQ(h.Eval("handed.Label + (handed.Self() === handed)"), "kepttrue");
        // Dropping the global makes the wrapper unreachable, and the 200 short-lived objects give
        // the collector work and overwrite old traces of it.
        h.Run("globalThis.handed = undefined; for (let i = 0; i < 200; ++i) new T.Calc('garbage');");
        h.Env().CollectGarbage();
        h.Env().RunFrame();
    }
    // One count belongs to `calc` itself. If each of the five rounds had left its wrapper behind,
    // there would be six.
    EXPECT_LE(calc.use_count(), 2);  // at most a wrapper the conservative scan still saw
}

TEST_F(Binding, DelegatesAndCallbackLists) {
    h.Run("var got = []; c.onValue = (v) => got.push(v); c.Fire(3); c.Fire(-1);");
    EXPECT_EQ(h.Eval("got.join(',')"), "3,-1");
    EXPECT_EQ(h.Eval("typeof c.onValue"), "function");
    // Reading the field twice must give the same function, so scripts can compare handlers.
    EXPECT_EQ(h.Eval("c.onValue === c.onValue"), "true");
    // A native-held delegate reads as a callable function; a callback list appends.
    auto calc = std::make_shared<Calc>();
    int seen = 0;
    std::string order;
    // Set from C++, with no script function behind it, so reading the field has to produce a
    // function that calls into native code.
    calc->onValue = [&](int v) { seen = v; };
    JSContextRef ctx = h.Env().Context();
    engine::jsc::String name("nativeCalc");
    JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), name, h.Env().Wrap(ctx, calc, typeid(Calc)), kJSPropertyAttributeNone,
                        nullptr);
    h.Run("nativeCalc.onValue(9);");
    EXPECT_EQ(seen, 9);
    h.Run("nativeCalc.onText = (t) => { globalThis.lastText = t; };");
    calc->onText += [&](std::string t) { order += "native:" + t; };
    // Called once from C++, the list reaches the script handler and the native one added after it.
    calc->onText("hi");
    EXPECT_EQ(h.Eval("lastText"), "hi");
    EXPECT_EQ(order, "native:hi");
    h.Run("nativeCalc.onText('again');");  // two handlers read back as one function
    EXPECT_EQ(h.Eval("lastText"), "again");
    EXPECT_EQ(order, "native:hinative:again");
    h.Run("nativeCalc.onText = null;");
    // Assigning null empties the list, the handler added by native code included.
    EXPECT_FALSE(calc->onText);

    // A script error inside a callback comes back to native code as ScriptException.
    h.Run("c.onValue = (v) => { throw new Error('cb failed ' + v); };");
    try {
        h.Run("c.Fire(5);");
        FAIL();
    } catch (const engine::ScriptException& e) {
        // The error crosses the border twice: out of the callback into Fire, then back through the
        // script that called Fire, which adds the prefix. The message is searched, not compared,
        // because more text may surround this part.
        EXPECT_NE(e.Message().find("native exception:cb failed 5"), std::string::npos) << e.Message();
    }
}

TEST(ScriptCallbacks, CalledFromNativeAndAfterDisposal) {
    // Declared outside the block, so that both delegates outlive the environment their script
    // functions belong to.
    engine::Delegate<void(int)> keep;
    engine::Delegate<int(int)> keepResult;
    {
        qmtest::ScriptHarness h(qmtest::DefaultScriptRoot(), &RegisterTestTypes);
        h.Run("var c = new (require('native').Test.Calc)(); var total = 0; c.onValue = (v) => { total += v; };");
        // Gets the native object behind the script's `c`, so that the handler can be called
        // straight from C++ as well as through Fire; 4 and 6 together give the 10 checked below.
        auto calc = engine::ScriptTraits<std::shared_ptr<Calc>>::Get(h.Env().Context(), h.Env(),
                                                                     h.Env().Evaluate("c", "t").Value());
        ASSERT_TRUE(calc);
        calc->onValue(4);
        calc->Fire(6);
        EXPECT_EQ(h.Eval("total"), "10");
        keep = calc->onValue;
        auto fn = h.Env().Evaluate("(x) => x * 3", "t");
        // The link ties the delegate to its environment, which is how it can tell later that the
        // environment is gone.
        keepResult = engine::Delegate<int(int)>::FromScript(engine::ScriptFunctionRef(h.Env().Link(), fn.Value()));
        EXPECT_EQ(keepResult(5), 15);
    }
    // The environment is gone: the delegate is inert, or says why it cannot answer.
    EXPECT_NO_THROW(keep(1));
    // A delegate that owes a result cannot simply do nothing, so it throws where the void one
    // returns quietly.
    EXPECT_THROW(keepResult(1), engine::ObjectDisposedException);
}

// Makes its own harness in a block, not through the fixture, because the count has to be read
// after the environment is destroyed. The global array keeps the ten objects reachable, so only
// disposal can release them, and the count must return exactly to its start.
TEST(ScriptEnvLifetime, DisposalReleasesWhatScriptsHeld) {
    int before = Calc::alive;
    {
        qmtest::ScriptHarness h(qmtest::DefaultScriptRoot(), &RegisterTestTypes);
        h.Run("var keep = []; for (let i = 0; i < 10; ++i) keep.push(new (require('native').Test.Calc)());");
        EXPECT_EQ(Calc::alive, before + 10);
    }
    EXPECT_EQ(Calc::alive, before);
}

// One method call and one property read on the fixture's object. If this fails too, look at the
// harness or the registration before any single feature.
TEST_F(Binding, Smoke) {
    EXPECT_EQ(h.Eval("c.Add(2, 3.5)"), "5.5");
    EXPECT_EQ(h.Eval("c.Label"), "x");
}

}  // namespace
