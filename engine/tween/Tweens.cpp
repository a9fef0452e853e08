#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SharedFrom.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRect.h"

namespace engine::Tweens {

namespace {

float Blend(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Blend(const Vector2& a, const Vector2& b, float t) { return Vector2::LerpUnclamped(a, b, t); }
Vector3 Blend(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Quaternion Blend(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

float Snap(float v, bool on) { return on ? std::round(v) : v; }
Vector2 Snap(Vector2 v, bool on) { return {Snap(v.x, on), Snap(v.y, on)}; }
Vector3 Snap(Vector3 v, bool on) { return {Snap(v.x, on), Snap(v.y, on), Snap(v.z, on)}; }

// The starters' getter and setter, called directly, and the blend of their value's type.
template <class T, class G, class S>
struct InlineAccess {
    S set;  // first: a step reads only this one
    G get;
    T Get() const { return get(); }
    void Set(const T& v) const { set(v); }
    T Mix(const T& from, const T& to, float t) const { return Blend(from, to, t); }
};

template <class T, class Target, class G, class S>
std::shared_ptr<Tween> StartValue(Target& target, const char* kind, G get, S set, T end, float duration, Vector4 record) {
    using Access = InlineAccess<T, G, S>;
    auto tween = std::make_shared<ValueTween<T, Access>>(SharedFrom<Object>(&target), Access{std::move(set), std::move(get)},
                                                         end, duration);
    return TweenManager::Get().Start(std::shared_ptr<Tween>(tween), kind, record);
}

// Keyframes of a shake: zero, then `segments - 1` offsets that turn by up to `randomness`
// from the opposite of the last one, fading when asked, then zero again.
std::vector<Vector3> ShakeKeys(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Bounded: a script's duration or vibrato sets the number of keys, which no screen shows
    // past a few thousand.
    constexpr double kMaxSegments = 4096;
    const double wanted = static_cast<double>(std::max(vibrato, 1)) * static_cast<double>(duration);
    const int segments = static_cast<int>(std::lround(std::clamp(wanted, 2.0, kMaxSegments)));
    Random& random = Random::Shared();
    std::vector<Vector3> keys{Vector3::zero()};
    Vector3 direction = random.onUnitSphere();
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            Quaternion turn = Quaternion::AngleAxis(random.Range(-randomness, randomness), random.onUnitSphere());
            direction = (turn * -direction).normalized();
        }
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(segments) : 1;
        keys.push_back(Vector3::Scale(direction, strength) * fade);
    }
    keys.push_back(Vector3::zero());
    return keys;
}

OffsetTween::Path Polyline(std::vector<Vector3> keys) {
    return [keys = std::move(keys)](float t) {
        const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
        const size_t i = std::min(static_cast<size_t>(at), keys.size() - 2);
        return Vector3::LerpUnclamped(keys[i], keys[i + 1], at - static_cast<float>(i));
    };
}

OffsetTween::Path PunchPath(Vector3 punch, int vibrato, float elasticity) {
    const float swings = static_cast<float>(std::max(vibrato, 1));
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return [=](float t) {
        float wave = std::sin(Mathf::PI * swings * t);
        if (wave < 0) wave *= elasticity;
        return punch * (wave * (1 - t));
    };
}

std::shared_ptr<Tween> StartOffset(Transform& t, OffsetTween::Channel channel, OffsetTween::Path path, float duration,
                                   const char* kind, const OffsetTween::Settings& settings) {
    if (!(duration > 0)) return nullptr;
    auto tween = std::make_shared<OffsetTween>(SharedFrom(&t), channel, std::move(path), duration, settings);
    return TweenManager::Get().Start(std::shared_ptr<Tween>(tween), kind, Vector4(settings.strength));
}

}  // namespace

std::shared_ptr<Tween> Move(Transform& t, Vector3 end, float duration, bool snapping) {
    return StartValue<Vector3>(
        t, "Move", [&t] { return t.position(); }, [&t, snapping](const Vector3& v) { t.SetPosition(Snap(v, snapping)); },
        end, duration, Vector4(end));
}

std::shared_ptr<Tween> LocalMove(Transform& t, Vector3 end, float duration, bool snapping) {
    return StartValue<Vector3>(
        t, "LocalMove", [&t] { return t.localPosition(); },
        [&t, snapping](const Vector3& v) { t.SetLocalPosition(Snap(v, snapping)); }, end, duration, Vector4(end));
}

std::shared_ptr<Tween> LocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::Shortest) {
        auto tween = LocalRotateQuaternion(t, Quaternion::Euler(endEuler), duration);
        return tween;
    }
    return StartValue<Vector3>(
        t, "LocalRotateEuler", [&t] { return t.localEulerAngles(); },
        [&t](const Vector3& e) { t.SetLocalEulerAngles(e); }, endEuler, duration, Vector4(endEuler));
}

