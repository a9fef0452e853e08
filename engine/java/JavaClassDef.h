#pragma once
// The description of one Java class that the in-process Java side offers: its no-argument
// constructor, methods (by name; overloads by signature), static fields and the initial values
// of instance fields. Method bodies may throw JavaException to stand for a Java throw.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/java/JavaValue.h"

namespace engine::java {

struct JavaMethod {
    JavaType returns = JavaType::Void;
    std::vector<JavaType> params;
    // self is null for a static method.
    std::function<JavaValue(JavaInstance* self, const std::vector<JavaValue>& args)> body;
};

struct JavaClassDef {
    std::string name;                                       // "com.lumexia.vorn.Utils"
    std::function<void(JavaInstance&)> constructor;         // empty: no public no-argument constructor
    std::map<std::string, std::vector<JavaMethod>> methods;  // instance methods
    std::map<std::string, std::vector<JavaMethod>> staticMethods;
    std::map<std::string, JavaValue> staticFields;
    std::map<std::string, JavaValue> fields;  // initial values of a new instance's fields
};

// "(I)Ljava/lang/String;"
std::string Signature(JavaType returns, const std::vector<JavaType>& params);

}  // namespace engine::java
