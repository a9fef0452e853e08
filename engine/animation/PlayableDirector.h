#pragma once
// The timeline player: a component that plays a playable asset and binds objects (animators)
// to its tracks. Headless, it samples nothing: it keeps its state and records each call and
// each time write with its moment (unscaled game time), which is what tests read. Main thread
// only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/PlayableAsset.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class PlayableDirector : public SceneComponent {
public:
    struct Event {
        std::string what;  // "play", "pause", "stop", "time", "initialTime"
        double value = 0;  // the time written; the time at play, pause and stop
        float at = 0;      // unscaled game time of the call
    };

    std::shared_ptr<PlayableAsset> playableAsset;

    double time() const { return time_; }
    void SetTime(double t);
    double initialTime() const { return initialTime_; }
    void SetInitialTime(double t);
    bool playing() const { return playing_; }

    // Playing starts from the initial time when the player was stopped (and no time was
    // written since), else from the current time.
    void Play();
    void Play(std::shared_ptr<PlayableAsset> asset);
    void Pause();
    void Stop();

    // The object bound to a track (an animator, usually); none when nothing is.
    std::shared_ptr<Object> GetGenericBinding(const std::shared_ptr<Object>& track) const;
    void SetGenericBinding(const std::shared_ptr<Object>& track, std::shared_ptr<Object> value);

    const std::vector<Event>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }

    void CopyFieldsTo(SceneComponent& clone) const override;

private:
    void Note(const char* what, double value);

    double time_ = 0;
    double initialTime_ = 0;
    bool playing_ = false;
    bool stopped_ = true;
    std::vector<std::pair<std::weak_ptr<Object>, std::shared_ptr<Object>>> bindings_;
    std::vector<Event> events_;
};

}  // namespace engine
