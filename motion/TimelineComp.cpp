/*
 * Drives a timeline by moving clip starts and replaying the asset from a chosen time. The public
 * methods only start coroutines, which share the track map and the two name lists. A name enters
 * the map and the waiting list together, and moves to the finished list when its animation ends or
 * a script says so. The finished list then decides where the next animation starts. Sequence
 * playback uses the map alone and leaves both lists as they are.
 */
#include "motion/TimelineComp.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/SharedFrom.h"

namespace {

constexpr double kParked = 999;
constexpr int kSettleMs = 160;
// Puts the playhead just past the end of the longest finished clip: with a 2 s clip, at 2.016 s.
constexpr double kFinishedStep = 0.016;

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Seconds as whole milliseconds, truncated toward zero.
int ToMs(double seconds) { return static_cast<int>(std::trunc(seconds * 1000)); }

}  // namespace

// Starts nothing, because no shared_ptr owns the object yet and the routines need one.
TimelineComp::TimelineComp(Key, std::shared_ptr<engine::PlayableDirector> d) : director(std::move(d)) {}

// Tracks are registered before this returns, since the routine runs at once up to its first wait;
// the first PlayAnim can follow directly.
std::shared_ptr<TimelineComp> TimelineComp::Create(std::shared_ptr<engine::PlayableDirector> director) {
    auto comp = std::make_shared<TimelineComp>(Key{}, std::move(director));
    comp->SetWaitAnimList();
    return comp;
}

// The pointer stays set after the engine destroys the player, so liveness is tested on each call.
// Fetch the reference again after a wait instead of keeping the old one.
engine::PlayableDirector& TimelineComp::Player() const {
    if (!engine::IsAlive(director)) throw engine::NullReferenceException("the timeline player is gone");
    return *director;
}

std::shared_ptr<engine::AnimationTrack> TimelineComp::Track(const std::string& name) const {
    auto it = animMap.find(name);
    if (it == animMap.end()) throw engine::KeyNotFoundException("The given key '" + name + "' was not present in the dictionary.");
    return engine::IsAlive(it->second) ? it->second : nullptr;
}

// Takes the maximum, not the sum, because finished tracks all have their first clip at 0 s and so
// overlap: clips of 1.5 s and 2 s give 2. Gives 0 while nothing is finished; destroyed tracks are
// passed over.
double TimelineComp::_getDoneAnimMaxDuration() const {
    double longest = 0;
    for (const auto& name : doneAnimList) {
        auto it = animMap.find(name);
        if (it == animMap.end() || !engine::IsAlive(it->second)) continue;
        for (auto& clip : it->second->clips)
            if (clip && clip->duration > longest) longest = clip->duration;
    }
    return longest;
}

// The shared pointer and the name go into the coroutine by value, so both outlive the caller's own
// during a wait.
void TimelineComp::SetWaitAnimList() { RunSetWaitAnimList(engine::SharedFrom(this)); }
void TimelineComp::PlayAnim(const std::string& name, Callback callBack) { RunPlayAnim(engine::SharedFrom(this), name, std::move(callBack)); }
void TimelineComp::SetDoenAnimList(const std::string& name) { RunSetDoenAnimList(engine::SharedFrom(this), name); }
void TimelineComp::SequencePlayAnim(const std::string& name, Callback call) {
    RunSequencePlayAnim(engine::SharedFrom(this), name, std::move(call));
}

engine::Task TimelineComp::RunSetWaitAnimList(std::shared_ptr<TimelineComp> self) {
    auto& player = self->Player();
    if (!player.playableAsset) throw engine::NullReferenceException("the timeline player has no playable asset");
    // Outputs whose source is not a live animation track are skipped. Of two tracks with one name
    // the first is kept, as names are the only keys.
    for (auto& output : player.playableAsset->outputs) {
        auto track = std::dynamic_pointer_cast<engine::AnimationTrack>(output.sourceObject);
        if (!engine::IsAlive(track)) continue;
        const std::string& name = track->GetName();
        // A name known already, waiting or finished, is left alone.
        if (Contains(self->waitAnimList, name) || self->animMap.count(name)) {
            engine::log::Error("Name exist:" + name);
            continue;
        }
        self->waitAnimList.push_back(name);
        self->animMap.emplace(name, track);
        for (auto& clip : track->clips)
            if (clip) clip->start = kParked;
    }
    player.Play(player.playableAsset);
    co_await engine::Delay(kSettleMs);
    self->Player().Pause();
}

