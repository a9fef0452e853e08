// Bindings of the timeline player and its model, animation clips and events, and the
// cancellation tokens with their source (both structures that share their state).
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationTrack.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/bindings/EngineBindings.h"
#include "engine/core/Cancellation.h"
#include "engine/render/AnimationClip.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

using engine::BindingBuilder;

engine::TypeBindingInfo engine_PlayableDirector_Wrap::GetRegisterInfo() {
    using engine::PlayableDirector;
    // Play is registered twice under one name, and each lambda pins down one overload: no
    // argument, or an asset whose pointer is moved on to the director. Writes to time and
    // initialTime go through SetTime and SetInitialTime, while playableAsset is bound as a plain
    // member, so assigning it runs no director code and does not start playback.
    return BindingBuilder<PlayableDirector>()
        .Base<engine::SceneComponent>()
        .NoConstructor()
        .Method("Play", [](PlayableDirector& d) { d.Play(); })
        .Method("Play", [](PlayableDirector& d, std::shared_ptr<engine::PlayableAsset> a) { d.Play(std::move(a)); })
        .Method("Pause", &PlayableDirector::Pause)
        .Method("Stop", &PlayableDirector::Stop)
        .Method("GetGenericBinding", &PlayableDirector::GetGenericBinding)
        .Method("SetGenericBinding", &PlayableDirector::SetGenericBinding)
        .Property("time", &PlayableDirector::time, &PlayableDirector::SetTime)
        .Property("initialTime", &PlayableDirector::initialTime, &PlayableDirector::SetInitialTime)
        .Field("playableAsset", &PlayableDirector::playableAsset)
        .Build();
}

engine::TypeBindingInfo engine_PlayableAsset_Wrap::GetRegisterInfo() {
    using engine::PlayableAsset;
    return BindingBuilder<PlayableAsset>()
        .NoConstructor()
        .Method("GetSourceObjects", [](const PlayableAsset& a) {
            // One element per output, in output order and unfiltered: an empty source stays in the
            // list and a repeated one repeats. Sources A, none, B give three elements, so an index
            // here is also the output's index.
            std::vector<std::shared_ptr<engine::Object>> out;
            for (auto& o : a.outputs) out.push_back(o.sourceObject);
            return out;
        })
        .Property("name", [](const PlayableAsset& a) { return a.GetName(); })
        .Build();
}

engine::TypeBindingInfo engine_AnimationTrack_Wrap::GetRegisterInfo() {
    using engine::AnimationTrack;
    // The lambda returns by value, so GetClips hands out a copy of the clip container; adding or
    // removing elements in it leaves the track's own list as it was.
    return BindingBuilder<AnimationTrack>()
        .NoConstructor()
        .Method("GetClips", [](const AnimationTrack& t) { return t.clips; })
        .Property("name", [](const AnimationTrack& t) { return t.GetName(); })
        .Build();
}

engine::TypeBindingInfo engine_TimelineClip_Wrap::GetRegisterInfo() {
    using engine::TimelineClip;
    // Scripts see no end time and derive it: start 2 and duration 3 end at 5.
    return BindingBuilder<TimelineClip>().NoConstructor().Field("start", &TimelineClip::start).Field("duration", &TimelineClip::duration).Build();
}

engine::TypeBindingInfo engine_AnimationClip_Wrap::GetRegisterInfo() {
    using engine::AnimationClip;
    // A new name goes through SetName; length, frameRate and legacy are members written directly.
    return BindingBuilder<AnimationClip>()
        .Constructor(engine::Overloads<AnimationClip()>())
        .Property("name", [](const AnimationClip& c) { return c.GetName(); }, [](AnimationClip& c, std::string n) { c.SetName(std::move(n)); })
        .Field("length", &AnimationClip::length)
        .Field("frameRate", &AnimationClip::frameRate)
        .Field("legacy", &AnimationClip::legacy)
        .Build();
}

engine::TypeBindingInfo engine_AnimationEvent_Wrap::GetRegisterInfo() {
    using engine::AnimationEvent;
    return BindingBuilder<AnimationEvent>()
        .Constructor(engine::Overloads<AnimationEvent()>())
        .Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("stringParameter", &AnimationEvent::stringParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Build();
}

engine::TypeBindingInfo engine_CancellationToken_Wrap::GetRegisterInfo() {
    using engine::CancellationToken;
    // No constructor signature is given: a script takes a token from None or from a source's
    // Token. The getters have no setters, so a token can observe a request but not make one.
    return BindingBuilder<CancellationToken>()
        .Method("ThrowIfCancellationRequested", &CancellationToken::ThrowIfCancellationRequested)
        .Property("IsCancellationRequested", &CancellationToken::IsCancellationRequested)
        .Property("CanBeCanceled", &CancellationToken::CanBeCanceled)
        .StaticProperty("None", &CancellationToken::None)
        .Build();
}

engine::TypeBindingInfo engine_CancellationTokenSource_Wrap::GetRegisterInfo() {
    using engine::CancellationTokenSource;
    // Only the source exposes Cancel, so a script can pass its token on without passing the means
    // to cancel.
    return BindingBuilder<CancellationTokenSource>()
        .Constructor(engine::Overloads<CancellationTokenSource()>())
        .Method("Cancel", &CancellationTokenSource::Cancel)
        .Property("Token", &CancellationTokenSource::Token)
        .Property("IsCancellationRequested", &CancellationTokenSource::IsCancellationRequested)
        .Build();
}

}  // namespace StaticBindings
