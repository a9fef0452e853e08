// Script-level tests of the catalogue bindings.
#include "UpdateScripts.h"

TEST(UpdateScripts, BundleInfo) { Rare::testing::ExpectUpdateScriptPasses("bundle_info.js"); }
