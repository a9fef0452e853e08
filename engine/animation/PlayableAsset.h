#pragma once
// A playable asset (a timeline): its outputs, each binding a stream name to a source object (a
// track such as an AnimationTrack; none for some outputs). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"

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

}  // namespace engine
