/*
 * Registers resources/loaders.js as a test case run by the script harness.
 */
#include "tests/support/ScriptHarness.h"

QM_SCRIPT_TEST(LoaderScripts, BindingsFromScripts, "resources/loaders.js")
