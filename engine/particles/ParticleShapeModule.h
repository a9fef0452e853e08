#pragma once
// Where new particles start and which way they fly: from a point, or from inside a sphere
// outwards; in both cases in a random direction.
namespace engine {

enum class ParticleShapeType { Sphere = 0, Point = 1 };

struct ParticleShapeModule {
    ParticleShapeType shapeType = ParticleShapeType::Sphere;
    float radius = 1;
};

}  // namespace engine
