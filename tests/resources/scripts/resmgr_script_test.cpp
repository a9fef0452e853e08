/*
 * Registers resources/resmgr.js as a test case run by the script harness.
 */
#include "tests/support/ScriptHarness.h"

QM_SCRIPT_TEST(ResMgrScripts, BindingsFromScripts, "resources/resmgr.js")
