/*
 * Handles forward each call to the single JavaVm, which looks the class up by name and runs the
 * member. Instance members go through Self, which turns away a handle with no object behind it,
 * while static members need only className_ and so work on class handles too. Objects read from
 * fields come back wrapped in new handles that share the instance.
 */
#include "engine/java/JavaObjectHandle.h"

#include "engine/java/JavaClassHandle.h"
#include "engine/java/JavaException.h"
#include "engine/java/JavaVm.h"

namespace engine::java {

JavaObjectHandle::JavaObjectHandle(std::string className, JavaRef instance)
    : engine::Object(className), className_(std::move(className)), instance_(std::move(instance)) {}

// The base is built with a null instance, which marks this as a class handle. The lookup's result
// is dropped: it is made so that an unknown name throws here and not at the first static call.
JavaClassHandle::JavaClassHandle(const std::string& className) : JavaObjectHandle(className, nullptr) {
    JavaVm::Get().FindClass(className);
}

std::shared_ptr<JavaObjectHandle> JavaObjectHandle::New(const std::string& className) {
    return std::make_shared<JavaObjectHandle>(className, JavaVm::Get().NewObject(className));
}

// type and isMethod shape only the exception; the check itself looks at instance_ alone.
JavaInstance& JavaObjectHandle::Self(const std::string& member, JavaType type, bool isMethod) {
    // Behind a class handle is a java.lang.Class, which has none of the class's instance members.
    if (!instance_) {
        if (isMethod) throw JavaException::NoSuchMethod("java.lang.Class", member, Signature(type, {}), false);
        throw JavaException::NoSuchField("java.lang.Class", member, Descriptor(type));
    }
    return *instance_;
}

JavaValue JavaObjectHandle::Call(const std::string& method, JavaType returns, const std::vector<JavaValue>& args) {
    return JavaVm::Get().CallMethod(Self(method, returns, true), method, returns, args);
}

JavaValue JavaObjectHandle::CallStatic(const std::string& method, JavaType returns, const std::vector<JavaValue>& args) {
    return JavaVm::Get().CallStaticMethod(className_, method, returns, args);
}

// The lookup matches the method's declared return type, but std::get tests the value the body
// really returned, so a body that yields another alternative ends in std::bad_variant_access.
int32_t JavaObjectHandle::CallInt(const std::string& method) { return std::get<int32_t>(Call(method, JavaType::Int)); }

std::optional<std::string> JavaObjectHandle::CallString(const std::string& method) {
    return std::get<std::optional<std::string>>(Call(method, JavaType::String));
}

int32_t JavaObjectHandle::CallStaticInt(const std::string& method) {
    return std::get<int32_t>(CallStatic(method, JavaType::Int));
}

std::optional<std::string> JavaObjectHandle::CallStaticString(const std::string& method) {
    return std::get<std::optional<std::string>>(CallStatic(method, JavaType::String));
}

// The new handle takes its class name from the instance itself, since the field is only known as
// Object.
static std::shared_ptr<JavaObjectHandle> HandleFor(const JavaValue& v) {
    const auto& ref = std::get<JavaRef>(v);
    if (!ref) return nullptr;
    return std::make_shared<JavaObjectHandle>(ref->className, ref);
}

std::shared_ptr<JavaObjectHandle> JavaObjectHandle::GetObjectField(const std::string& field) {
    return HandleFor(JavaVm::Get().GetField(Self(field, JavaType::Object, false), field, JavaType::Object));
}

std::shared_ptr<JavaObjectHandle> JavaObjectHandle::GetStaticObjectField(const std::string& field) {
    return HandleFor(JavaVm::Get().GetStaticField(className_, field, JavaType::Object));
}

int32_t JavaObjectHandle::GetStaticIntField(const std::string& field) {
    return std::get<int32_t>(JavaVm::Get().GetStaticField(className_, field, JavaType::Int));
}

// The class searched is the one recorded in the instance.
JavaMethodId JavaObjectHandle::GetMethodID(const std::string& method, const std::string& signature) {
    return JavaVm::Get().GetMethodID(Self(method, JavaType::Void, true).className, method, signature);
}

void JavaObjectHandle::CallVoidMethodA(const JavaMethodId& method, const JavaArgArray& args) {
    JavaVm::Get().CallVoidMethodA(Self(method.name, JavaType::Void, true), method, args);
}

}  // namespace engine::java
