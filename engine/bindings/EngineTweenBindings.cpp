// Bindings of the tween engine: the tween handle, sequences and the starters.
#include "engine/bindings/EngineBindings.h"
#include "engine/core/SharedFrom.h"
#include "engine/scene/Transform.h"
#include "engine/script/BindingBuilder.h"
#include "engine/script/Delegate.h"
#include "engine/script/ScriptCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace StaticBindings {

using engine::BindingBuilder;
using engine::Defaults;
using engine::Tween;

namespace {

using Callback = engine::Delegate<void()>;

// Adapts a script delegate to the function type that the tween's callbacks take. A delegate that
// tests false gives an empty function, so the tween can see that there is no callback instead of
// holding a wrapper that does nothing.
std::function<void()> Wrapped(Callback cb) {
    if (!cb) return {};
    return [cb = std::move(cb)] {
        // Tested again at call time, because the callback may run long after it was set. A
        // delegate that tests false by then is skipped.
        if (cb) cb();
    };
}

// Guards the tween starters that act on a transform. A shared pointer can outlive the destruction
// of its scene object, so a null test alone would not do. The reference borrows from the pointer
// passed in and does not extend its life.
engine::Transform& Need(const std::shared_ptr<engine::Transform>& t) {
    if (!engine::IsAlive(t)) throw engine::NullReferenceException("the tween's transform is null or destroyed");
    return *t;
}

// Checks a script's number before the cast, since casting an integer to an enum checks nothing in
// C++. 0, 1 and 2 pass; -1 and 3 throw with the number in the message.
engine::LoopType LoopTypeOf(int32_t type) {
    if (type < 0 || type > 2) throw engine::ArgumentOutOfRangeException("loop type " + std::to_string(type) + " is not 0, 1 or 2");
    return static_cast<engine::LoopType>(type);
}

}  // namespace

// Binds the handle that controls a running tween. The setters return the tween again, so a script
// can chain them, as in SetEase followed by SetDelay and OnComplete. SetLoops with a single
// argument uses loop type 0, and Kill without one passes false. The script's Duration calls
// FullDuration.
engine::TypeBindingInfo engine_Tween_Wrap::GetRegisterInfo() {
    // The native setters return a plain reference; this turns it into a shared pointer, so that
    // the handle a script keeps shares ownership of the tween.
    auto self = [](Tween& t) { return engine::SharedFrom(&t); };
    return BindingBuilder<Tween>()
        .Method("Play", &Tween::Play)
        .Method("Pause", &Tween::Pause)
        .Method("Kill", [](Tween& t, bool complete) { t.Kill(complete); }, Defaults{false})
        .Method("Complete", &Tween::Complete)
        .Method("IsPlaying", &Tween::IsPlaying)
        .Method("IsComplete", &Tween::IsComplete)
        .Method("IsActive", &Tween::IsActive)
        .Method("Delay", &Tween::Delay)
        .Method("Duration", &Tween::FullDuration)
        .Method("SetEase", [self](Tween& t, int32_t ease) { return self(t.SetEase(engine::EaseFromNumber(ease))); })
        .Method("SetDelay", [self](Tween& t, float s) { return self(t.SetDelay(s)); })
        .Method("SetLoops", [self](Tween& t, int32_t loops, int32_t type) { return self(t.SetLoops(loops, LoopTypeOf(type))); },
                Defaults{0})
        .Method("SetAutoKill", [self](Tween& t, bool on) { return self(t.SetAutoKill(on)); })
        .Method("SetUnscaled", [self](Tween& t, bool on) { return self(t.SetUnscaled(on)); })
        .Method("OnComplete", [self](Tween& t, Callback cb) { return self(t.OnComplete(Wrapped(std::move(cb)))); })
        .Method("OnKill", [self](Tween& t, Callback cb) { return self(t.OnKill(Wrapped(std::move(cb)))); })
        .Build();
}

