#pragma once
// A fresh Android world over the packed "hud" fixture package (digit and bar atlases, a font, a
// curve-set asset) with the resource manager on a boot object, a scene camera "Main Camera",
// and the object "HUD" carrying the HUD manager and its "HUDCamera" child. Frames run the tick
// list, then the scene's frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "hud/HUDManager.h"
#include "resources/GResManager.h"
#include "tests/support/PackageWorld.h"
#include "tests/support/PackedFixture.h"

namespace hudtest {

class HudPackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { package_ = std::make_unique<qmtest::PackedFixture>("hud"); }
    static void TearDownTestSuite() { package_.reset(); }

    void SetUp() override {
        world_ = std::make_unique<qmtest::PackageWorld>(*package_, "hud");
        resources = world_->resources;
        sceneCamera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        hudObject = engine::SceneObject::Create("HUD");
        hudCamera = engine::SceneObject::Create("HUDCamera", hudObject->transformPtr())->AddComponent<engine::Camera>();
        manager = hudObject->AddComponent<HUDManager>();
    }
    void TearDown() override {
        manager.reset(), resources.reset();
        world_.reset();
    }

    void Frame() { world_->Frame(); }
    // Frames until done() holds; false when it still does not after a few seconds.
    bool FrameUntil(const std::function<bool()>& done, int frames = 3000) { return world_->FrameUntil(done, frames); }

    static constexpr const char* kDigits = "HUD/digits.spriteatlas";
    static constexpr const char* kBars = "HUD/bars.spriteatlas";
    static constexpr const char* kFont = "HUD/hud.ttf";

    std::shared_ptr<GResManager> resources;
    std::shared_ptr<engine::Camera> sceneCamera, hudCamera;
    std::shared_ptr<engine::SceneObject> hudObject;
    std::shared_ptr<HUDManager> manager;

private:
    static inline std::unique_ptr<qmtest::PackedFixture> package_;
    std::unique_ptr<qmtest::PackageWorld> world_;
};

}  // namespace hudtest