// A name that is unknown, or already finished, returns here without calling callBack.
engine::Task TimelineComp::RunPlayAnim(std::shared_ptr<TimelineComp> self, std::string name, Callback callBack) {
    if (!Contains(self->waitAnimList, name)) co_return;
    auto track = self->Track(name);
    if (!track) co_return;
    const double offset = self->_getDoneAnimMaxDuration();
    double longest = 0;
    for (auto& clip : track->clips) {
        if (!clip) continue;
        // All clips of the track start together, so the wait is the longest duration, not the
        // total. With 2 s finished and clips of 1 s and 1.5 s, both start at 2 s and the wait is
        // 1500 ms.
        clip->start = offset;
        if (clip->duration > longest) longest = clip->duration;
    }
    auto& player = self->Player();
    player.SetInitialTime(offset);
    player.Play(player.playableAsset);
    co_await engine::Delay(ToMs(longest));
    self->Player().Stop();
    // Runs up to its own wait before returning, so the name is already in the finished list when
    // callBack runs, though the pause is still to come.
    self->SetDoenAnimList(name);
    if (callBack) callBack();
}

engine::Task TimelineComp::RunSetDoenAnimList(std::shared_ptr<TimelineComp> self, std::string name) {
    auto& wait = self->waitAnimList;
    auto at = std::find(wait.begin(), wait.end(), name);
    if (at == wait.end()) co_return;
    // The name changes lists before the track is looked up, so a destroyed track counts as
    // finished too. A second call for the same name finds nothing waiting and does nothing.
    wait.erase(at);
    self->doneAnimList.push_back(name);
    auto track = self->Track(name);
    if (!track) co_return;
    bool first = true;
    for (auto& clip : track->clips) {
        if (!clip) continue;
        if (first) {
            clip->start = 0;
            first = false;
        } else {
            clip->start = kParked;
            engine::log::Error("Clip的个数大于1:" + name);
        }
    }
    auto& player = self->Player();
    // The name was added above, so this track's own clips count in the maximum.
    player.SetTime(self->_getDoneAnimMaxDuration() + kFinishedStep);
    player.Play(player.playableAsset);
    co_await engine::Delay(kSettleMs);
    self->Player().Pause();
}

// Takes names joined by '|' and lays their first clips end to end. For "a|b" with 1 s and 2 s, the
// starts are 0 and 1 and call runs after 3000 ms. An unknown name raises before playback, with the
// earlier clips already moved.
engine::Task TimelineComp::RunSequencePlayAnim(std::shared_ptr<TimelineComp> self, std::string name, Callback call) {
    double total = 0;
    size_t start = 0;
    for (;;) {
        size_t bar = name.find('|', start);
        std::string piece = name.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        auto track = self->Track(piece);
        // A destroyed track, or one without a first clip, takes up no time in the sequence.
        if (track && !track->clips.empty() && track->clips.front()) {
            track->clips.front()->start = total;
            total += track->clips.front()->duration;
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    auto& player = self->Player();
    player.SetTime(0);
    player.Play(player.playableAsset);
    co_await engine::Delay(ToMs(total));
    if (call) call();
}

// Looks at the first clip only, whereas PlayAnim waits for the longest.
double TimelineComp::GetAnimDuration(const std::string& name) const {
    auto track = Track(name);
    if (!track || track->clips.empty() || !track->clips.front()) return 0;
    return track->clips.front()->duration;
}

// Gives null when the track or animator is destroyed or the binding is not an animator; the player
// is checked only once a live track is found.
std::shared_ptr<engine::SceneObject> TimelineComp::GetBindingSceneObject(const std::string& animName) const {
    auto track = Track(animName);
    if (!track) return nullptr;
    auto animator = std::dynamic_pointer_cast<engine::Animator>(Player().GetGenericBinding(track));
    return engine::IsAlive(animator) ? animator->gameObject() : nullptr;
}
