#include "motion/KobuCameraShake.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

KobuCameraShake::KobuCameraShake() { RegisterMethod("ExecShake", &KobuCameraShake::ExecShake); }

// Every activation runs this hook, the first before the first frame too, so scheduling here
// alone gives one shake per activation.
void KobuCameraShake::OnEnabled() { Invoke("ExecShake", delay); }

void KobuCameraShake::ExecShake() {
    if (!engine::IsAlive(_camera)) {
        _camera = nullptr;
        if (auto o = engine::SceneObject::Find("Main Camera")) _camera = o->GetComponent<engine::Camera>();
    }
    if (!engine::IsAlive(_camera)) return;
    engine::Tweens::ShakePosition(*_camera->transform(), duration, strength, vibrato, randomness, false, true);
}

void KobuCameraShake::CopyFieldsTo(engine::SceneComponent& clone) const {
    auto& c = static_cast<KobuCameraShake&>(clone);
    c.delay = delay, c.duration = duration, c.strength = strength, c.vibrato = vibrato, c.randomness = randomness;
}
