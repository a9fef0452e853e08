/*
 * Packs the loader fixtures into loose bundles plus an archive, then reads the result back through
 * the engine's own loading classes. The Package fixture packs afresh before each of its tests and
 * wipes the folder afterwards, so those tests share no state and need no order among themselves.
 * They compare the written text files line by line, open bundles by file path, by jar path and by
 * asynchronous request, and look at what survives an unload. The last test stands apart from the
 * fixture: it hands PackPackage small broken source trees and expects an exception that names the
 * cause.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/PackageBuilder.h"
#include "engine/assets/ObjectTemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Md5.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Splits at '\n' without keeping it. A newline at the very end adds no empty entry, so "a\nb\n"
// gives two lines, while an empty line in the middle is kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t e = text.find('\n', pos);
        // On a last line without a newline e is npos, and the huge count e - pos is cut by substr
        // to what is left of the text.
        out.push_back(text.substr(pos, e - pos));
        pos = e == std::string::npos ? text.size() : e + 1;
    }
    return out;
}

class Package : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time, in one process or
        // several, out of each other's folders.
        root_ = fs::temp_directory_path() / ("qm_pack_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run may have left a folder under the same process id, and its stale files
        // would pass for packed ones.
        fs::remove_all(root_);
        out_ = (root_ / "out").string();
        archive_ = (root_ / "package.apk").string();
        summary_ = PackPackage({std::string(QM_SOURCE_DIR) + "/tests/fixtures/loaders", out_, archive_});
        bundles_ = out_ + "/AssetBundles/Android/";
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    std::string out_, archive_, bundles_;
    PackSummary summary_;
};

TEST_F(Package, TreeHoldsBundlesTableVersionConfigAndCatalogue) {
    EXPECT_EQ(summary_.bundles, (std::vector<std::string>{"common", "scripts", "ui"}));
    for (auto f : {"common.ab", "scripts.ab", "ui.ab", "Android", "bundles_table.txt", "buildversion.txt", "bundleFiles.txt"})
        EXPECT_TRUE(files::FileExists(bundles_ + f)) << f;
    EXPECT_EQ(files::ReadText(bundles_ + "buildversion.txt"), "1.0.2.3\n");

    auto table = Lines(files::ReadText(bundles_ + "bundles_table.txt"));
    // A table row is the asset's path, a bar and its bundle's name without ".ab".
    EXPECT_NE(std::find(table.begin(), table.end(), "Scripts/GameMain.js|scripts"), table.end());
    EXPECT_NE(std::find(table.begin(), table.end(), "UI/button.png|ui"), table.end());
    for (auto& l : table) EXPECT_EQ(l.find(".meta.json"), std::string::npos);

    auto config = nlohmann::json::parse(files::ReadText(out_ + "/app_config.json"));
    EXPECT_EQ(config["bundle_hash"], "md5");
    EXPECT_EQ(config["hot_update_enabled"], false);

    auto catalogue = Lines(files::ReadText(bundles_ + "bundleFiles.txt"));
    // Must stop the test on failure, because the rows are indexed below: the two text files come
    // first and the bundles follow.
    ASSERT_EQ(catalogue.size(), 5u);
    EXPECT_EQ(catalogue[0].rfind("bundles_table.txt|bundles_table.txt|", 0), 0u);
    EXPECT_EQ(catalogue[1].rfind("buildversion.txt|buildversion.txt|", 0), 0u);
    auto ui = files::ReadBytes(bundles_ + "ui.ab");
    // Size and MD5 are taken from the bundle on disk, so the expected row follows whatever bytes
    // the packer wrote, and only the three trailing fields are fixed here.
    EXPECT_EQ(catalogue[4], "ui.ab|ui.ab|" + std::to_string(ui.size()) + "|" + text::Md5Hex(ui) + "|1|lobby|0");
    // The suffix is nine characters long. A row shorter than that would wrap the start position,
    // and substr would throw.
    EXPECT_EQ(catalogue[2].substr(catalogue[2].size() - 9), "|1|base|1");  // common: OnLine
}

TEST_F(Package, ManifestGivesDirectAndAllDependencies) {
    auto manifestBundle = AssetBundle::LoadFromFile(bundles_ + "Android");
    ASSERT_TRUE(manifestBundle);
    auto manifest = manifestBundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kAssetName);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetDirectDependencies("scripts.ab"), (std::vector<std::string>{"ui.ab"}));
    // The result is transitive: common.ab is no direct dependency of scripts.ab, so it can only
    // come in through ui.ab, and it is listed after it.
    EXPECT_EQ(manifest->GetAllDependencies("scripts.ab"), (std::vector<std::string>{"ui.ab", "common.ab"}));
    EXPECT_TRUE(manifest->GetAllDependencies("common.ab").empty());
    // Passing false closes the bundle but leaves the manifest usable, so a caller may drop the
    // bundle once it has the manifest.
    manifestBundle->Unload(false);
    EXPECT_TRUE(IsAlive(manifest));
}

TEST_F(Package, AssetsDecodeByKind) {
    auto ui = AssetBundle::LoadFromFile(bundles_ + "ui.ab");
    ASSERT_TRUE(ui);
    auto icon = ui->LoadAsset<Texture2D>("icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 64);
    EXPECT_EQ(icon->height(), 32);
    EXPECT_EQ(icon->GetPixel(3, 3).r, 255);
    EXPECT_EQ(ui->LoadAsset("icon"), icon) << "a second load gives the same object";

    auto button = ui->LoadAsset<Sprite>("button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->rect().width, 16);
    EXPECT_FLOAT_EQ(button->normalizedPivot().y, 0);
    EXPECT_FLOAT_EQ(button->pixelsPerUnit(), 32);
    EXPECT_FLOAT_EQ(button->border().w, 5);
    EXPECT_EQ(button->meshType(), SpriteMeshType::FullRect);
    // The requested type takes part in the lookup: "button" exists as a Sprite, and asking for a
    // Texture2D gives null instead of a conversion.
    EXPECT_EQ(ui->LoadAsset<Texture2D>("button"), nullptr);

    auto atlas = ui->LoadAsset<SpriteAtlas>("main");
    ASSERT_TRUE(atlas);
    auto sprites = atlas->GetSprites();
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1]->GetName(), "right(Clone)");
    EXPECT_FLOAT_EQ(sprites[1]->rect().x, 16);
    // A second call must build new sprites rather than hand out the earlier ones, so a caller owns
    // changes to its own set.
    EXPECT_NE(atlas->GetSprites()[0], sprites[0]) << "each call copies";

    auto panel = ui->LoadAsset<ObjectTemplate>("Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->root()->GetName(), "Panel");
    ASSERT_EQ(panel->root()->transformPtr()->childCount(), 2);
    // Children are counted from 0, so this is the second one; the assertion above keeps the index
    // in range.
    auto close = panel->root()->transformPtr()->GetChild(1)->gameObject();
    EXPECT_EQ(close->GetName(), "Close");
    EXPECT_FALSE(close->activeSelf());

    auto common = AssetBundle::LoadFromFile(bundles_ + "common.ab");
    auto mat = common->LoadAsset<Material>("default");
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->shader()->GetName(), "UI/Default");
    EXPECT_FLOAT_EQ(mat->GetFloat("_Alpha"), 0.5f);
    // The JSON comes back as the raw text with its final newline, not parsed or reformatted.
    EXPECT_EQ(common->LoadAsset<TextAsset>("settings")->text(), "{\"volume\": 0.5}\n");
    // The three are the material "default", the text "default" and the text "settings", so assets
    // sharing a name are not merged.
    EXPECT_EQ(common->LoadAllAssets().size(), 3u);
    EXPECT_EQ(common->LoadAsset<TextAsset>("default")->text(), "the default text\n") << "two assets share a name; the kind picks";
    // Loading the text of the same name in between must not displace the material: the repeated
    // request still gives the first object.
    EXPECT_EQ(common->LoadAsset<Material>("default"), mat);
    EXPECT_EQ(common->LoadAsset("absent"), nullptr);
}

TEST_F(Package, UnloadKeepsLoadedAssetsUnlessAskedNotTo) {
    auto ui = AssetBundle::LoadFromFile(bundles_ + "ui.ab");
    auto icon = ui->LoadAsset<Texture2D>("icon");
    ui->Unload(false);
    EXPECT_FALSE(IsAlive(ui));
    EXPECT_TRUE(IsAlive(icon));
    // The handle outlives the bundle it names, and a load through it after the unload gives null
    // rather than an exception.
    EXPECT_EQ(ui->LoadAsset("icon"), nullptr);
    // The file can be opened again although an asset from its first opening is still alive.
    auto again = AssetBundle::LoadFromFile(bundles_ + "ui.ab");
    auto icon2 = again->LoadAsset<Texture2D>("icon");
    // Passing true destroys the assets loaded from this bundle along with it.
    again->Unload(true);
    EXPECT_FALSE(IsAlive(icon2));
}

TEST_F(Package, ArchiveEntriesOpenThroughJarPaths) {
    // The part before "!/" names the archive on disk and the part after it the entry inside.
    std::string jar = "jar:file://" + archive_ + "!/assets/AssetBundles/Android/";
    auto scripts = AssetBundle::LoadFromFile(jar + "scripts.ab");
    ASSERT_TRUE(scripts);
    auto main = scripts->LoadAsset<TextAsset>("GameMain");
    ASSERT_TRUE(main);
    EXPECT_NE(main->text().find("require('util/Strings')"), std::string::npos);
    EXPECT_EQ(AssetBundle::LoadFromFile(jar + "absent.ab"), nullptr);
}

TEST_F(Package, AsyncRequestsFinishOnTheirFirstPoll) {
    auto request = AssetBundle::LoadFromFileAsync(bundles_ + "scripts.ab");
    // Nothing is polled or waited for between the request and this check.
    ASSERT_TRUE(request->isDone());
    auto bundle = request->assetBundle();
    ASSERT_TRUE(bundle);
    auto load = bundle->LoadAllAssetsAsync();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->allAssets().size(), 2u);
    auto missing = AssetBundle::LoadFromFileAsync(bundles_ + "absent.ab");
    EXPECT_TRUE(missing->isDone());
    // A missing file still completes its request; the null bundle is the only sign of failure, so
    // callers must check it.
    EXPECT_EQ(missing->assetBundle(), nullptr);
}

TEST(PackageErrors, MalformedSourcesAreRefusedWithTheirReason) {
    struct Case {
        const char* label;
        std::string bundlesJson;
        bool withVersion;
        std::string expect;
    };
    const std::vector<Case> cases = {
        {"cycle", R"({"a": {"dependencies": ["b"]}, "b": {"dependencies": ["a"]}})", true, "cycle"},
        {"unknown dependency", R"({"a": {"dependencies": ["zzz"]}})", true, "unknown bundle"},
        {"bad location", R"({"a": {"location": "Far"}})", true, "Local or OnLine"},
        {"no build version", "{}", false, "buildversion.txt"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::path src = fs::temp_directory_path() / ("qm_pack_err_" + std::to_string(::getpid()));
        fs::remove_all(src);
        // Both folders exist in every case, so a refusal comes from bundles.json or the version
        // file and not from an absent bundle folder.
        fs::create_directories(src / "bundles/a");
        fs::create_directories(src / "bundles/b");
        files::WriteText((src / "bundles/a/x.txt").string(), "x");
        files::WriteText((src / "bundles.json").string(), c.bundlesJson);
        if (c.withVersion) files::WriteText((src / "buildversion.txt").string(), "1.0.0");
        try {
            PackPackage({src.string(), (src / "out").string(), ""});
            // Reached only when packing succeeded. It does not end the test, so the folder is
            // still removed and the remaining cases still run.
            ADD_FAILURE() << "packed";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
        fs::remove_all(src);
    }
}

}  // namespace
