#pragma once
// Easing kinds, numbered as scripts pass them: 0 Unset, 1 Linear, 2-4 Sine, 5-7 Quad,
// 8-10 Cubic, 11-13 Quart, 14-16 Quint, 17-19 Expo, 20-22 Circ, 23-25 Elastic, 26-28 Back,
// 29-31 Bounce (each In, Out, InOut), 32 Flash, 33 InFlash, 34 OutFlash, 35 InOutFlash.
// Unset, the engine-internal 36 and 37, and any other number take the settings' default ease.
//
// The curves are the standard equations (back's overshoot 1.70158, elastic's period 0.3 of
// the duration, 0.45 for InOut). The Flash kinds are our own stand-in: Flash and InOutFlash
// ease as InOutQuad, InFlash as InQuad, OutFlash as OutQuad.
namespace engine {

enum class Ease : int {
    Unset = 0,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// The ease a number names; Unset for any number that names no curve (0, 36, 37, others).
Ease EaseFromNumber(int number);
// `e` itself, or the settings' default ease when `e` names no curve.
Ease ResolveEase(Ease e);
// The eased fraction of t in [0, 1]; an ease that names no curve takes the default.
float EaseValue(Ease e, float t);

}  // namespace engine
