// Script-level tests of the kernel's bindings.
#include "tests/support/ScriptHarness.h"

QM_SCRIPT_TEST(KernelScripts, Timer, "kernel/timer.js")
QM_SCRIPT_TEST(KernelScripts, TickRunner, "kernel/tick_runner.js")
QM_SCRIPT_TEST(KernelScripts, SharedValues, "kernel/kernel_state.js")
QM_SCRIPT_TEST(EngineScripts, Values, "engine/values.js")
