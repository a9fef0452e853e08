#pragma once
// A handle to a Java object, held by native code and scripts. Static members of the object's
// class are reached through it too. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/java/JavaMethodId.h"
#include "engine/java/JavaValue.h"

namespace engine::java {

class JavaObjectHandle : public engine::Object {
public:
    JavaObjectHandle(std::string className, JavaRef instance);

    // A new object of the class through its no-argument constructor.
    static std::shared_ptr<JavaObjectHandle> New(const std::string& className);

    const std::string& ClassName() const { return className_; }
    // Null for a class handle: no Java object stands behind it.
    const JavaRef& Instance() const { return instance_; }

    JavaValue Call(const std::string& method, JavaType returns, const std::vector<JavaValue>& args = {});
    JavaValue CallStatic(const std::string& method, JavaType returns, const std::vector<JavaValue>& args = {});
    int32_t CallInt(const std::string& method);
    std::optional<std::string> CallString(const std::string& method);
    int32_t CallStaticInt(const std::string& method);
    std::optional<std::string> CallStaticString(const std::string& method);

    // Object-valued fields as new handles; a Java null gives none.
    std::shared_ptr<JavaObjectHandle> GetObjectField(const std::string& field);
    std::shared_ptr<JavaObjectHandle> GetStaticObjectField(const std::string& field);
    int32_t GetStaticIntField(const std::string& field);

    // The id of an instance method of the object's class, by name and JNI signature.
    JavaMethodId GetMethodID(const std::string& method, const std::string& signature);
    // A raw void call of a resolved method on this object.
    void CallVoidMethodA(const JavaMethodId& method, const JavaArgArray& args);

private:
    JavaInstance& Self(const std::string& member, JavaType type, bool isMethod);
    std::string className_;
    JavaRef instance_;
};

}  // namespace engine::java
