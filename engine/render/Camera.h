#pragma once
// A camera: projection settings and the order it renders in. Headless, nothing is drawn; the
// values are state the shell sets and tests read.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/DepthTextureMode.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public SceneComponent {
public:
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    int cullingMask = -1;
    Rect rect{0, 0, 1, 1};
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static std::shared_ptr<Camera> main();

    // Screen <-> world for an orthographic camera looking down +Z, screen size from the Screen.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<Camera&>(clone);
        c.orthographic = orthographic, c.orthographicSize = orthographicSize, c.fieldOfView = fieldOfView;
        c.nearClipPlane = nearClipPlane, c.farClipPlane = farClipPlane, c.depth = depth;
        c.clearFlags = clearFlags, c.backgroundColor = backgroundColor, c.cullingMask = cullingMask, c.rect = rect;
        c.depthTextureMode = depthTextureMode;
    }
};

}  // namespace engine
