/*
 * Turns pointer presses and releases into hook calls on the components of the box's object. While
 * the collider is enabled, a frame callback runs WatchPointers, which hands presses to Press and
 * releases to Release. Press measures its own distance with Raycast and compares it with the other
 * boxes' distances. pressedBy_ links the two halves: it holds the pointers whose press this box
 * took, so a release needs no second raycast.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
constexpr int kMousePointer = -1;

void SendToObject(SceneObject& o, void (SceneComponent::*hook)()) {
    // The copy keeps the loop valid if a hook adds or removes components.
    const std::vector<std::shared_ptr<SceneComponent>> components = o.components();
    for (auto& c : components)
        if (c->isActiveAndEnabled()) (c.get()->*hook)();
}
}  // namespace

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    SceneObject* o = sceneObject();
    if (!o) return std::nullopt;
    const Transform& t = *o->transformPtr();
    // Slabs in local space, where the box is axis-aligned.
    const Vector3 origin = t.InverseTransformPoint(ray.origin);
    const Vector3 dir = t.InverseTransformVector(ray.direction);
    const float lo[3] = {center.x - size.x / 2, center.y - size.y / 2, center.z - size.z / 2};
    const float hi[3] = {center.x + size.x / 2, center.y + size.y / 2, center.z + size.z / 2};
    const float p[3] = {origin.x, origin.y, origin.z}, d[3] = {dir.x, dir.y, dir.z};
    float enter = 0, leave = INFINITY;
    for (int i = 0; i < 3; ++i) {
        // A parallel ray is judged by position alone, as an origin on a face would give 0 / 0
        // below.
        if (d[i] == 0) {
            if (p[i] < lo[i] || p[i] > hi[i]) return std::nullopt;
            continue;
        }
        float a = (lo[i] - p[i]) / d[i], b = (hi[i] - p[i]) / d[i];
        if (a > b) std::swap(a, b);
        // enter starts at 0, so an origin inside the box gives distance 0 and a box behind the ray
        // fails the test below.
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return std::nullopt;
    }
    return (t.TransformPoint(origin + dir * enter) - ray.origin).magnitude();
}

void BoxCollider::OnEnabled() {
    callback_ = Player::Get().AddFrameCallback(shared_from_this(), [this] { WatchPointers(); }, FrameSlot::Event);
}

void BoxCollider::OnDisabled() {
    Player::Get().RemoveFrameCallback(callback_);
    callback_ = 0;
    // A pointer held while the collider is disabled gets no OnColliderReleased later.
    pressedBy_.clear();
}

void BoxCollider::WatchPointers() {
    const Input& input = Input::Get();
    if (App().IsMobilePlatform()) {
        for (const Touch& touch : input.Touches()) {
            if (touch.phase == TouchPhase::Began) Press(touch.fingerId, Vector3(touch.position.x, touch.position.y, 0));
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) Release(touch.fingerId);
        }
        return;
    }
    const Vector2 mouse = input.MousePosition();
    // Down is handled before up, so a click that starts and ends within one frame still gives both
    // hooks.
    if (input.GetMouseButtonDown(0)) Press(kMousePointer, Vector3(mouse.x, mouse.y, 0));
    if (input.GetMouseButtonUp(0)) Release(kMousePointer);
}

void BoxCollider::Press(int pointerId, Vector3 screen) {
    auto camera = Camera::main();
    if (!IsAlive(camera)) return;
    const Ray ray = camera->ScreenPointToRay(screen);
    auto mine = Raycast(ray);
    if (!mine || *mine > camera->farClipPlane) return;
    // Only the nearest box takes the press; presses are rare, so a look at every box is cheap.
    for (auto& other : FindObjectsOfType<BoxCollider>()) {
        if (other.get() == this) continue;
        auto d = other->Raycast(ray);
        // On equal distances the lower address wins, so overlapping boxes agree on one taker.
        if (d && (*d < *mine || (*d == *mine && other.get() < this))) return;
    }
    // Recorded before the hooks run: if one disables this collider, OnDisabled clears the id
    // again.
    pressedBy_.insert(pointerId);
    SendToObject(*sceneObject(), &SceneComponent::OnColliderPressed);
}

void BoxCollider::Release(int pointerId) {
    if (!pressedBy_.erase(pointerId) || !sceneObject()) return;
    SendToObject(*sceneObject(), &SceneComponent::OnColliderReleased);
}

}  // namespace engine
