/*
 * A table of class records, keyed by name, stands in for the Java side. Calls derive parameter
 * types from the arguments, find the record whose return and parameter types match, and run its
 * native body. Instance fields live in each object, copied from the class when it is made, while
 * static fields live in the class record. Failed lookups surface as JavaException, and objects
 * refer to their class by name, so it is looked up again on each checked access.
 */
#include "engine/java/JavaVm.h"

#include "engine/java/JavaException.h"

namespace engine::java {

const char* Descriptor(JavaType t) {
    switch (t) {
        case JavaType::Void: return "V";
        case JavaType::Boolean: return "Z";
        case JavaType::Int: return "I";
        case JavaType::Long: return "J";
        case JavaType::String: return "Ljava/lang/String;";
        case JavaType::Object: return "Ljava/lang/Object;";
        case JavaType::LongArray: return "[J";
        case JavaType::IntArray: return "[I";
    }
    return "V";
}

// Parameters come first and the return type last: returns Void with params {Long} gives "(J)V".
std::string Signature(JavaType returns, const std::vector<JavaType>& params) {
    std::string s = "(";
    for (auto p : params) s += Descriptor(p);
    return s + ")" + Descriptor(returns);
}

// Types come from the variant alternative each argument holds, with no widening: an int32_t counts
// as "I" and won't match a method that takes "J".
static std::vector<JavaType> TypesOf(const std::vector<JavaValue>& args) {
    std::vector<JavaType> types;
    for (auto& a : args) types.push_back(TypeOf(a));
    return types;
}

// The pointer returned points into the class's own table, so it must not be used after that class
// is replaced or the table is cleared.
static const JavaMethod* Resolve(const std::map<std::string, std::vector<JavaMethod>>& table, const std::string& name,
                                 JavaType returns, const std::vector<JavaType>& params) {
    auto it = table.find(name);
    if (it == table.end()) return nullptr;
    for (auto& m : it->second)
        if (m.returns == returns && m.params == params) return &m;
    return nullptr;
}

JavaVm& JavaVm::Get() {
    static JavaVm vm;
    return vm;
}

void JavaVm::RegisterClass(JavaClassDef def) {
    // The name is copied out first because def, its name included, is moved in the same call that
    // needs the key.
    std::string name = def.name;
    classes_.insert_or_assign(std::move(name), std::move(def));
}

void JavaVm::Reset() { classes_.clear(); }

JavaClassDef& JavaVm::FindClass(const std::string& name) {
    auto it = classes_.find(name);
    if (it == classes_.end()) throw JavaException::ClassNotFound(name);
    return it->second;
}

bool JavaVm::HasClass(const std::string& name) const { return classes_.count(name) != 0; }

JavaRef JavaVm::NewObject(const std::string& className) {
    auto& cls = FindClass(className);
    if (!cls.constructor) throw JavaException::NoSuchMethod(className, "<init>", "()V", false);
    auto obj = std::make_shared<JavaInstance>();
    obj->className = className;
    // The fields are filled in before the constructor runs, so its body finds them present and may
    // overwrite them.
    obj->fields = cls.fields;
    cls.constructor(*obj);
    return obj;
}

JavaValue JavaVm::CallMethod(JavaInstance& self, const std::string& name, JavaType returns,
                             const std::vector<JavaValue>& args) {
    auto params = TypesOf(args);
    auto* m = Resolve(FindClass(self.className).methods, name, returns, params);
    if (!m) throw JavaException::NoSuchMethod(self.className, name, Signature(returns, params), false);
    // The body may register classes; the method record stays valid since a copy runs.
    auto body = m->body;
    return body(&self, args);
}

// Overloads are told apart by comparing signature text built from each record. The id gets a copy
// of the record, not a pointer into the table.
JavaMethodId JavaVm::GetMethodID(const std::string& className, const std::string& name, const std::string& signature) {
    auto& cls = FindClass(className);
    if (auto it = cls.methods.find(name); it != cls.methods.end())
        for (auto& m : it->second)
            if (Signature(m.returns, m.params) == signature) return {className, name, m};
    throw JavaException::NoSuchMethod(className, name, signature, false);
}

void JavaVm::CallVoidMethodA(JavaInstance& self, const JavaMethodId& method, const JavaArgArray& args) {
    method.method.body(&self, args);
}

JavaValue JavaVm::CallStaticMethod(const std::string& className, const std::string& name, JavaType returns,
                                   const std::vector<JavaValue>& args) {
    auto params = TypesOf(args);
    auto* m = Resolve(FindClass(className).staticMethods, name, returns, params);
    if (!m) throw JavaException::NoSuchMethod(className, name, Signature(returns, params), true);
    // Copied for the same reason as in CallMethod; a static body receives a null self.
    auto body = m->body;
    return body(nullptr, args);
}

// A field's type is that of the value it holds now, so an Int field asked for as String is
// reported as missing. A null string still counts as String, because the optional inside the
// variant is what is empty.
static const JavaValue& FieldOf(const std::map<std::string, JavaValue>& fields, const std::string& cls,
                                const std::string& name, JavaType type) {
    auto it = fields.find(name);
    if (it == fields.end() || TypeOf(it->second) != type) throw JavaException::NoSuchField(cls, name, Descriptor(type));
    return it->second;
}

JavaValue JavaVm::GetField(JavaInstance& self, const std::string& name, JavaType type) {
    // Called for its exception alone: once the class is gone after Reset, reading a field of a
    // surviving object throws ClassNotFoundException.
    FindClass(self.className);
    return FieldOf(self.fields, self.className, name, type);
}

void JavaVm::SetField(JavaInstance& self, const std::string& name, JavaValue value) {
    // The result is unused; the call throws unless the field exists and holds the same type, so a
    // set can neither add a field nor change its type.
    FieldOf(self.fields, self.className, name, TypeOf(value));
    self.fields[name] = std::move(value);
}

JavaValue JavaVm::GetStaticField(const std::string& className, const std::string& name, JavaType type) {
    return FieldOf(FindClass(className).staticFields, className, name, type);
}

// Unlike SetField this checks only the class: a new name is added, and a value of another type
// changes what GetStaticField must ask for.
void JavaVm::SetStaticField(const std::string& className, const std::string& name, JavaValue value) {
    FindClass(className).staticFields[name] = std::move(value);
}

}  // namespace engine::java
