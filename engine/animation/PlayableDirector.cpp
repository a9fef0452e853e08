/*
 * Keeps a timeline player's position and state and logs the calls that change them. Nothing here
 * advances the time: it moves through SetTime, Stop, or a Play that follows a stop. The stopped_
 * flag links them, deciding whether Play rewinds.
 */
#include "engine/animation/PlayableDirector.h"

#include "engine/core/Runtime.h"

namespace engine {

void PlayableDirector::Note(const char* what, double value) { events_.push_back({what, value, GameClock().UnscaledTime()}); }

void PlayableDirector::SetTime(double t) {
    time_ = t;
    stopped_ = false;  // a time written after a stop is where the next play starts
    Note("time", t);
}

void PlayableDirector::SetInitialTime(double t) {
    initialTime_ = t;
    Note("initialTime", t);
}

void PlayableDirector::Play() {
    // After Stop and SetTime(2), play starts at 2; after Stop alone it starts at the initial time.
    // A pause leaves the flag alone, so play resumes where it was.
    if (stopped_) time_ = initialTime_;
    stopped_ = false;
    playing_ = true;
    Note("play", time_);
}

// Changing the asset does not rewind: unless stopped, the new one continues from the current time.
void PlayableDirector::Play(std::shared_ptr<PlayableAsset> asset) {
    playableAsset = std::move(asset);
    Play();
}

void PlayableDirector::Pause() {
    playing_ = false;
    Note("pause", time_);
}

void PlayableDirector::Stop() {
    playing_ = false;
    stopped_ = true;
    time_ = initialTime_;
    Note("stop", time_);
}

std::shared_ptr<Object> PlayableDirector::GetGenericBinding(const std::shared_ptr<Object>& track) const {
    // An expired key locks to null and would otherwise match a null track.
    for (auto& [key, value] : bindings_)
        if (!key.expired() && key.lock() == track) return value;
    return nullptr;
}

void PlayableDirector::SetGenericBinding(const std::shared_ptr<Object>& track, std::shared_ptr<Object> value) {
    // Removes the track's former binding and those of dead tracks, so a track has at most one
    // entry. A null track does just this sweep.
    std::erase_if(bindings_, [&](auto& b) { return b.first.expired() || b.first.lock() == track; });
    if (track) bindings_.emplace_back(track, std::move(value));
}

// The clone must be a PlayableDirector. Its playing state and event log are not copied.
void PlayableDirector::CopyFieldsTo(SceneComponent& clone) const {
    auto& c = static_cast<PlayableDirector&>(clone);
    c.playableAsset = playableAsset, c.time_ = time_, c.initialTime_ = initialTime_, c.bindings_ = bindings_;
}

}  // namespace engine
