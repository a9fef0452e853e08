#pragma once
// Scene objects shared between scripts and native components, and the debugger modes.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Player.h"

namespace engine {
class SceneObject;
}

class NativeGlobal : public engine::Object {
public:
    enum class JsDebugger : int32_t { None = 0, Block = 1, Async = 2 };

    // The camera object the billboard components turn to face.
    inline static std::shared_ptr<engine::SceneObject> faceCamera;
    // Set by scripts; no native code reads it.
    inline static std::shared_ptr<engine::SceneObject> mainPlayer;

private:
    inline static const bool joinsReset_ = engine::JoinsReset([] {
        faceCamera.reset();
        mainPlayer.reset();
    });
};
