#pragma once
// The UI root: owns the canvas ("Canvas", with its scaler) and the UI camera ("UICamera"),
// chooses how the canvas scales to the screen's aspect, lowers the render resolution to a
// limit and works out the full and notch-free UI sizes. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/SceneComponent.h"
#include "engine/script/Delegate.h"

namespace engine {
class Camera;
class CanvasScaler;
class Transform;
}
class EnterFrameTimer;

class UIRoot : public engine::SceneComponent {
public:
    using OnChangeScreenSizeComplete = engine::Delegate<void()>;

    void Init();
    void UpdateScreenSize(int32_t limitValue = 0, OnChangeScreenSizeComplete onComplete = {});
    void SetUICameraOrthographicSize(float value);
    void SetCanvasScalerReferenceResolution(engine::Vector2 value);

    std::shared_ptr<engine::Transform> GetStage() const { return canvasTSF.lock(); }
    std::shared_ptr<engine::Camera> GetStageCamera() const { return uiCamera.lock(); }
    engine::Vector2 GetScreenFullSizeDelta() const { return _fullSizeDelta; }
    engine::Vector2 GetUIReferenceResolution() const { return _uiReferenceResolution; }
    engine::Vector2 GetCanvasFullSize() const { return _uiCanvasFullSize; }
    engine::Vector2 GetCanvasSafeSize() const { return _uiCanvasSafeSize; }

    void OnStarted() override;

private:
    void ApplySizes(const std::shared_ptr<EnterFrameTimer>& timer, float rate, int32_t width, int32_t height,
                    const OnChangeScreenSizeComplete& onComplete);
    bool MatchesWidth() const;

    std::weak_ptr<engine::Transform> canvasTSF;
    std::weak_ptr<engine::Transform> uiCameraTSF;
    std::weak_ptr<engine::Camera> uiCamera;
    std::weak_ptr<engine::CanvasScaler> canvasScaler;
    int32_t _originalWidth = 0;
    int32_t _originalHeight = 0;
    engine::Vector2 _fullSizeDelta{0, 0};
    engine::Vector2 _uiReferenceResolution{1080, 1920};
    engine::Vector2 _uiCanvasFullSize{0, 0};
    engine::Vector2 _uiCanvasSafeSize{0, 0};
    int32_t currLimitValue = -1;
};
