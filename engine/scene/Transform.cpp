/*
 * Converts between local and world values through the parent chain and caches the world results.
 * Keep records a computed value and sets held_ on this transform and those above it; the setters
 * end in Changed, which clears the cache down the held part of the subtree. World setters
 * translate their input into local values against the parent, so the local values remain the
 * source of everything. SetParent leaves the relinking to World's Unlink, PlaceChild and
 * PlaceRoot, which call Changed too.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/core/SharedFrom.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

// Children can outlive this transform through other references, so their raw parent_ pointer is
// cleared here before it dangles.
Transform::~Transform() {
    for (auto& c : children_)
        if (c->transform_) {
            c->transform_->parent_ = nullptr;
            // Only released trees lose a parent this way; the world may be going too.
            if (c->transform_->held_) c->transform_->DropKept();
        }
}

// The global counter moves once per change, at the transform where the change began; the walk down
// in DropKept does not touch it again.
void Transform::DropKeptFromHere() {
    DropKept();
    ++TheWorld().keptWorldChanges;
}

// Children that are not held are skipped with their whole subtree: a held transform has only held
// ones above it, so nothing below them can hold a value.
void Transform::DropKept() {
    kept_ = 0;
    held_ = false;
    ++drops_;
    for (auto& c : children_)
        if (Transform* t = c->transform_.get(); t && t->held_) t->DropKept();
}

// Marks upwards until it meets a transform already held, since everything above that one is held
// too. Without the marks, a change in an ancestor would stop short and leave a stale value here.
void Transform::Keep(Kept what) const {
    kept_ |= what;
    for (const Transform* t = this; t && !t->held_; t = t->parent_) t->held_ = true;
}

// Each kept value is computed the way it always was, through the parents, so keeping changes
// no result.
Vector3 Transform::position() const {
    if (!(kept_ & kPosition)) {
        world_.position = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        Keep(kPosition);
    }
    return world_.position;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Changed();
}

Quaternion Transform::rotation() const {
    if (!(kept_ & kRotation)) {
        Quaternion q = localRotation_;
        // Parents multiply from the left, nearest first, so under a root and a middle parent the
        // result is root * middle * local.
        for (Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
        world_.rotation = q;
        Keep(kRotation);
    }
    return world_.rotation;
}

void Transform::SetRotation(Quaternion q) {
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    Changed();
}

Vector3 Transform::lossyScale() const {
    if (!(kept_ & kScale)) {
        Vector3 s = localScale_;
        for (Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
        world_.lossyScale = s;
        Keep(kScale);
    }
    return world_.lossyScale;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

const Matrix4x4& Transform::localToWorld() const {
    if (!(kept_ & kMatrix)) {
        const Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        world_.localToWorld = parent_ ? parent_->localToWorld() * m : m;
        Keep(kMatrix);
    }
    return world_.localToWorld;
}

const Matrix4x4& Transform::worldToLocal() const {
    if (!(kept_ & kInverse)) {
        // Asking for the matrix keeps it as well, and a later drop clears both marks together.
        const Matrix4x4& m = localToWorld();
        world_.worldToLocal = m.inverse();
        world_.invertible = world_.worldToLocal != Matrix4x4::zero();  // the inverse of a regular matrix never is
        Keep(kInverse);
    }
    return world_.worldToLocal;
}

uint64_t Transform::worldChanges() const {
    // Held, a change anywhere above reaches this transform and counts.
    Keep(Kept(0));
    return drops_;
}

uint64_t Transform::hierarchyChanges() { return TheWorld().hierarchyChanges; }
uint64_t Transform::anyWorldChanges() { return TheWorld().keptWorldChanges; }

bool Transform::worldInvertible() const {
    worldToLocal();
    return world_.invertible;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    return p;
}

// Undoes the outermost parent first, then translation, rotation and scale, the reverse of
// TransformPoint. A zero scale has no inverse, so that axis becomes 0. Without parent or rotation,
// at local position x = 1 with scale 2, world x = 5 gives (5 - 1) / 2 = 2.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    if (parent_) p = parent_->InverseTransformPoint(p);
    p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
    return {p.x * inv(localScale_.x), p.y * inv(localScale_.y), p.z * inv(localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 v) const {
    for (const Transform* t = this; t; t = t->parent_) v = t->localRotation_ * Vector3::Scale(t->localScale_, v);
    return v;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    if (parent_) v = parent_->InverseTransformVector(v);
    v = Quaternion::Inverse(localRotation_) * v;
    auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
    return {v.x * inv(localScale_.x), v.y * inv(localScale_.y), v.z * inv(localScale_.z)};
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    if (relativeTo == Space::World) SetPosition(position() + offset);
    else SetPosition(position() + TransformDirection(offset));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion e = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * e);
    else SetRotation(e * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Turns the offset from the pivot, then the transform itself by the same rotation. With the pivot
// at x = 1 and the position at x = 3, half a turn about y makes the offset 2 into -2 and the
// position -1.
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

std::shared_ptr<Transform> Transform::parent() const { return SharedFrom(parent_); }

std::shared_ptr<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return SharedFrom(t);
}

std::shared_ptr<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw IndexOutOfRangeException("Transform child out of bounds");
    return children_[static_cast<size_t>(index)]->transform();
}

// Takes one name per step and goes on with the first child that bears it, so later siblings of the
// same name are not tried. For "a/b" the first step is "a" and the rest "b". An empty path returns
// this transform, and a trailing slash is ignored because nothing is left after it.
std::shared_ptr<Transform> Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& c : t->children_)
            if (c->GetName() == step) {
                next = c->transformPtr();
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return SharedFrom(t);
}

// Searches the parent's children, or the scene's roots when there is no parent. An object in
// neither list, such as a root outside a scene, reports 0.
int Transform::GetSiblingIndex() const {
    if (!parent_) {
        SceneObject* o = sceneObject();
        Scene* s = o ? o->scene() : nullptr;
        if (!s) return 0;
        auto& roots = s->GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == o) return static_cast<int>(i);
        return 0;
    }
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i]->transformPtr() == this) return static_cast<int>(i);
    return 0;
}

namespace {
// The index counts positions after the removal: moving a to 1 in [a, b, c] leaves [b, c] and gives
// [b, a, c]. The copy in keep holds the object while it is out of the list.
void MoveWithin(std::vector<std::shared_ptr<SceneObject>>& list, const SceneObject* o, int index) {
    auto it = std::find_if(list.begin(), list.end(), [o](auto& p) { return p.get() == o; });
    if (it == list.end()) return;
    auto keep = *it;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(keep));
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    SceneObject* o = sceneObject();
    if (!o) return;
    if (parent_) MoveWithin(parent_->children_, o, index);
    else if (o->scene_) MoveWithin(o->scene_->roots_, o, index);
    ++TheWorld().hierarchyChanges;
}

// The large index is clamped to the end of the list by MoveWithin.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop runs over a copy.
    auto kids = children_;
    for (auto& k : kids) k->transformPtr()->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* o = sceneObject();
    if (!o || IsDestroyed()) throw InvalidOperationException("cannot reparent a destroyed transform");
    // IsChildOf counts the transform itself, so this one test rules out both itself and its
    // descendants, either of which would close the parent chain into a loop.
    if (newParent && newParent->IsChildOf(this))
        throw ArgumentException("cannot make a transform a child of itself or of one of its descendants");
    if (newParent && !World::CanParent(*newParent))
        throw ArgumentException("cannot parent to a destroyed transform");
    if (newParent == parent_) return;
    // Template objects stay in their template and scene objects out of every template, so no
    // object can be released while the frame driver still knows its components.
    bool fromTemplate = !o->scene_;
    bool toTemplate = newParent && !newParent->sceneObject()->scene_;
    if (fromTemplate != toTemplate) throw InvalidOperationException("cannot move an object between a scene and an object template");
    // Read before Unlink, which clears the parent and with it the old world values.
    Vector3 pos = position(), scale = lossyScale();
    Quaternion rot = rotation();
    World& w = TheWorld();
    // Unlink drops the reference held by the old list; this one keeps the object alive until the
    // new list has it.
    auto self = SharedFrom(o);
    Scene* scene = o->scene_;
    w.Unlink(*o);
    if (newParent) w.PlaceChild(self, newParent);
    else w.PlaceRoot(self, scene);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // The local scale is the old world scale divided by the new parent's, axis by axis: 6
        // under a parent of 2 becomes 3. A parent axis of 0 gives 0 instead of a division by zero.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
        Changed();
    }
    // Comes last because the active state depends on the new parent.
    w.RefreshActive(*o);
}

std::shared_ptr<SceneComponent> Transform::CreateClone() const {
    throw NotSupportedException("a Transform is cloned with its scene object");
}

}  // namespace engine
