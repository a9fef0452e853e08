#pragma once
// The timeline player: a component that plays a playable asset, whose outputs each bind a
// stream name to a source object (a track; none for some outputs). Headless: playing only
// records state. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

struct PlayableBinding {
    std::string streamName;
    std::shared_ptr<Object> sourceObject;
};

class PlayableAsset : public EngineObject {
public:
    using EngineObject::EngineObject;
    // In the asset's order; names may repeat.
    std::vector<PlayableBinding> outputs;
};

class PlayableDirector : public SceneComponent {
public:
    std::shared_ptr<PlayableAsset> playableAsset;
    double time = 0;
    double initialTime = 0;
    bool playing = false;

    void Play() { playing = true; }
    void Play(std::shared_ptr<PlayableAsset> asset) {
        playableAsset = std::move(asset);
        playing = true;
    }
    void Pause() { playing = false; }
    void Stop() {
        playing = false;
        time = initialTime;
    }

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<PlayableDirector&>(clone);
        c.playableAsset = playableAsset, c.time = time, c.initialTime = initialTime;
    }
};

}  // namespace engine
