// Script-level tests of the atlas packer and the sprite animators.
#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "tests/support/ScriptHarness.h"
#include "tests/support/TestPng.h"

TEST(HudScripts, AtlasPackingAndSpriteAnimation) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qm_hud_scripts_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::Player::Get().Reset();
    engine::App().dataPath = (dir / "data").string();
    engine::App().persistentDataPath = (dir / "persistent").string();
    for (int i = 0; i < 4; ++i) {
        std::string name = "f";  // appended: GCC 12 at -O3 misreads a literal before a temporary
        name += std::to_string(i);
        name += ".png";
        qmtest::WritePng((dir / "data" / "Icons" / name).string(), 16 + 4 * i, 12, i);
    }
    qmtest::ExpectScriptPasses("hud/atlas_packing.js");
    engine::Player::Get().Reset();
    fs::remove_all(dir);
}
