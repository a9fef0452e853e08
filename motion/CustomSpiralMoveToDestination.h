#pragma once
// Sends its object out along an Archimedean spiral around where it stood at the start, in the
// plane z = destinationPosition.z, turning it about z with the spiral's angle; it ends after
// `m_Round` half-turns, or once the spiral's own angle stays below 1 degree after a step (a
// spiral that does not turn). Nothing is notified. Main thread only.
#include "engine/math/Vector3.h"
#include "engine/scene/SceneComponent.h"

#include <memory>

class CustomSpiralMoveToDestination : public engine::SceneComponent {
public:
    CustomSpiralMoveToDestination();

    std::shared_ptr<CustomSpiralMoveToDestination> DOMove();
    bool isPlaying() const { return _isPlaying; }

    void OnFrame() override;
    void CopyFieldsTo(engine::SceneComponent& clone) const override;

    engine::Vector3 destinationPosition;
    float speed = 6;
    float w = 0.5f;
    float v = 0.1f;
    float m_Round = 1;

private:
    float GetRadius() const { return v * _currTime; }
    // Reached by name only (animation events).
    void _Stop();

    bool _isPlaying = false;
    bool _stepped = false;  // the angle below is the spiral's own, not the start angle
    float _currTime = 0;
    float _currAngle = 0;
    engine::Vector3 _startPos;
};
