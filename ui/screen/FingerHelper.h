#pragma once
// Gives scripts a finger-shape gesture: switch it on and off, reset it, ask which template the
// drawing matches, and two no-argument callbacks for lines updated and lines cleared. The
// recognition is the image-gesture component's (`ImageScript`); this adapter subscribes to it
// once, at start, and stays subscribed. A report before a script set its callback calls
// nothing. Without a live `ImageScript` every operation (and the start) raises the engine's
// null-reference error. Main thread only.
#include <memory>
#include <string>

#include "engine/scene/CloneMap.h"
#include "engine/script/Delegate.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/ImageGesture.h"

class FingerHelper : public engine::SceneComponent {
public:
    using Callback = engine::Delegate<void()>;

    std::shared_ptr<engine::ImageGesture> ImageScript;

    void SetFingerEnabled(bool enable);
    void SetLinesUpdate(Callback act) { uact = std::move(act); }
    void SetLinesCleared(Callback act) { cact = std::move(act); }
    void ReSet();
    // The matched template's name, or "".
    std::string GetMatch();

    void CopyFieldsTo(engine::SceneComponent& clone) const override;
    void RemapClonedReferences(const engine::CloneMap& map) override { ImageScript = map.Map(ImageScript); }

protected:
    void OnStarted() override;

private:
    engine::ImageGesture& Gesture() const;
    void OnLinesUpdated();
    void OnLinesCleared();

    Callback uact;
    Callback cact;
};