std::shared_ptr<Tween> LocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
    return StartValue<Quaternion>(
        t, "LocalRotate", [&t] { return t.localRotation(); }, [&t](const Quaternion& q) { t.SetLocalRotation(q); }, end,
        duration, Vector4(end.x, end.y, end.z, end.w));
}

std::shared_ptr<Tween> Scale(Transform& t, Vector3 end, float duration) {
    return StartValue<Vector3>(
        t, "Scale", [&t] { return t.localScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, end, duration, Vector4(end));
}

std::shared_ptr<Tween> AnchorPos(UIRect& r, Vector2 end, float duration, bool snapping) {
    return StartValue<Vector2>(
        r, "AnchorPos", [&r] { return r.anchoredPosition(); },
        [&r, snapping](const Vector2& v) { r.SetAnchoredPosition(Snap(v, snapping)); }, end, duration,
        Vector4(end));
}

std::shared_ptr<Tween> AnchorPosX(UIRect& r, float end, float duration, bool snapping) {
    return StartValue<float>(
        r, "AnchorPosX", [&r] { return r.anchoredPosition().x; },
        [&r, snapping](const float& x) { r.SetAnchoredPosition({Snap(x, snapping), r.anchoredPosition().y}); }, end,
        duration, Vector4(end, 0));
}

std::shared_ptr<Tween> AnchorPosY(UIRect& r, float end, float duration, bool snapping) {
    return StartValue<float>(
        r, "AnchorPosY", [&r] { return r.anchoredPosition().y; },
        [&r, snapping](const float& y) { r.SetAnchoredPosition({r.anchoredPosition().x, Snap(y, snapping)}); }, end,
        duration, Vector4(end, 0));
}

std::shared_ptr<Tween> Fade(CanvasGroup& g, float end, float duration) {
    return StartValue<float>(
        g, "Fade", [&g] { return g.alpha; }, [&g](const float& a) { g.alpha = a; }, end, duration,
        Vector4(end, 0));
}

std::shared_ptr<Tween> ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                                     bool snapping, bool fadeOut) {
    if (!(duration > 0)) return nullptr;
    return StartOffset(t, OffsetTween::Channel::LocalPosition,
                       Polyline(ShakeKeys(duration, strength, vibrato, randomness, fadeOut)), duration, "ShakePosition",
                       {strength, vibrato, randomness, 0, snapping, fadeOut});
}

std::shared_ptr<Tween> ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
    if (!(duration > 0)) return nullptr;
    return StartOffset(t, OffsetTween::Channel::LocalRotation,
                       Polyline(ShakeKeys(duration, strength, vibrato, randomness, fadeOut)), duration, "ShakeRotation",
                       {strength, vibrato, randomness, 0, false, fadeOut});
}

std::shared_ptr<Tween> PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity,
                                     bool snapping) {
    return StartOffset(t, OffsetTween::Channel::LocalPosition, PunchPath(punch, vibrato, elasticity), duration,
                       "PunchPosition", {punch, vibrato, 0, elasticity, snapping, false});
}

std::shared_ptr<Tween> PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return StartOffset(t, OffsetTween::Channel::LocalRotation, PunchPath(punch, vibrato, elasticity), duration,
                       "PunchRotation", {punch, vibrato, 0, elasticity, false, false});
}

std::shared_ptr<Sequence> NewSequence() { return TweenManager::Get().Start(std::make_shared<Sequence>(), "Sequence"); }

int KillTweensOf(const Object& target, bool complete) { return TweenManager::Get().KillTweensOf(&target, complete); }

}  // namespace engine::Tweens
