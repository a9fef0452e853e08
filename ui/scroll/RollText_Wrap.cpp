/*
 * Exposes the marquee's three controls and four public fields to scripts, by member pointer.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIRect.h"
#include "ui/scroll/RollText.h"

namespace StaticBindings {

engine::TypeBindingInfo RollText_Wrap::GetRegisterInfo() {
    using R = RollText;
    // PlayTween reads speedTime while building the sequence, so a new value counts from the next
    // call; isDefaultPlay matters only if set before OnStarted.
    return engine::BindingBuilder<R>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<R()>())
        .Method("InitData", &R::InitData)
        .Method("PlayTween", &R::PlayTween)
        .Method("StopPlayTween", &R::StopPlayTween)
        .Field("speedTime", &R::speedTime)
        .Field("isDefaultPlay", &R::isDefaultPlay)
        .Field("mask", &R::mask)
        .Field("textTSF", &R::textTSF)
        .Build();
}

}  // namespace StaticBindings
