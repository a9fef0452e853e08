/*
 * Registers two script tests by path; no scene is built here.
 */
#include "tests/support/ScriptHarness.h"

QM_SCRIPT_TEST(UIScripts, FingerGesture, "ui/finger.js")
QM_SCRIPT_TEST(UIScripts, UIParticles, "ui/ui_particles.js")
