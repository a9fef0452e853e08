#pragma once
// A fresh world with a scene camera, a mesh over a small sprite map of sized sprites, and a
// frame step that only advances the clock (items read its delta).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "hud/HUDBaseMesh.h"

namespace hudtest {

// A sprite of w x h world units (100 pixels per unit) over the texture's pixel rect at (x, y).
inline std::shared_ptr<engine::Sprite> SizedSprite(float w, float h, float x = 0, float y = 0) {
    static auto tex = std::make_shared<engine::Texture2D>(1000, 1000);
    return engine::Sprite::Create(tex, {x, y, w * 100, h * 100}, {0.5f, 0.5f}, 100);
}

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::Get().Reset();
        camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
        mesh = std::make_shared<HUDBaseMesh>(nullptr, camera, nullptr, "TestMesh");
        mesh->SetAllSprite({{"w2h1", SizedSprite(2, 1)},
                            {"w2h05", SizedSprite(2, 0.5f)},
                            {"w1h1", SizedSprite(1, 1)},
                            {"w4h05", SizedSprite(4, 0.5f)},
                            {"bar", SizedSprite(2, 0.5f, 200, 0)}});
    }
    void TearDown() override { engine::Player::Get().Reset(); }
    // Advances game time by one frame of `dt` seconds (no frame runs).
    static void Tick(float dt = 1.0f / 60) { engine::GameClock().BeginFrame(dt); }

    std::shared_ptr<engine::Camera> camera;
    std::shared_ptr<HUDBaseMesh> mesh;
};

}  // namespace hudtest
