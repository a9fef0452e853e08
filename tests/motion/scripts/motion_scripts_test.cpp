// The motion components as scripts use them.
#include "tests/support/ScriptHarness.h"

QM_SCRIPT_TEST(MotionScripts, MoversEffectsAndBillboard, "motion/motion.js")
