/*
 * Wraps Java object and class handles in static calls that take names as strings. The factory
 * functions make handles, and the call functions pass theirs through Use, which refuses a null one
 * before Java is reached. The two field readers treat a null handle differently and return null.
 */
#include "common/JProxy.h"

#include "engine/core/Exception.h"
#include "engine/java/HostApplication.h"

template <class Handle>
static Handle& Use(const std::shared_ptr<Handle>& h) {
    // Turns a null handle into an exception, where the dereference below would be undefined
    // behaviour.
    if (!h) throw engine::NullReferenceException();
    return *h;
}

JProxy::JavaObject JProxy::GetCurrentActivity() {
    return engine::java::JavaClassHandle(engine::java::kPlayerClassName).GetStaticObjectField("currentActivity");
}

int32_t JProxy::GetStartActivity() {
    // Returns the static integer field "notchHeight" of the host activity class, not an activity,
    // despite the method's name.
    return engine::java::JavaClassHandle(engine::java::kHostActivityClassName).GetStaticIntField("notchHeight");
}

JProxy::JavaObject JProxy::GetAJO(const std::string& str) { return engine::java::JavaObjectHandle::New(str); }

JProxy::JavaClass JProxy::GetAJC(const std::string& str) { return std::make_shared<engine::java::JavaClassHandle>(str); }

// An alias of GetAJC, with the same result for the same class name.
JProxy::JavaClass JProxy::GetJavaClass(const std::string& className) { return GetAJC(className); }

int32_t JProxy::AJOCallInt(const JavaObject& ajo, const std::string& funname) { return Use(ajo).CallInt(funname); }

std::optional<std::string> JProxy::AJOCallString(const JavaObject& ajo, const std::string& funname) {
    return Use(ajo).CallString(funname);
}

int32_t JProxy::AJCCallStaticInt(const JavaClass& ajc, const std::string& funname) {
    return Use(ajc).CallStaticInt(funname);
}

std::optional<std::string> JProxy::AJCCallStaticString(const JavaClass& ajc, const std::string& funname) {
    return Use(ajc).CallStaticString(funname);
}

int32_t JProxy::AJCCallInt(const JavaClass& ajc, const std::string& funname) { return Use(ajc).CallInt(funname); }

std::optional<std::string> JProxy::AJCCallString(const JavaClass& ajc, const std::string& funname) {
    return Use(ajc).CallString(funname);
}

// Creates a Java object of the utilities class, whereas GeStaticUtils only makes a class handle
// for static calls.
JProxy::JavaObject JProxy::GeUtils() { return GetAJO(engine::java::kUtilsClassName); }

JProxy::JavaClass JProxy::GeStaticUtils() { return GetAJC(engine::java::kUtilsClassName); }

JProxy::JavaObject JProxy::GetStatic(const JavaObject& jo, const std::string& fieldName) {
    // Reads a static field through an object handle, while Get below reads an instance field.
    return jo ? jo->GetStaticObjectField(fieldName) : nullptr;
}

JProxy::JavaObject JProxy::Get(const JavaObject& jo, const std::string& fieldName) {
    return jo ? jo->GetObjectField(fieldName) : nullptr;
}
