/*
 * Registers HybridUITween's constructor, Execute, the playing state and the animation settings for
 * scripts.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/script/BindingBuilder.h"
#include "engine/tween/Tween.h"
#include "ui/screen/HybridUITween.h"

namespace StaticBindings {

engine::TypeBindingInfo HybridUITween_Wrap::GetRegisterInfo() {
    using T = HybridUITween;
    // tweenType crosses as a plain number and is cast unchecked: 9 is stored, and Execute then
    // starts nothing and returns none.
    return engine::BindingBuilder<T>()
        .Constructor(engine::Overloads<T()>())
        .Method("Execute", &T::Execute)
        .Property("IsPlaying", &T::IsPlaying)
        .Property("tweenType", [](const T& h) { return static_cast<int32_t>(h.tweenType); },
                  [](T& h, int32_t v) { h.tweenType = static_cast<T::TweenType>(v); })
        .Field("easeType", &T::easeType)
        .Field("delay", &T::delay)
        .Field("duration", &T::duration)
        .Field("beginOffset", &T::beginOffset)
        .Build();
}

}  // namespace StaticBindings
