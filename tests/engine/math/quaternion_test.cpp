/*
 * Pins down the rotation conventions of quaternions and matrices by applying them to known vectors
 * and comparing the results within a tolerance. The quaternion tests cover the order and sign of
 * the Euler angles, reading them back, and the helpers that build or blend rotations. The last
 * test composes a matrix from such a rotation and checks it against its inverse.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(Quaternion, EulerAppliesZThenXThenY) {
    Vector3 v(0.3f, -0.7f, 1.1f);
    for (Vector3 e : {Vector3(30, 0, 0), Vector3(0, 45, 0), Vector3(0, 0, 60), Vector3(10, 20, 30), Vector3(-50, 170, 95)}) {
        // A product acts on the vector from its rightmost factor, so z turns first, then x, then
        // y.
        Quaternion byAxes = Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
                            Quaternion::AngleAxis(e.z, Vector3::forward());
        ExpectNear(Quaternion::Euler(e) * v, byAxes * v);
    }
}

TEST(Quaternion, PositiveYawTurnsForwardTowardsRight) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

// Angles come back within 0 to 360, so -10 reads as 350 and 400 as 40. With x at 90, y and z turn
// about the same line and only their difference counts: 30 and 20 come back as 10 and 0.
TEST(Quaternion, EulerRoundTrips) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 400, 0}, {45, 40, 0}},
        {{89, 10, 5}, {89, 10, 5}},
        {{120, 0, 0}, {60, 180, 180}},  // same rotation, x folded into [-90, 90]
        {{90, 30, 0}, {90, 30, 0}},     // pole: z folds into y
        {{90, 30, 20}, {90, 10, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(e, c.out, 0.05f);
        // Compares the rotations themselves, so different angles that describe the same turn still
        // pass.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(e), Quaternion::Euler(c.in)), 0, 0.05f) << c.in.x << "," << c.in.y << "," << c.in.z;
    }
}

TEST(Quaternion, InverseLookRotationAndSlerp) {
    Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity());
    Vector3 dir = Vector3(1, 2, 3).normalized();
    Quaternion look = Quaternion::LookRotation(dir);
    ExpectNear(look * Vector3::forward(), dir);
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right(), Vector3::up()), 0, 1e-4f);  // no roll
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 0, 0.01f);
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right());
}

TEST(Matrix4x4, TrsInverseAndPoints) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale, rotation and translation apply in that order: (0,0,1) becomes (0,0,2), then (2,0,0),
    // then (3,2,3). A vector skips the translation.
    ExpectNear(m.MultiplyPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(m.MultiplyVector({0, 0, 1}), {2, 0, 0});
    Matrix4x4 id = m * m.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(id(r, c), r == c ? 1 : 0, 1e-5f);
    ExpectNear(m.inverse().MultiplyPoint({3, 2, 3}), {0, 0, 1});
    // A matrix flattened along x cannot be inverted; the answer is the zero matrix, not an
    // exception.
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse(), Matrix4x4::zero());
    // The rotation contributes 1, leaving 2 * 2 * 2.
    EXPECT_NEAR(m.determinant(), 8, 1e-4f);
}
