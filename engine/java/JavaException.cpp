/*
 * Builds C++ exceptions whose text reads like a Java throw. The constructor gives the base class a
 * message and a one-frame stack trace, and the static factories fill in the Java class, detail and
 * location for failed lookups. They return the exception, leaving the throw to the caller.
 */
#include "engine/java/JavaException.h"

#include <algorithm>

namespace engine::java {

// With no detail the colon is left out too, so the text is just the class name.
static std::string JavaText(const std::string& javaClass, const std::string& detail) {
    return detail.empty() ? javaClass : javaClass + ": " + detail;
}

// Turns "a.B" into the descriptor form "La/B;".
static std::string SlashName(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return "L" + name + ";";
}

JavaException::JavaException(const std::string& javaClass, const std::string& detail, const std::string& at)
    : engine::Exception(JavaText(javaClass, detail), JavaText(javaClass, detail) + "\n\tat " + at + "\n") {}

JavaException JavaException::ClassNotFound(const std::string& className) {
    return JavaException("java.lang.ClassNotFoundException", className, "java.lang.Class.forName(Class.java)");
}

// The signature is appended as given, so it should already be in descriptor form: class "a.B",
// name "run" and "()V" give no non-static method "La/B;.run()V".
JavaException JavaException::NoSuchMethod(const std::string& className, const std::string& name,
                                          const std::string& signature, bool isStatic) {
    return JavaException("java.lang.NoSuchMethodError",
                         std::string(isStatic ? "no static" : "no non-static") + " method \"" + SlashName(className) + "." +
                             name + signature + "\"",
                         className + "." + name + "(Native Method)");
}

JavaException JavaException::NoSuchField(const std::string& className, const std::string& name,
                                         const std::string& descriptor) {
    return JavaException("java.lang.NoSuchFieldError",
                         "no \"" + descriptor + "\" field \"" + name + "\" in class \"" + SlashName(className) +
                             "\" or its superclasses",
                         className + "." + name + "(Native Method)");
}

}  // namespace engine::java
