// Engine value and asset types from scripts.
#include "tests/support/ScriptHarness.h"

QM_SCRIPT_TEST(ScriptEngineTypes, CurvesKeysColoursTexturesFonts, "engine/curves.js")
