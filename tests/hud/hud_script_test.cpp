/*
 * Runs the HUD script module in the package fixture and turns each check it recorded into a test
 * expectation.
 */
#include "HudPackage.h"
#include "tests/support/ScriptHarness.h"

namespace hudtest {

class HudScripts : public HudPackageTest {};

TEST_F(HudScripts, MeshesNumbersBarsAndTextsFromAScript) {
    qmtest::ScriptHarness h;
    try {
        h.RunModule("hud/hud_meshes.js");
    } catch (const std::exception& e) {
        ADD_FAILURE() << "script error: " << e.what();
    }
    // A script that recorded no checks would otherwise pass without having tested anything.
    ASSERT_FALSE(h.Checks().empty());
    for (const auto& c : h.Checks()) EXPECT_TRUE(c.passed) << c.name << ": " << c.detail;
}

}  // namespace hudtest
