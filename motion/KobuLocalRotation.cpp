/*
 * Applies the configured turn in the object's own space each frame.
 */
#include "motion/KobuLocalRotation.h"

#include "engine/scene/Transform.h"
#include "motion/ComponentTransform.h"

void KobuLocalRotation::OnFrame() { motion::TransformOf(*this).Rotate(eulerAngles, engine::Space::Self); }
