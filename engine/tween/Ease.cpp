/*
 * Turns the elapsed fraction of a loop into the fraction of the motion to show. EaseValue answers
 * both ends itself, lets ResolveEase replace a value that names no curve, and leaves the rest to
 * Curve, whose switch holds the formulas. The bounce and elastic kinds come from one helper each,
 * mirrored or halved for the other directions. Nothing is stored here; the default ease is read
 * from TweenSettings when it is needed.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/tween/TweenSettings.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// The ends are returned outright because the formula misses 0 at t = 0 (it gives about -0.0005 for
// period 0.3). Shifting the sine by a quarter period makes it reach 1 at t = 1.
float Elastic(float t, float period) {  // the In curve
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float s = period / 4;
    t -= 1;
    return -(std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

// Needs t within 0..1: beyond 1, for example, InCirc would take the root of a negative number and
// return NaN.
float Curve(Ease e, float t) {
    switch (e) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
        case Ease::InFlash: return t * t;
        case Ease::OutQuad:
        case Ease::OutFlash: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
        case Ease::Flash:
        // Two half-size curves joined at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutFlash: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic: return Elastic(t, 0.3f);
        case Ease::OutElastic: return 1 - Elastic(1 - t, 0.3f);
        case Ease::InOutElastic:
            return t < 0.5f ? Elastic(2 * t, 0.45f) / 2 : 1 - Elastic(2 - 2 * t, 0.45f) / 2;
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
        }
        // Both halves give 0.5 at t = 0.5 whatever s is, so changing the overshoot opens no jump
        // in the middle.
        case Ease::InOutBack: {
            constexpr float s = kOvershoot * 1.525f;
            if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
            float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace

// The range is tested before the cast, which relies on the enum having no gaps between Linear and
// InOutFlash. A kind added after InOutFlash stays Unset until the upper bound moves too.
Ease EaseFromNumber(int number) {
    return number >= static_cast<int>(Ease::Linear) && number <= static_cast<int>(Ease::InOutFlash) ? static_cast<Ease>(number)
                                                                                                     : Ease::Unset;
}

// The settings' value goes through the same check, since it may name no curve either; OutQuad then
// ends the search, so the result is never Unset.
Ease ResolveEase(Ease e) {
    Ease named = EaseFromNumber(static_cast<int>(e));
    if (named != Ease::Unset) return named;
    Ease fallback = EaseFromNumber(static_cast<int>(TweenSettings::Get().defaultEaseType));
    return fallback == Ease::Unset ? Ease::OutQuad : fallback;
}

// Exact ends let a finished tween land on its end value without rounding error. In between, the
// Back and Elastic kinds leave 0..1, so callers must not assume that range.
float EaseValue(Ease e, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Curve(ResolveEase(e), t);
}

}  // namespace engine
