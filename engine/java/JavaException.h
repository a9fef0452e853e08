#pragma once
// A Java-side failure: the message is the Java exception's text ("java.lang.ClassNotFoundException:
// com.x.Y") and the stack is the Java stack trace, not the native one.
#include <string>

#include "engine/core/Exception.h"

namespace engine::java {

class JavaException : public engine::Exception {
public:
    // javaClass: "java.lang.IllegalStateException"; detail may be empty; at: the Java frames,
    // innermost first, each like "com.x.Y.method(Native Method)".
    JavaException(const std::string& javaClass, const std::string& detail, const std::string& at);
    const char* TypeName() const override { return "JavaException"; }

    static JavaException ClassNotFound(const std::string& className);
    static JavaException NoSuchMethod(const std::string& className, const std::string& name, const std::string& signature,
                                      bool isStatic);
    static JavaException NoSuchField(const std::string& className, const std::string& name, const std::string& descriptor);
};

}  // namespace engine::java
