#pragma once
// A handle to a Java class, made from its fully qualified name; the class is looked up when the
// handle is made. Accepted wherever an object handle is, but no Java object stands behind it.
#include <string>

#include "engine/java/JavaObjectHandle.h"

namespace engine::java {

class JavaClassHandle : public JavaObjectHandle {
public:
    // Throws JavaException (ClassNotFoundException) for an unknown class.
    explicit JavaClassHandle(const std::string& className);
};

}  // namespace engine::java
