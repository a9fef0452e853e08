// Script-level tests of the UI widgets' bindings.
#include "tests/support/ScriptHarness.h"

QM_SCRIPT_TEST(UIScripts, EntranceDepthAndMarkers, "ui/markers.js")
