#include "tests/support/ScriptHarness.h"

QM_SCRIPT_TEST(UIScripts, FingerGesture, "ui/finger.js")
