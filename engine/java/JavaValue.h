#pragma once
// Values that cross the Java bridge. The host application's Java side is simulated in-process:
// the runner and tests register classes (JavaVm) whose members are native callables.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::java {

struct JavaInstance;
using JavaRef = std::shared_ptr<JavaInstance>;  // null is Java's null

// The variant's alternatives follow JavaType's order.
enum class JavaType { Void, Boolean, Int, Long, String, Object, LongArray, IntArray };
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, std::optional<std::string>, JavaRef,
                               std::vector<int64_t>, std::vector<int32_t>>;
// The argument array of a raw call, made once and reused (JNI's jvalue array).
using JavaArgArray = std::vector<JavaValue>;

inline JavaType TypeOf(const JavaValue& v) { return static_cast<JavaType>(v.index()); }
// The JNI descriptor of a type: "I", "Ljava/lang/String;" ...
const char* Descriptor(JavaType t);

// One Java object: its class and its instance fields.
struct JavaInstance {
    std::string className;
    std::map<std::string, JavaValue> fields;
};

}  // namespace engine::java
