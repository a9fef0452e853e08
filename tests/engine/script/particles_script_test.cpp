/*
 * Runs engine/particles.js as a single test through the script harness.
 */
#include "tests/support/ScriptHarness.h"

QM_SCRIPT_TEST(EngineScripts, ParticleSystems, "engine/particles.js")
