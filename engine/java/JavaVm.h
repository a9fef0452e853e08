#pragma once
// The in-process Java side: the classes the host application offers, by fully qualified name.
// The runner registers the host's classes; tests register their own and Reset between cases.
// Main thread only.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/java/JavaClassDef.h"
#include "engine/java/JavaMethodId.h"

namespace engine::java {

class JavaVm {
public:
    static JavaVm& Get();

    // Replaces a class of the same name.
    void RegisterClass(JavaClassDef def);
    void Reset();

    // Throws JavaException (ClassNotFoundException) for an unknown name.
    JavaClassDef& FindClass(const std::string& name);
    bool HasClass(const std::string& name) const;

    // A new instance through the class's no-argument constructor.
    JavaRef NewObject(const std::string& className);
    // Exact signature match, as JNI resolves a method id.
    JavaValue CallMethod(JavaInstance& self, const std::string& name, JavaType returns,
                         const std::vector<JavaValue>& args = {});
    JavaValue CallStaticMethod(const std::string& className, const std::string& name, JavaType returns,
                               const std::vector<JavaValue>& args = {});
    // An instance method by name and JNI signature ("(J)V"), resolved once for raw calls.
    // Throws JavaException (NoSuchMethodError) when the class has no such method.
    JavaMethodId GetMethodID(const std::string& className, const std::string& name, const std::string& signature);
    // A raw void call through a resolved id: no lookup, no argument check, no allocation.
    void CallVoidMethodA(JavaInstance& self, const JavaMethodId& method, const JavaArgArray& args);
    JavaValue GetField(JavaInstance& self, const std::string& name, JavaType type);
    void SetField(JavaInstance& self, const std::string& name, JavaValue value);
    JavaValue GetStaticField(const std::string& className, const std::string& name, JavaType type);
    // The host side changes its statics through this (e.g. a newly measured notch height).
    void SetStaticField(const std::string& className, const std::string& name, JavaValue value);

private:
    std::unordered_map<std::string, JavaClassDef> classes_;
};

}  // namespace engine::java
