// Typed data assets through the resource manager: a packed panel configuration comes out as
// its own type; one with a field of the wrong kind loads as nothing and calls nobody back.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "kernel/DataAssetRegistration.h"
#include "motion/TweenConfig.h"
#include "tests/resources/resmgr_fixture.h"
#include "ui/screen/UIDrawModelPanelVO.h"

namespace resmgr_test {
namespace {

// Loads packed assets by path through a GResManager and checks the typed objects that come out.
// The set-up registers the data asset types and fills the storage catalogue from the package
// before Init; each test then casts the loaded base pointer to the type it expects. Both the
// synchronous and the asynchronous load are driven, and the asynchronous one reports through
// callbacks, so its test has to run frames.
class DataAssets : public ResMgrTest {
protected:
    void SetUp() override {
        ResMgrTest::SetUp();
        RegisterDataAssetTypes();
        UsePackageCatalogue();
        manager_->Init();
    }
    static constexpr const char* kPanel = "Config/DrawModelData/DrawModelData_1.asset";
    static constexpr const char* kBad = "Config/DrawModelData/DrawModelData_bad.asset";
    static constexpr const char* kEmpty = "Config/DrawModelData/DrawModelData_empty.asset";
};

TEST_F(DataAssets, APackedPanelConfigurationDecodesWithItsFieldsAndList) {
    // The cast gives null both for a failed load and for an asset of another type, so the one
    // ASSERT below covers the two cases.
    auto vo = std::dynamic_pointer_cast<UIDrawModelPanelVO>(manager_->LoadScriptableObject(kPanel));
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->prefabKey, "1");
    EXPECT_EQ(vo->prefabName, "HeroPanel");
    EXPECT_EQ(vo->panelType, 2);
    EXPECT_EQ(vo->textureNodePath, "Root/Texture");
    EXPECT_EQ(vo->optionName, "hero");
    EXPECT_EQ(vo->lightEulerAngles, engine::Vector3(50, -30, 0));
    EXPECT_FLOAT_EQ(vo->lightColor.g, 0.9f);
    EXPECT_FLOAT_EQ(vo->lightIntensity, 1.25f);
    EXPECT_FLOAT_EQ(vo->lightShadowStrength, 0.5f);
    EXPECT_EQ(vo->textureNodeGameObject, nullptr);
    ASSERT_TRUE(vo->modelDatas);
    ASSERT_EQ(vo->modelDatas->size(), 2u);
    auto first = vo->GetModelData(1, 10);
    EXPECT_EQ(first, (*vo->modelDatas)[0]) << "the stored entry is found";
    EXPECT_EQ(first->textureSize, 512);
    EXPECT_EQ(first->cameraPos, engine::Vector3(0, 1.5f, -3));
    EXPECT_EQ((*vo->modelDatas)[1]->textureSize, 700) << "an absent field keeps its default";
    // GetModelData(1, 10) returned the stored entry, so the list must still hold 2; a lookup that
    // added one would show here as 3.
    EXPECT_EQ(vo->modelDatas->size(), 2u);

    auto empty = std::dynamic_pointer_cast<UIDrawModelPanelVO>(manager_->LoadScriptableObject(kEmpty));
    ASSERT_TRUE(empty);
    ASSERT_TRUE(empty->modelDatas.has_value()) << "a decoded asset always holds its list";
    EXPECT_TRUE(empty->modelDatas->empty());
}

TEST_F(DataAssets, AFieldOfTheWrongKindIsLoggedAndLoadsAsNothing) {
    engine::LogCapture log;
    EXPECT_EQ(manager_->LoadScriptableObject(kBad), nullptr);
    auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // The message gives the path down to the field, with the index of the list entry, so the bad
    // value can be located from the log.
    EXPECT_NE(errors.back().find("UIDrawModelPanelVO.modelDatas[0].charType"), std::string::npos) << errors.back();

    int bad = 0, good = 0, other = 0;
    // Starts non-null, so the final null can only come from the callback's assignment.
    std::shared_ptr<engine::DataAsset> otherAsset = std::make_shared<engine::DataAsset>();
    manager_->LoadScriptableObjectAsync(kBad, [&](std::shared_ptr<engine::DataAsset>) { ++bad; });
    // Counts only a non-null result; a callback with null would leave good at 0 and the wait below
    // would run out.
    manager_->LoadScriptableObjectAsync(kPanel, [&](std::shared_ptr<engine::DataAsset> a) { good += a != nullptr; });
    manager_->LoadScriptableObjectAsync("UI/hello.txt", [&](std::shared_ptr<engine::DataAsset> a) {
        ++other;
        otherAsset = a;
    });
    ASSERT_TRUE(FrameUntil([&] { return good == 1 && other == 1; }));
    // Five more frames give a late callback for the bad asset time to arrive before its count is
    // checked.
    Frames(5);
    EXPECT_EQ(bad, 0) << "a load that fails calls nobody back";
    EXPECT_EQ(otherAsset, nullptr) << "an asset of another kind calls back with null";
}

TEST_F(DataAssets, APackedTweenConfigurationHoldsItsCurveAndText) {
    auto config = std::dynamic_pointer_cast<TweenConfig>(manager_->LoadScriptableObject("Config/Tween/FlyConfig.asset"));
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->GetCure());
    EXPECT_EQ(config->GetCure()->length(), 2);
    EXPECT_EQ(config->GetCure()->postWrapMode, engine::WrapMode::PingPong);
    EXPECT_EQ(config->GetJson(), R"({"height": 3})");
}

}  // namespace
}  // namespace resmgr_test
