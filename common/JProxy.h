#pragma once
// Thin helpers over the Java bridge. Nothing is cached: every call looks its class up again and
// makes fresh handles. Java-side errors raise engine::java::JavaException with the Java text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/java/JavaClassHandle.h"
#include "engine/java/JavaObjectHandle.h"

class JProxy : public engine::Object {
public:
    using JavaObject = std::shared_ptr<engine::java::JavaObjectHandle>;
    using JavaClass = std::shared_ptr<engine::java::JavaClassHandle>;

    static JavaObject GetCurrentActivity();
    static int32_t GetStartActivity();
    static JavaObject GetAJO(const std::string& str);
    static JavaClass GetAJC(const std::string& str);
    static JavaClass GetJavaClass(const std::string& className);
    static int32_t AJOCallInt(const JavaObject& ajo, const std::string& funname);
    static std::optional<std::string> AJOCallString(const JavaObject& ajo, const std::string& funname);
    static int32_t AJCCallStaticInt(const JavaClass& ajc, const std::string& funname);
    static std::optional<std::string> AJCCallStaticString(const JavaClass& ajc, const std::string& funname);
    // Instance calls through a class handle: nothing stands behind it, so they fail as Java does.
    static int32_t AJCCallInt(const JavaClass& ajc, const std::string& funname);
    static std::optional<std::string> AJCCallString(const JavaClass& ajc, const std::string& funname);
    static JavaObject GeUtils();
    static JavaClass GeStaticUtils();
    // None for a none handle, without touching Java.
    static JavaObject GetStatic(const JavaObject& jo, const std::string& fieldName);
    static JavaObject Get(const JavaObject& jo, const std::string& fieldName);
};
