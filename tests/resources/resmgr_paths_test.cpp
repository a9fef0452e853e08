// Bundle paths by catalogue location, the configuration file and the asset-name rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "kernel/state/KernelState.h"
#include "resources/BundleCatalogue.h"
#include "tests/resources/resmgr_fixture.h"

namespace resmgr_test {
namespace {

// Checks how GResManager turns a bundle name into a path and a configuration file into server
// bases. A path depends on the catalogue record found for the name, the configured server list and
// the folders set by the fixture. The configuration tests write their own app_config.json, run
// frames until it is read and then query the getters, which must also answer before any read. The
// asset-name rule is a static function and is tested without the fixture.
class Paths : public ResMgrTest {};

TEST_F(Paths, BundlePathFollowsTheCatalogueRecord) {
    ReadConfig();
    const std::string pkg = FixtureBundles();
    const std::string cdn = "http://127.0.0.1/release-a/Android/release/1.0/";
    struct Case {
        const char* record;  // catalogue line, "" for none
        const char* name;
        // When true, ui is looked up as ui.ab and a recorded ui_77 becomes ui_77.ab, while
        // ui_77.ab stays as it is. When false, ui is looked up as given, finds nothing and falls
        // back to the package folder. Without a record the name is kept, with no extension added.
        bool autoCompletionExts;
        // The record's fifth field picks the folder: 1 the package, 2 the data folder, 3 the
        // server, 0 none at all. A name that climbs out with .. gives an empty path.
        std::string expected;
    } cases[] = {
        {"", "ui", true, pkg + "ui"},
        {"", "ui.ab", true, pkg + "ui.ab"},
        {"", "Android", false, pkg + "Android"},
        {"ui.ab|ui_77|10|h|2||0", "ui", true, DataFolder() + "ui_77.ab"},
        {"ui.ab|ui_77.ab|10|h|2||0", "ui", true, DataFolder() + "ui_77.ab"},
        {"ui.ab|ui_77|10|h|1||0", "ui", true, pkg + "ui_77.ab"},
        {"ui.ab|ui_77|10|h|3||1", "ui", true, cdn + "ui_77.ab"},
        {"ui.ab|ui_77|10|h|0||0", "ui", true, "ui_77.ab"},
        {"ui.ab|ui_77|10|h|2||0", "ui.ab", false, DataFolder() + "ui_77"},
        {"ui.ab|ui_77|10|h|2||0", "ui", false, pkg + "ui"},
        // Downloaded catalogues must not lead out of their folder.
        {"ui.ab|../../etc/passwd|10|h|2||0", "ui", true, ""},
        {"", "../ui", true, ""},
    };
    for (const auto& c : cases) {
        // Starts each case with an empty catalogue, or the ui.ab record of one would answer the
        // next.
        Rare::GFileManager::GetInstance()->SetStorageBundlesInfo(std::make_shared<Rare::BundleInfoMap>());
        if (*c.record) PutRecord(c.record);
        EXPECT_EQ(manager_->GetAssetBundlePath(c.name, c.autoCompletionExts), c.expected) << c.record << " / " << c.name;
    }
}

// The loaders read whatever catalogue registered, and none after a reset.
TEST_F(Paths, CatalogueIsTheRegisteredOneUntilReset) {
    ReadConfig();
    struct OneRecord : Rare::BundleCatalogue {
        std::optional<Rare::CatalogueRecord> FindRecord(const std::string& fileName) const override {
            if (fileName != "ui.ab") return std::nullopt;
            return Rare::CatalogueRecord{Rare::BundleStorageLocation::STORAGE, "ui_5.ab", 3, ""};
        }
        void StoreDownloadedBundle(const std::string&, const std::vector<uint8_t>&) override {}
    };
    auto catalogue = std::make_shared<OneRecord>();
    Rare::BundleCatalogue::Register(catalogue);
    EXPECT_EQ(manager_->GetAssetBundlePath("ui", true), DataFolder() + "ui_5.ab");
    EXPECT_EQ(manager_->GetAssetBundlePath("hud", true), FixtureBundles() + "hud");
    engine::Player::Get().Reset();
    // The test still holds the catalogue object, so it is the reset that drops the registration,
    // not the end of the object's life.
    EXPECT_EQ(Rare::BundleCatalogue::Current(), nullptr);
}

class Config : public ResMgrTest {
protected:
    // A package of its own holding only the configuration file (none for an empty text).
    void WriteConfig(const std::optional<std::string>& text) {
        engine::App().streamingAssetsPath = Root() + "/package";
        engine::files::CreateDirectory(engine::App().streamingAssetsPath);
        // An empty string is still a text and gets written; only nullopt leaves the file out.
        if (text) engine::files::WriteText(engine::App().streamingAssetsPath + "/app_config.json", *text);
    }
};

TEST_F(Config, FileCasesGiveRecordOrDefaults) {
    struct Case {
        std::optional<std::string> text;
        bool hotUpdate;
        size_t releaseBases;  // bases outside the debug environment
        bool errorLogged;
    } cases[] = {
        {"{}", false, 0, true},
        {"", false, 0, true},
        {std::nullopt, false, 0, true},  // no file: the loader fails
        {"not json {", false, 0, true},
        // Numbers out of range are parse errors like any other.
        {R"({"hot_update_enabled": true, "hot_update_cdn_release": ["a/"], "x": 1e999})", false, 0, true},
        {R"({"hot_update_enabled": true, "hot_update_cdn_release": ["a/"], "x": -1e400})", false, 0, true},
        {"[1, 2]", false, 0, true},
        {R"({"hot_update_enabled": true, "hot_update_cdn_release": ["a/", "b/", "c/"], "hot_update_cdn_debug": ["d/"]})", true, 3, false},
        {R"({"hot_update_enabled": "yes", "hot_update_cdn_release": []})", false, 0, true},
    };
    for (const auto& c : cases) {
        WriteConfig(c.text);
        engine::LogCapture log;
        ReadConfig();
        // A record is there even after a failed read. In the out-of-range cases the text enables
        // hot update and lists a base, yet the results are false and 0, so a parse error discards
        // the whole file.
        ASSERT_TRUE(manager_->AppConfig().has_value());
        EXPECT_EQ(manager_->GetHotUpdateEnabled(), c.hotUpdate) << c.text.value_or("(none)");
        EXPECT_EQ(manager_->GetAssetBundlesCDNPath().size(), c.releaseBases) << c.text.value_or("(none)");
        EXPECT_EQ(manager_->GetDefaultAssetBundlesCDNPath().empty(), c.releaseBases == 0);
        EXPECT_EQ(!log.Messages(engine::LogLevel::Error).empty(), c.errorLogged) << c.text.value_or("(none)");
        // The next case may write no file, and must not find this one's.
        std::filesystem::remove_all(Root() + "/package");
    }
}

TEST_F(Config, EnvironmentSelectsItsListAndDirectory) {
    WriteConfig(R"({"hot_update_cdn_release": ["http://r1/", "http://r2"], "hot_update_cdn_debug": ["http://d1/"], "bundle_hash": "md5"})");
    ReadConfig();
    // Base and directory are joined as they are, so a base needs its trailing slash: r2 without
    // one runs into Android.
    EXPECT_EQ(manager_->GetAssetBundlesCDNPath(), (std::vector<std::string>{"http://r1/Android/release/1.0", "http://r2Android/release/1.0"}));
    EXPECT_EQ(manager_->GetDefaultAssetBundlesCDNPath(), "http://r1/Android/release/1.0");
    EXPECT_TRUE(manager_->AppConfig()->DeclaresMd5BundleHash());
    // The getters read the flag on each call, so list and directory change with no second read of
    // the file.
    KernelState::isDebugEnvironment = true;
    EXPECT_EQ(manager_->GetAssetBundlesCDNPath(), (std::vector<std::string>{"http://d1/Android/debug/1.0"}));
    EXPECT_EQ(manager_->GetDefaultAssetBundlesCDNPath(), "http://d1/Android/debug/1.0");
    // The flag is static and would carry over into later tests; failed EXPECTs do not leave the
    // test early, so this line is still reached.
    KernelState::isDebugEnvironment = false;
    EXPECT_EQ(manager_->GetPanelShowDownLoadSize(), 2);
}

TEST_F(Config, NothingReadYetMeansHotUpdateOffAndNoBases) {
    engine::LogCapture log;
    EXPECT_FALSE(manager_->GetHotUpdateEnabled());
    EXPECT_TRUE(manager_->GetAssetBundlesCDNPath().empty());
    EXPECT_EQ(manager_->GetDefaultAssetBundlesCDNPath(), "");
    EXPECT_FALSE(log.Messages(engine::LogLevel::Error).empty());
}

TEST(AssetName, FileNameWithoutItsLastExtension) {
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"UI/coin.icon.png", "coin.icon"}, {"UI/button.png", "button"}, {"button", "button"}, {"a/b/c", "c"},
        {"UI/.hidden", ""},                 {"UI/", ""},                 {"", ""},              {"Scripts/util/Strings.js", "Strings"},
    };
    // For UI/coin.icon.png the part after the last slash is coin.icon.png, and the cut at its last
    // dot gives coin.icon. A leading dot counts too, so .hidden gives an empty name.
    for (const auto& c : cases) EXPECT_EQ(GResManager::AssetNameOf(c.path), c.name) << c.path;
}

}  // namespace
}  // namespace resmgr_test
