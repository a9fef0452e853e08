#pragma once
// A fresh world for the platform services: the frame driver, the ad SDK stand-in, the facades,
// the analytics store, haptics and the Java side start empty, and whatever the ad SDK's thread
// handed over is run before the next test.
#include <gtest/gtest.h>

#include "engine/ads/AdSdk.h"
#include "engine/core/Runtime.h"
#include "engine/java/JavaVm.h"
#include "engine/scene/Player.h"

namespace qmtest {

inline void FreshPlatformWorld() {
    engine::ads::AdSdk::Get().WaitIdle();
    engine::Player::Get().Step(0.016f);  // drains the hand-offs
    engine::Player::Get().Reset();  // the ad SDK, the facades, analytics and haptics too
    engine::java::JavaVm::Get().Reset();
}

class PlatformWorld : public ::testing::Test {
protected:
    void SetUp() override { FreshPlatformWorld(); }
    void TearDown() override { FreshPlatformWorld(); }
    // One frame, after the ad SDK's thread has raised everything asked for.
    static void Frame() {
        engine::ads::AdSdk::Get().WaitIdle();
        engine::Player::Get().Step(0.016f);
    }
};

}  // namespace qmtest
