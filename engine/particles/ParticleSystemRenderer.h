#pragma once
// The renderer of a particle system, with the renderer's material and enabled flag. Headless,
// it draws nothing; whoever takes over the drawing switches it off.
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {};

}  // namespace engine
