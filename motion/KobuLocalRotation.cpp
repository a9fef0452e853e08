#include "motion/KobuLocalRotation.h"

#include "engine/scene/Transform.h"
#include "motion/MotionCurves.h"

void KobuLocalRotation::OnFrame() { motion::TransformOf(*this).Rotate(eulerAngles, engine::Space::Self); }
