/*
 * Exercises the JProxy calls against an in-process Java VM whose classes are plain C++ lambdas.
 * The fixture registers com.example.Box before a test and resets the VM around it, because the VM
 * is one shared object and a leftover class would change what the next test finds. The tests go
 * from null handles through successful lookups and calls to the exact text of Java errors, and end
 * with the host application's own classes. Field reads and method calls treat a null handle
 * differently: reads answer null, calls throw.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/JProxy.h"
#include "engine/core/Exception.h"
#include "engine/java/HostApplication.h"
#include "engine/java/JavaException.h"
#include "engine/java/JavaVm.h"

using engine::java::JavaClassDef;
using engine::java::JavaException;
using engine::java::JavaInstance;
using engine::java::JavaType;
using engine::java::JavaValue;
using engine::java::JavaVm;

namespace {

class JProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaVm::Get().Reset();
        JavaClassDef c;
        c.name = "com.example.Box";
        // The constructor writes "inner" into the new instance's own field map, so the field is
        // present but null on a constructed Box.
        c.constructor = [](JavaInstance& self) { self.fields["inner"] = engine::java::JavaRef(); };
        c.fields["inner"] = engine::java::JavaRef();
        // This instance is built directly, without the constructor above, so its field map is
        // empty. Calling size() on it still gives 7, because the method body ignores the instance
        // it is passed.
        c.staticFields["shared"] = std::make_shared<JavaInstance>(JavaInstance{"com.example.Box", {}});
        c.staticFields["none"] = engine::java::JavaRef();
        // A method name maps to a list, and push_back adds one entry with its return type. That
        // type takes part in the lookup: asking for size() as a String later fails with
        // NoSuchMethodError although the name exists.
        c.methods["size"].push_back({JavaType::Int, {}, [](JavaInstance*, auto&) -> JavaValue { return 7; }});
        c.methods["label"].push_back(
            {JavaType::String, {}, [](JavaInstance*, auto&) -> JavaValue { return std::optional<std::string>("box"); }});
        // The body throws instead of returning, which stands for a Java method that fails while
        // running. The third argument is the stack frame that ErrorOf looks for after a tab and
        // "at".
        c.methods["boom"].push_back({JavaType::Int, {}, [](JavaInstance*, auto&) -> JavaValue {
                                         throw JavaException("java.lang.IllegalStateException", "empty box",
                                                             "com.example.Box.boom(Box.java:12)");
                                     }});
        c.staticMethods["count"].push_back({JavaType::Int, {}, [](JavaInstance*, auto&) -> JavaValue { return 3; }});
        // An optional string without a value is Java's null string, so the caller must get nullopt
        // back rather than an empty text.
        c.staticMethods["nothing"].push_back(
            {JavaType::String, {}, [](JavaInstance*, auto&) -> JavaValue { return std::optional<std::string>(); }});
        JavaVm::Get().RegisterClass(std::move(c));
    }
    void TearDown() override { JavaVm::Get().Reset(); }

    // Turns a call into the text of its JavaException so that a table can compare it. Other
    // exception types are not caught and fail the test, and a call that does not throw gives "(no
    // error)", which matches no expected row.
    static std::string ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const JavaException& e) {
            EXPECT_NE(e.StackTrace().find("\tat "), std::string::npos) << "a Java stack comes with the error";
            return e.Message();
        }
        return "(no error)";
    }
};

}  // namespace

TEST_F(JProxyTest, NullHandles) {
    const JProxy::JavaObject none;
    const JProxy::JavaClass noClass;
    // Reading a field through a null handle gives null without an exception, unlike the six calls
    // below.
    EXPECT_EQ(JProxy::GetStatic(none, "shared"), nullptr);
    EXPECT_EQ(JProxy::Get(none, "inner"), nullptr);
    const std::function<void()> failing[] = {
        [&] { JProxy::AJOCallInt(none, "size"); },        [&] { JProxy::AJOCallString(none, "label"); },
        [&] { JProxy::AJCCallStaticInt(noClass, "count"); }, [&] { JProxy::AJCCallStaticString(noClass, "nothing"); },
        [&] { JProxy::AJCCallInt(noClass, "size"); },     [&] { JProxy::AJCCallString(noClass, "label"); },
    };
    for (auto& f : failing) EXPECT_THROW(f(), engine::NullReferenceException);
}

TEST_F(JProxyTest, ClassesObjectsAndCalls) {
    auto a = JProxy::GetJavaClass("com.example.Box");
    auto b = JProxy::GetAJC("com.example.Box");
    // Two lookups of one class give separate handle objects, so handles can't be compared to tell
    // whether the class is the same; the class names can.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->ClassName(), b->ClassName());
    auto o1 = JProxy::GetAJO("com.example.Box");
    auto o2 = JProxy::GetAJO("com.example.Box");
    // GetAJO constructs a new Java object per call. Comparing the instances shows that the objects
    // differ, not just the handles around them.
    EXPECT_NE(o1->Instance(), o2->Instance());
    EXPECT_EQ(JProxy::AJOCallInt(o1, "size"), 7);
    EXPECT_EQ(JProxy::AJOCallString(o1, "label"), "box");
    EXPECT_EQ(JProxy::AJCCallStaticInt(a, "count"), 3);
    EXPECT_EQ(JProxy::AJCCallStaticString(a, "nothing"), std::nullopt);
    auto shared = JProxy::GetStatic(a, "shared");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(JProxy::AJOCallInt(shared, "size"), 7);
    // GetStatic takes an object handle as well as a class handle. A static field that exists but
    // holds null reads as nullptr, while an absent field throws NoSuchFieldError.
    EXPECT_EQ(JProxy::GetStatic(o1, "none"), nullptr);
    EXPECT_EQ(JProxy::Get(o1, "inner"), nullptr);
}

TEST_F(JProxyTest, JavaErrorsCarryJavaText) {
    auto box = JProxy::GetAJC("com.example.Box");
    auto obj = JProxy::GetAJO("com.example.Box");
    struct Row { std::function<void()> call; std::string message; };
    // Lookups match on name, signature and static or not, and the message quotes the signature
    // that was sought. "missing" called for an int is sought as ()I, and size() called for a
    // String as ()Ljava/lang/String;. AJCCallInt calls an instance method of the class object
    // itself, so its message names Ljava/lang/Class; and not Box.
    const Row rows[] = {
        {[] { JProxy::GetAJC("com.example.Missing"); }, "java.lang.ClassNotFoundException: com.example.Missing"},
        {[] { JProxy::GetAJO("com.example.Missing"); }, "java.lang.ClassNotFoundException: com.example.Missing"},
        {[&] { JProxy::AJOCallInt(obj, "missing"); },
         "java.lang.NoSuchMethodError: no non-static method \"Lcom/example/Box;.missing()I\""},
        {[&] { JProxy::AJOCallString(obj, "size"); },
         "java.lang.NoSuchMethodError: no non-static method \"Lcom/example/Box;.size()Ljava/lang/String;\""},
        {[&] { JProxy::AJCCallStaticInt(box, "size"); },
         "java.lang.NoSuchMethodError: no static method \"Lcom/example/Box;.size()I\""},
        {[&] { JProxy::AJCCallInt(box, "size"); },
         "java.lang.NoSuchMethodError: no non-static method \"Ljava/lang/Class;.size()I\""},
        {[&] { JProxy::AJOCallInt(obj, "boom"); }, "java.lang.IllegalStateException: empty box"},
        {[&] { JProxy::GetStatic(box, "absent"); },
         "java.lang.NoSuchFieldError: no \"Ljava/lang/Object;\" field \"absent\" in class \"Lcom/example/Box;\" or its "
         "superclasses"},
    };
    for (auto& r : rows) EXPECT_EQ(ErrorOf(r.call), r.message);
}

TEST_F(JProxyTest, HostApplicationClasses) {
    // The two heights differ on purpose: the static field is read by GetStartActivity and the
    // measured one is returned by getNotchHeight, so 0 and 88 show which source a call used.
    engine::java::RegisterHostApplication({.notchHeight = 0, .measuredNotchHeight = 88});
    EXPECT_EQ(JProxy::GetStartActivity(), 0) << "a field the host never set reads as 0";
    // The explicit int32_t stores a Java int. GetStartActivity picks up the 64 on its next call,
    // so it does not keep the earlier 0.
    JavaVm::Get().SetStaticField(engine::java::kHostActivityClassName, "notchHeight", int32_t{64});
    EXPECT_EQ(JProxy::GetStartActivity(), 64);
    auto activity = JProxy::GetCurrentActivity();
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(JProxy::AJOCallInt(activity, "getNotchHeight"), 88);
    auto u1 = JProxy::GeUtils(), u2 = JProxy::GeUtils();
    EXPECT_NE(u1->Instance(), u2->Instance());
    EXPECT_NO_THROW(JProxy::GeStaticUtils()->CallStatic("NotchScreen", JavaType::Void));

    // Registering again takes the place of the first setup. Without a current activity the answer
    // is null, not an exception, so callers have to check it.
    engine::java::RegisterHostApplication({.hasCurrentActivity = false});
    EXPECT_EQ(JProxy::GetCurrentActivity(), nullptr);
}
