// The binding classes of the awaitable tweens and the tween and animation helpers.
#include "motion/MotionBindings.h"

#include "engine/script/BindingBuilder.h"
#include "motion/AnimationUtil.h"
#include "motion/TweenConfig.h"
#include "motion/TweenExtention.h"
#include "motion/TweenPathUtil.h"

namespace StaticBindings {

using engine::BindingBuilder;
using engine::CancellationToken;
using engine::Overloads;
using TweenPtr = std::shared_ptr<engine::Tween>;

// Both functions are static, so scripts can call them without the instance the constructor would
// give.
engine::TypeBindingInfo AnimationUtil_Wrap::GetRegisterInfo() {
    return BindingBuilder<AnimationUtil>()
        .Constructor(Overloads<AnimationUtil()>())
        .StaticMethod("GetEmptyArray", &AnimationUtil::GetEmptyArray)
        .StaticMethod("Clone", &AnimationUtil::Clone)
        .Build();
}

// The point list itself is not bound: scripts extend it through AddPoint and read it back as a
// copy.
engine::TypeBindingInfo TweenPathUtil_Wrap::GetRegisterInfo() {
    return BindingBuilder<TweenPathUtil>()
        .Constructor(Overloads<TweenPathUtil()>())
        .Method("AddPoint", &TweenPathUtil::AddPoint)
        .Method("GetPathPoints", &TweenPathUtil::GetPathPoints)
        .Build();
}

// Getters and fields reach the same data. GetCure shares the curve object, so a change made
// through it shows in the asset, while GetJson hands out a copy of the text.
engine::TypeBindingInfo TweenConfig_Wrap::GetRegisterInfo() {
    return BindingBuilder<TweenConfig>()
        .Constructor(Overloads<TweenConfig()>())
        .Method("GetCure", &TweenConfig::GetCure)
        .Method("GetJson", &TweenConfig::GetJson)
        .Field("FlyCure", &TweenConfig::FlyCure)
        .Field("JsonParameters", &TweenConfig::JsonParameters)
        .Build();
}

// A pointer to a function carries no default arguments, so the two defaults are repeated here and
// must match the declaration of ToAwaiter. Without a constructor, scripts use the type only for
// its static method.
engine::TypeBindingInfo TweenExtention_Wrap::GetRegisterInfo() {
    return BindingBuilder<TweenExtention>()
        .NoConstructor()
        .StaticMethod("ToAwaiter", &TweenExtention::ToAwaiter, engine::Defaults{CancellationToken{}, TweenCancelBehaviour::Kill})
        .Build();
}

// A value: the script holds a copy, stored back after each instance call.
engine::TypeBindingInfo TweenAwaiter_Wrap::GetRegisterInfo() {
    using A = TweenAwaiter;
    // The parameterless form yields an awaiter without a tween, whose IsCompleted raises
    // NullReferenceException. IsCompleted is bound as a property, the form in which awaiting code
    // reads it, and has no setter.
    return BindingBuilder<A>()
        .Constructor(Overloads<A(), A(TweenPtr, CancellationToken, TweenCancelBehaviour)>())
        .Method("GetResult", &A::GetResult)
        .Method("OnCompleted", &A::OnCompleted)
        .Method("UnsafeOnCompleted", &A::UnsafeOnCompleted)
        .Method("GetAwaiter", &A::GetAwaiter)
        .Property("IsCompleted", &A::IsCompleted)
        .Build();
}

}  // namespace StaticBindings
