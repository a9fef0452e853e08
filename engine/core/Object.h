#pragma once
// Base of every engine object that scripts or the scene can hold. Objects live in shared_ptrs;
// a destroyed object stays allocated while referenced but reports itself destroyed, which is
// what "engine null" means: IsAlive(p) is the one test for it.
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    explicit Object(std::string name) : name_(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool IsDestroyed() const { return destroyed_; }

    // Unique per process; used by tables that key on identity without keeping the object alive.
    uint64_t InstanceId() const { return id_; }

protected:
    // Only the owner of an object's lifetime (scene, asset system) marks it destroyed.
    void MarkDestroyed() { destroyed_ = true; }
    friend void MarkObjectDestroyed(Object&);

private:
    static uint64_t NextId();
    std::string name_;
    bool destroyed_ = false;
    uint64_t id_ = NextId();
};

inline void MarkObjectDestroyed(Object& o) { o.MarkDestroyed(); }

template <class T>
bool IsAlive(const std::shared_ptr<T>& p) {
    return p && !p->IsDestroyed();
}
template <class T>
bool IsAlive(const T* p) {
    return p && !p->IsDestroyed();
}
template <class T>
bool IsAlive(const std::weak_ptr<T>& p) {
    auto s = p.lock();
    return s && !s->IsDestroyed();
}

}  // namespace engine
