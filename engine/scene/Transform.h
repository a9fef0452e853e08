#pragma once
// Position, rotation and scale of a scene object, relative to its parent, and the ordered list
// of its children. Every scene object has exactly one, created with it. World values are
// computed through the parents when first asked for and kept until this transform or one above
// it changes (a local value, the parent); the kept values are the ones a fresh computation
// gives. Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public SceneComponent {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        Changed();
    }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // World scale, ignoring the skew that rotated, non-uniformly scaled parents produce.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    Matrix4x4 localToWorldMatrix() const { return localToWorld(); }
    Matrix4x4 worldToLocalMatrix() const { return worldToLocal(); }
    // The same matrices by reference, valid until the next change of this transform or one
    // above it. The inverse is the zero matrix when the world matrix is singular.
    const Matrix4x4& localToWorld() const;
    const Matrix4x4& worldToLocal() const;
    bool worldInvertible() const;
    // Grows whenever this transform's world values may have changed since it was read: what is
    // worked out from world values read after it holds while it reads the same.
    uint64_t worldChanges() const;
    Vector3 TransformPoint(Vector3 p) const;          // local point -> world
    Vector3 InverseTransformPoint(Vector3 p) const;   // world point -> local
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }  // rotation only
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;         // rotation and scale
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // Hierarchy. Null parent = a root of the object's scene. With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are. Parenting to
    // itself or to a descendant raises ArgumentException; moving an object between a scene and
    // an object template raises InvalidOperationException.
    std::shared_ptr<Transform> parent() const;
    Transform* parentPtr() const { return parent_; }  // no reference taken
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::shared_ptr<Transform> root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    std::shared_ptr<Transform> GetChild(int index) const;  // IndexOutOfRangeException when out of range
    // Path of child names below this transform, "a/b/c"; null when any step is missing.
    std::shared_ptr<Transform> Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    void DetachChildren();
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    // Grows with every change of a parent, of a child list or of an order of children or roots,
    // anywhere: what depends on the hierarchy's shape alone is stale once it moved.
    static uint64_t hierarchyChanges();
    // Grows whenever any transform whose world values were read since its last change changes:
    // while it reads the same, every world value read before it is still current.
    static uint64_t anyWorldChanges();

    std::shared_ptr<SceneComponent> CreateClone() const override;

private:
    friend class SceneObject;
    friend class World;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;

    // Kept world values. A transform holds some only while every transform above it holds
    // some too (held_), so a change walks down only as far as kept values reach.
    enum Kept : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kMatrix = 8, kInverse = 16 };
    struct WorldCache {
        Vector3 position;
        Quaternion rotation;
        Vector3 lossyScale;
        Matrix4x4 localToWorld;
        Matrix4x4 worldToLocal;
        bool invertible = false;
    };
    mutable WorldCache world_;
    mutable uint8_t kept_ = 0;
    mutable bool held_ = false;
    uint64_t drops_ = 0;  // times the kept values went
    // Called after every change of a local value or of the parent.
    void Changed() {
        if (held_) DropKeptFromHere();
    }
    void DropKeptFromHere();
    void DropKept();
    void Keep(Kept what) const;
};

}  // namespace engine