// Adds the two appending calls to what a tween already offers. Each returns a shared pointer made
// from the reference the native call gives back, which allows chaining.
engine::TypeBindingInfo engine_Sequence_Wrap::GetRegisterInfo() {
    using engine::Sequence;
    return BindingBuilder<Sequence>()
        .Base<Tween>()
        .Method("Append", [](Sequence& s, std::shared_ptr<Tween> t) { return engine::SharedFrom(&s.Append(t)); })
        .Method("AppendInterval", [](Sequence& s, float seconds) { return engine::SharedFrom(&s.AppendInterval(seconds)); })
        .Build();
}

// Binds the starters as static methods that return the new tween. Those that act on a transform
// pass it through Need first, so a null or destroyed target throws before any tween is made.
// Defaults fill the trailing arguments, so each list must match the end of its lambda's parameters
// in order and type.
engine::TypeBindingInfo engine_Tweens_Wrap::GetRegisterInfo() {
    using T = std::shared_ptr<engine::Transform>;
    using V = engine::Vector3;
    namespace tw = engine::Tweens;
    return BindingBuilder<TweensApi>()
        .StaticMethod("Move", [](T t, V end, float d, bool snap) { return tw::Move(Need(t), end, d, snap); }, Defaults{false})
        .StaticMethod("LocalMove", [](T t, V end, float d, bool snap) { return tw::LocalMove(Need(t), end, d, snap); },
                      Defaults{false})
        .StaticMethod("LocalRotate",
                      [](T t, V euler, float d, int32_t mode) {
                          // Tested before the transform, so a wrong mode is what gets reported
                          // even when the transform is null too. Mode 2, for example, throws here
                          // and never reaches the cast.
                          if (mode != 0 && mode != 1) throw engine::ArgumentOutOfRangeException("rotate mode must be 0 or 1");
                          return tw::LocalRotate(Need(t), euler, d, static_cast<engine::RotateMode>(mode));
                      },
                      Defaults{0})
        .StaticMethod("Scale", [](T t, V end, float d) { return tw::Scale(Need(t), end, d); })
        .StaticMethod("ShakePosition",
                      [](T t, float d, V strength, int32_t vibrato, float randomness, bool snap, bool fade) {
                          // The four defaults cover the last four parameters: with only a
                          // transform, duration and strength given, vibrato is 10, randomness 90,
                          // snap false and fade true.
                          return tw::ShakePosition(Need(t), d, strength, vibrato, randomness, snap, fade);
                      },
                      Defaults{10, 90.0f, false, true})
        .StaticMethod("ShakeRotation",
                      [](T t, float d, V strength, int32_t vibrato, float randomness, bool fade) {
                          // There is no snap parameter here, so the fourth optional argument of
                          // ShakePosition is not accepted and fade follows randomness directly.
                          return tw::ShakeRotation(Need(t), d, strength, vibrato, randomness, fade);
                      },
                      Defaults{10, 90.0f, true})
        .StaticMethod("PunchPosition",
                      [](T t, V punch, float d, int32_t vibrato, float elasticity, bool snap) {
                          // The vector comes before the duration here, the reverse of the shake
                          // calls. Left out, vibrato is 10, elasticity 1 and snap false.
                          return tw::PunchPosition(Need(t), punch, d, vibrato, elasticity, snap);
                      },
                      Defaults{10, 1.0f, false})
        .StaticMethod("PunchRotation",
                      [](T t, V punch, float d, int32_t vibrato, float elasticity) {
                          // Takes the same order as PunchPosition but without snap, so only
                          // vibrato and elasticity have defaults.
                          return tw::PunchRotation(Need(t), punch, d, vibrato, elasticity);
                      },
                      Defaults{10, 1.0f})
        .StaticMethod("Sequence", [] { return tw::NewSequence(); })
        .StaticMethod("KillTweensOf",
                      [](std::shared_ptr<engine::Object> target, bool complete) {
                          // Unlike the starters, this accepts a null target and answers 0 instead
                          // of throwing.
                          return target ? tw::KillTweensOf(*target, complete) : 0;
                      },
                      Defaults{false})
        .Build();
}

}  // namespace StaticBindings
