/*
 * Checks how a UIRoot turns the device's screen size, a resolution limit and the notch height into
 * render, canvas and camera sizes. A test sets the platform, resolution and notch first, builds a
 * small hierarchy, calls Init and then UpdateScreenSize, and moves game time on by hand until the
 * deferred part has run. Screen, clock, App, KernelState and the tick runner are global, so SetUp
 * puts the player, runner and host application back to a known start.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/java/HostApplication.h"
#include "engine/render/Camera.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "kernel/state/KernelState.h"
#include "kernel/tick/TickRunner.h"
#include "ui/screen/UIRoot.h"

using namespace engine;

namespace {

// Holds the three components the assertions read; canvas and camera sit on child objects of the
// root's object.
struct Built {
    std::shared_ptr<UIRoot> root;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<CanvasScaler> scaler;
};

Built BuildUIRoot() {
    auto go = SceneObject::Create("UIRoot");
    auto canvas = SceneObject::Create("Canvas", go->transformPtr());
    auto cam = SceneObject::Create("UICamera", go->transformPtr());
    // Braced initialisers run left to right, so UIRoot is added while its children still lack
    // Camera and CanvasScaler. The root can only pick those up later, which is why the tests call
    // Init separately.
    Built b{go->AddComponent<UIRoot>(), cam->AddComponent<Camera>(), canvas->AddComponent<CanvasScaler>()};
    return b;
}

// Runs tick-list passes until `ms` of game time have passed.
void AdvanceMs(float ms) {
    float t = GameClock().Time() + ms / 1000.0f;
    // The clock jumps in one step and a single Update follows, however large `ms` is. Work that
    // needs several passes needs several calls.
    GameClock().SetTime(t);
    TickRunner::GetInstance()->Update();
}

class UIRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Get().Reset();
        TickRunner::GetInstance()->Init();
        // Registers a host with no notch of its own, so the ScreenTable rows get theirs from
        // KernelState::height.
        java::RegisterHostApplication({0, 0, false});
    }
    void TearDown() override { Player::Get().Reset(); }
};

}  // namespace

TEST_F(UIRootTest, ScreenTable) {
    struct Row {
        RuntimePlatform platform;
        int w, h, limit, notch;
        Vector2 render, full, safe;
        float cameraSize;
        float match;
    };
    // Camera size is a height over 200: 2340 gives 11.7. The notch comes off the canvas height
    // unscaled: 1440x3200 renders at 1080x2400, and a notch of 100 leaves 2300. A 720 wide screen
    // is not rendered larger, yet its canvas is still 1080 wide. 1536x2048 is wider than the
    // 1080x1920 reference shape, so it matches height (match 1) and gets a canvas of 1440x1920.
    const Row rows[] = {
        {RuntimePlatform::Android, 1080, 2340, 0, 80, {1080, 2340}, {1080, 2340}, {1080, 2260}, 11.7f, 0},
        {RuntimePlatform::Android, 1440, 3200, 0, 100, {1080, 2400}, {1080, 2400}, {1080, 2300}, 12.0f, 0},
        {RuntimePlatform::Android, 720, 1560, 0, 0, {720, 1560}, {1080, 2340}, {1080, 2340}, 11.7f, 0},
        {RuntimePlatform::Android, 720, 1280, 0, 0, {720, 1280}, {1080, 1920}, {1080, 1920}, 9.6f, 0},
        {RuntimePlatform::Android, 1536, 2048, 0, 0, {1440, 1920}, {1440, 1920}, {1440, 1920}, 9.6f, 1},
        {RuntimePlatform::Android, 1080, 2340, 720, 0, {720, 1560}, {1080, 2340}, {1080, 2340}, 11.7f, 0},
        {RuntimePlatform::WindowsEditor, 1698, 3387, 0, 0, {1698, 3388}, {1080, 2155}, {1080, 2155}, 16.94f, 0},
        {RuntimePlatform::IPhonePlayer, 1080, 1920, 0, 0, {1080, 1920}, {1080, 1920}, {1080, 2033}, 9.6f, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " limit " << r.limit);
        // Repeats the SetUp steps so that objects and pending ticks of the previous row cannot
        // reach this one.
        Player::Get().Reset();
        TickRunner::GetInstance()->Init();
        App().platform = r.platform;
        GetScreen().SetResolution(r.w, r.h, false);
        KernelState::height = r.notch;
        auto b = BuildUIRoot();
        b.root->Init();
        // Read before UpdateScreenSize, so the match value has to come from Init.
        EXPECT_FLOAT_EQ(b.scaler->matchWidthOrHeight, r.match);
        int completions = 0;
        b.root->UpdateScreenSize(r.limit, [&] { ++completions; });
        EXPECT_EQ(b.root->GetScreenFullSizeDelta(), r.render);
        EXPECT_EQ(GetScreen().width, int(r.render.x));
        // The resolution was set with fullscreen off above, so true here shows that the root
        // switched it on.
        EXPECT_TRUE(GetScreen().fullScreen);
        // Completion is deferred: nothing at 5 ms, one call by 11 ms, and no repeat after a
        // further 50 ms.
        AdvanceMs(5);
        EXPECT_EQ(completions, 0);
        AdvanceMs(6);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(b.root->GetCanvasFullSize(), r.full);
        EXPECT_EQ(b.root->GetCanvasSafeSize(), r.safe);
        EXPECT_NEAR(b.camera->orthographicSize, r.cameraSize, 0.01f);
        EXPECT_EQ(b.scaler->referenceResolution, Vector2(1080, 1920));
        AdvanceMs(50);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(UIRootTest, NotchFromTheCurrentActivityWins) {
    App().platform = RuntimePlatform::Android;
    GetScreen().SetResolution(1080, 2340, false);
    // Competes with the host's 120. The safe height of 2340 - 120 = 2220 shows that the host's
    // value replaces this one and is not added to it.
    KernelState::height = 10;
    java::RegisterHostApplication({0, 120, true});
    LogCapture log;
    auto b = BuildUIRoot();
    b.root->Init();
    b.root->UpdateScreenSize(0, {});
    AdvanceMs(20);
    EXPECT_EQ(b.root->GetCanvasSafeSize(), Vector2(1080, 2220));
    EXPECT_TRUE(log.Contains("notchHeight 120"));
    EXPECT_TRUE(log.Contains("safeHeight 2340 fullHeight 2340"));
}

TEST_F(UIRootTest, RepeatedLimitDoesNothing) {
    App().platform = RuntimePlatform::Android;
    GetScreen().SetResolution(1080, 2340, false);
    App().deviceModel = "Pixel 7";
    auto b = BuildUIRoot();
    b.root->Init();
    LogCapture log;
    b.root->UpdateScreenSize(0, {});
    AdvanceMs(20);
    EXPECT_TRUE(log.Contains("DeviceModel:pixel 7"));
    // Drops the first call's messages, so the empty log below speaks for the second call alone.
    log.Clear();
    int completions = 0;
    // The limit equals the last one applied, so the call returns without work: its callback is not
    // run either, and a caller must not wait for it.
    b.root->UpdateScreenSize(0, [&] { ++completions; });
    AdvanceMs(20);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(log.Messages().empty());
}
