#pragma once
// Plays the animation tracks of one timeline one at a time, in the order the scripts choose,
// by moving the tracks' clips rather than cutting the timeline: waiting tracks are parked at
// 999 s, the track being played starts where the longest finished clip ends, and a finished
// track's first clip returns to 0 s. After each change the player plays 160 ms and pauses, so
// that it shows the new state.
//
// The routines (SetWaitAnimList, PlayAnim, SetDoenAnimList, SequencePlayAnim) run at once up
// to their first wait (unscaled milliseconds, resumed in the frame's continuation phase) and
// return there. They are not cancelled; each holds this object alive and checks the player
// after every wait, so a destroyed player ends the routine with an error log, as any failure
// inside a routine does. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"
#include "engine/script/Delegate.h"

class TimelineComp : public engine::Object {
public:
    using Callback = engine::Delegate<void()>;

    // A new sequencer over the player's tracks; starts SetWaitAnimList.
    static std::shared_ptr<TimelineComp> Create(std::shared_ptr<engine::PlayableDirector> director);

    void SetWaitAnimList();
    void PlayAnim(const std::string& name, Callback callBack);
    void SetDoenAnimList(const std::string& name);
    void SequencePlayAnim(const std::string& name, Callback call);
    // The first clip's duration, 0 without clips; KeyNotFoundException for an unknown name.
    double GetAnimDuration(const std::string& name) const;
    // The scene object of the animator bound to the track, or none.
    std::shared_ptr<engine::SceneObject> GetBindingSceneObject(const std::string& animName) const;

    const std::shared_ptr<engine::PlayableDirector> director;
    std::map<std::string, std::shared_ptr<engine::AnimationTrack>> animMap;
    std::vector<std::string> doneAnimList;
    std::vector<std::string> waitAnimList;

    struct Key {
        explicit Key() = default;
    };
    TimelineComp(Key, std::shared_ptr<engine::PlayableDirector> director);

private:
    double _getDoneAnimMaxDuration() const;
    // The player, or NullReferenceException once it is gone.
    engine::PlayableDirector& Player() const;
    // The track of a managed name; KeyNotFoundException when it is none, null once destroyed.
    std::shared_ptr<engine::AnimationTrack> Track(const std::string& name) const;

    static engine::Task RunSetWaitAnimList(std::shared_ptr<TimelineComp> self);
    static engine::Task RunPlayAnim(std::shared_ptr<TimelineComp> self, std::string name, Callback callBack);
    static engine::Task RunSetDoenAnimList(std::shared_ptr<TimelineComp> self, std::string name);
    static engine::Task RunSequencePlayAnim(std::shared_ptr<TimelineComp> self, std::string name, Callback call);
};
