/*
 * Relays an image gesture to scripts: calls go through Gesture to the component, and its line
 * events come back through handlers added at start to the two stored callbacks.
 */
#include "ui/screen/FingerHelper.h"

#include "engine/core/BindWeak.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/SharedFrom.h"

engine::ImageGesture& FingerHelper::Gesture() const {
    if (!engine::IsAlive(ImageScript)) throw engine::NullReferenceException();
    return *ImageScript;
}

void FingerHelper::OnStarted() {
    auto& gesture = Gesture();
    auto self = engine::SharedFrom(this);
    // The handlers stay with the component ImageScript holds at this moment; assigning another
    // later does not move them.
    gesture.AddLinesUpdatedHandler(engine::BindWeak(self, [](FingerHelper& f, engine::ImageGesture&, const engine::ImageGestureEventArgs&) {
        f.OnLinesUpdated();
    }));
    gesture.AddLinesClearedHandler(engine::BindWeak(self, [](FingerHelper& f, engine::ImageGesture&, const engine::ImageGestureEventArgs&) {
        f.OnLinesCleared();
    }));
}

void FingerHelper::OnLinesUpdated() {
    if (uact) uact();
}

void FingerHelper::OnLinesCleared() {
    engine::log::Info("Lines cleared!");
    if (cact) cact();
}

void FingerHelper::SetFingerEnabled(bool enable) { Gesture().SetEnabled(enable); }

void FingerHelper::ReSet() { Gesture().Reset(); }

std::string FingerHelper::GetMatch() {
    auto match = Gesture().Match();
    return match ? match->name : std::string();
}

void FingerHelper::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<FingerHelper&>(clone);
    // The callbacks are not copied, so a clone reports nothing to scripts until its own are set.
    c.ImageScript = ImageScript;
}
