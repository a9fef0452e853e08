/*
 * Gives motion tests axis-by-axis vector checks and a fixture with one scene object whose frames
 * are stepped by hand, a quarter second each by default, which a float holds exactly, so frame
 * times add up without rounding error.
 */
#pragma once
// A fresh world per test, an object to move, and frames of a fixed length.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace motiontest {

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << "x";
    EXPECT_NEAR(a.y, b.y, eps) << "y";
    EXPECT_NEAR(a.z, b.z, eps) << "z";
}

// Needed beside ExpectNear when a test must tell a not-a-number result from a merely wrong
// position.
inline bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class MotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::Get().Reset();
        obj = engine::SceneObject::Create("mover");
    }
    void TearDown() override { engine::Player::Get().Reset(); }
    static void Frame(float delta = 0.25f) { engine::Player::Get().Step(delta); }
    static void Frames(int n, float delta = 0.25f) {
        for (int i = 0; i < n; ++i) Frame(delta);
    }
    // Dereferences the object's transform, so it is usable only after SetUp.
    engine::Transform& T() { return *obj->transform(); }
    engine::Vector3 Pos() { return obj->transform()->position(); }

    std::shared_ptr<engine::SceneObject> obj;
};

}  // namespace motiontest
