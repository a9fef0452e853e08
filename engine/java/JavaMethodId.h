#pragma once
// A resolved instance method, as a JNI method id: it stays valid when its class is registered
// again, since it holds its own copy of the method.
#include <string>

#include "engine/java/JavaClassDef.h"

namespace engine::java {

struct JavaMethodId {
    std::string className;
    std::string name;
    JavaMethod method;
};

}  // namespace engine::java
