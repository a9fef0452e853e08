#pragma once
// A camera: projection settings and the order it renders in. Headless, nothing is drawn; the
// values are state the shell sets and tests read, and the conversions between screen pixels,
// viewport coordinates (0 to 1 across the camera's rect) and world space are exact.
//
// The camera looks along its transform's forward (+Z), with +Y up; its transform's scale is
// ignored. A screen or viewport point's z is the distance in front of the camera along that
// axis. Screen pixels have their origin at the bottom left of the screen.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/DepthTextureMode.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public SceneComponent {
public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    int cullingMask = -1;
    Rect rect{0, 0, 1, 1};  // viewport rect, in fractions of the screen
    int targetDisplay = 0;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static std::shared_ptr<Camera> main();

    // The viewport rect clamped to the screen, in pixels, and its width over its height.
    Rect pixelRect() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point; orthographic rays all run along forward.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

    void CopyFieldsTo(SceneComponent& clone) const override {
        auto& c = static_cast<Camera&>(clone);
        c.orthographic = orthographic, c.orthographicSize = orthographicSize, c.fieldOfView = fieldOfView;
        c.nearClipPlane = nearClipPlane, c.farClipPlane = farClipPlane, c.depth = depth;
        c.clearFlags = clearFlags, c.backgroundColor = backgroundColor, c.cullingMask = cullingMask, c.rect = rect;
        c.targetDisplay = targetDisplay, c.depthTextureMode = depthTextureMode;
    }

private:
    // Half the view's width and height at distance 1 (perspective) or at any distance.
    Vector2 HalfExtent() const;
    Vector3 Position() const;
    Quaternion Rotation() const;
};

}  // namespace engine
