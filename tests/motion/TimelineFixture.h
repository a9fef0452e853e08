/*
 * Builds timeline players from short track descriptions and steps them by hand in 16 ms frames.
 * The fixture keeps every track it creates, so a test can look one up by name and inspect it while
 * the director plays the asset. RunFor rounds up to whole frames: 100 ms gives 100 / 16 + 1 = 7
 * frames, or 112 ms.
 */
#pragma once
// A fresh world with a timeline player over named animation tracks (clip durations given per
// track), and frames of 16 ms of unscaled time.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"

namespace motiontest {

struct TrackSpec {
    std::string name;
    std::vector<double> clips;  // durations, in seconds
};

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Player::Get().Reset(); }
    void TearDown() override { engine::Player::Get().Reset(); }

    std::shared_ptr<engine::PlayableDirector> MakeDirector(std::initializer_list<TrackSpec> tracks) {
        auto asset = std::make_shared<engine::PlayableAsset>("timeline");
        // The first output has no track, so code that walks the outputs has to cope with a null
        // entry before it meets the real tracks.
        asset->outputs.push_back({"Markers", nullptr});
        for (const auto& t : tracks) {
            auto track = std::make_shared<engine::AnimationTrack>(t.name);
            for (double d : t.clips) track->clips.push_back(std::make_shared<engine::TimelineClip>(0, d));
            asset->outputs.push_back({t.name, track});
            tracks_.push_back(track);
        }
        auto director = engine::SceneObject::Create("Timeline")->AddComponent<engine::PlayableDirector>();
        director->playableAsset = asset;
        return director;
    }
    // Returns the first match when names repeat, across all directors made in the test, and null
    // for an unknown name.
    std::shared_ptr<engine::AnimationTrack> TrackNamed(const std::string& name) const {
        for (auto& t : tracks_)
            if (t->GetName() == name) return t;
        return nullptr;
    }
    static void Frame() { engine::Player::Get().Step(0.016f); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames for at least `ms` of unscaled time.
    static void RunFor(int ms) { Frames(ms / 16 + 1); }
    static float Now() { return engine::GameClock().UnscaledTime(); }

private:
    std::vector<std::shared_ptr<engine::AnimationTrack>> tracks_;
};

}  // namespace motiontest
