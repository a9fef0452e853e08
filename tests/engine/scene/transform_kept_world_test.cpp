// Transforms keep their world values between changes: every way of changing a transform, an
// ancestor or the hierarchy must drop what a descendant kept.
#include "SceneFixture.h"

#include <functional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Transform.h"

using namespace engine;
using namespace scenetest;

namespace {

// The world values worked out from the local values alone, root first.
struct Fresh {
    // Identity and one are the neutral values, so the topmost ancestor's locals go in unchanged.
    Matrix4x4 matrix = Matrix4x4::identity();
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();
};

// Collects the chain from `t` up to the root, then multiplies it in reverse, so that a parent
// stands to the left of its child: root * mid * leaf. It reads local values only, so a stale world
// value cannot leak into the expected result.
Fresh Recompute(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* p = &t; p; p = p->parentPtr()) chain.push_back(p);
    Fresh f;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        f.matrix = f.matrix * Matrix4x4::TRS((*it)->localPosition(), (*it)->localRotation(), (*it)->localScale());
        f.rotation = f.rotation * (*it)->localRotation();
        // Scales multiply component by component, without regard to the rotations in between. This
        // is the value lossyScale is compared with.
        f.scale = Vector3::Scale(f.scale, (*it)->localScale());
    }
    return f;
}

// The tolerance covers rounding from chained matrix products. `what` carries the name of the case,
// since the same checks run for all of them.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// Reads every kept value of `t` (so that it is kept) and checks it against a fresh computation.
void ExpectCurrent(const Transform& t, const std::string& what) {
    const Fresh f = Recompute(t);
    // Three different, nonzero components, so that a swapped or lost axis changes the result.
    const Vector3 probe(3, -2, 5);
    ExpectNear(t.position(), f.matrix.MultiplyPoint3x4(Vector3::zero()), what + " position");
    ExpectNear(t.localToWorldMatrix().MultiplyPoint3x4(probe), f.matrix.MultiplyPoint3x4(probe), what + " matrix");
    // Goes out through the fresh matrix and back through the kept inverse, which must return the
    // probe. This needs nonzero scales along the whole chain.
    ExpectNear(t.worldToLocalMatrix().MultiplyPoint3x4(f.matrix.MultiplyPoint3x4(probe)), probe, what + " inverse");
    // Compares a turned direction instead of the four components, because a quaternion and its
    // negative stand for the same rotation.
    ExpectNear(t.rotation() * Vector3::forward(), f.rotation * Vector3::forward(), what + " rotation");
    ExpectNear(t.lossyScale(), f.scale, what + " scale");
}

}  // namespace

TEST_F(SceneTest, KeptWorldValuesFollowEveryChange) {
    struct Case {
        const char* what;
        // Each change receives all four transforms and leaves the ones it does not use unnamed.
        std::function<void(Transform& root, Transform& mid, Transform& leaf, Transform& other)> change;
    } cases[] = {
        {"leaf local position", [](auto&, auto&, Transform& leaf, auto&) { leaf.SetLocalPosition({7, 1, 0}); }},
        {"mid local rotation", [](auto&, Transform& mid, auto&, auto&) { mid.SetLocalRotation(Quaternion::Euler(0, 0, 30)); }},
        {"root local scale", [](Transform& root, auto&, auto&, auto&) { root.SetLocalScale({2, 3, 1}); }},
        {"mid local euler angles", [](auto&, Transform& mid, auto&, auto&) { mid.SetLocalEulerAngles({10, 20, 30}); }},
        {"root world position", [](Transform& root, auto&, auto&, auto&) { root.SetPosition({-5, 4, 2}); }},
        {"mid world rotation", [](auto&, Transform& mid, auto&, auto&) { mid.SetRotation(Quaternion::Euler(0, 45, 0)); }},
        {"mid position and rotation",
         [](auto&, Transform& mid, auto&, auto&) { mid.SetPositionAndRotation({1, 1, 1}, Quaternion::Euler(90, 0, 0)); }},
        {"root translate", [](Transform& root, auto&, auto&, auto&) { root.Translate({0, 10, 0}); }},
        {"mid rotate", [](auto&, Transform& mid, auto&, auto&) { mid.Rotate({0, 0, 15}, Space::World); }},
        {"root rotate around", [](Transform& root, auto&, auto&, auto&) { root.RotateAround({1, 0, 0}, {0, 0, 1}, 60); }},
        {"mid look at", [](auto&, Transform& mid, auto&, auto&) { mid.LookAt({0, 5, 5}); }},
        {"mid to other, locals kept", [](auto&, Transform& mid, auto&, Transform& other) { mid.SetParent(&other, false); }},
        {"mid to other, world kept", [](auto&, Transform& mid, auto&, Transform& other) { mid.SetParent(&other, true); }},
        {"mid to the root of the scene", [](auto&, Transform& mid, auto&, auto&) { mid.SetParent(nullptr, false); }},
        {"root detaches its children", [](Transform& root, auto&, auto&, auto&) { root.DetachChildren(); }},
        {"other's scale after the move", [](auto&, Transform& mid, auto&, Transform& other) {
             // Two changes in a row: after the move, a change to the new parent must reach mid and
             // leaf as it did under the old one.
             mid.SetParent(&other, false);
             other.SetLocalScale({0.5f, 0.5f, 0.5f});
         }},
    };
    for (const Case& c : cases) {
        // The previous change may have altered the hierarchy itself, so the four objects are built
        // again for each case.
        player.Reset();
        auto root = SceneObject::Create("root");
        auto mid = SceneObject::Create("mid", root->transformPtr());
        auto leaf = SceneObject::Create("leaf", mid->transformPtr());
        auto other = SceneObject::Create("other");
        // With these values mid sits at (1, 6, 3), because the root's quarter turn about z takes
        // its offset (4, 0, 0) to (0, 4, 0). The leaf's offset (0, 1, 0) is doubled by mid and
        // turned to (-2, 0, 0), which puts it at (-1, 6, 3).
        root->transform()->SetLocalPosition({1, 2, 3});
        root->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
        mid->transform()->SetLocalPosition({4, 0, 0});
        mid->transform()->SetLocalScale({2, 2, 2});
        leaf->transform()->SetLocalPosition({0, 1, 0});
        other->transform()->SetLocalPosition({-3, 0, 8});
        other->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        // These reads do more than check the starting point: they make the transforms keep their
        // values. Without them the reads after the change would compute everything for the first
        // time, and a missed invalidation would go unnoticed.
        ExpectCurrent(*leaf->transformPtr(), std::string(c.what) + " (before)");
        ExpectCurrent(*mid->transformPtr(), std::string(c.what) + " (before)");
        // Has to be taken before the change. Only a difference is required afterwards, not a
        // certain number of counts, since one call may alter several local values.
        const uint64_t seen = leaf->transformPtr()->worldChanges();
        c.change(*root->transformPtr(), *mid->transformPtr(), *leaf->transformPtr(), *other->transformPtr());
        EXPECT_NE(leaf->transformPtr()->worldChanges(), seen) << c.what;
        // The leaf is read before mid, so its values must come out right without a read of its
        // parent to refresh them first.
        ExpectCurrent(*leaf->transformPtr(), c.what);
        ExpectCurrent(*mid->transformPtr(), c.what);
    }
}

// Uses the types' own == instead of the tolerance of ExpectNear: a value that was kept has to
// equal the one computed directly from the parent and the locals. The uneven numbers give rounding
// differences a chance to show.
TEST_F(SceneTest, KeptWorldValuesAreTheOnesAFreshComputationGives) {
    auto root = SceneObject::Create("root");
    auto leaf = SceneObject::Create("leaf", root->transformPtr());
    Transform& r = *root->transformPtr();
    Transform& t = *leaf->transformPtr();
    r.SetLocalPosition({1.1f, 2.3f, -0.7f});
    r.SetLocalRotation(Quaternion::Euler(13, 27, 71));
    r.SetLocalScale({1.5f, 0.75f, 3});
    t.SetLocalPosition({0.3f, -9.1f, 4.4f});
    t.SetLocalRotation(Quaternion::Euler(-40, 5, 12));
    for (int read = 0; read < 2; ++read) {  // computed, then kept
        EXPECT_EQ(t.position(), r.TransformPoint(t.localPosition()));
        EXPECT_EQ(t.localToWorldMatrix(), r.localToWorldMatrix() * Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale()));
        EXPECT_EQ(t.worldToLocalMatrix(), t.localToWorldMatrix().inverse());
        // The root has no parent, so its local rotation and scale are also its world ones and can
        // stand on the right-hand side here.
        EXPECT_EQ(t.rotation(), r.localRotation() * t.localRotation());
        EXPECT_EQ(t.lossyScale(), Vector3::Scale(r.localScale(), t.localScale()));
    }
}

TEST_F(SceneTest, AFlatWorldMatrixHasNoKeptInverse) {
    auto o = SceneObject::Create("flat");
    // A zero scale on one axis flattens space onto a plane, which no matrix can undo.
    // worldToLocalMatrix then answers with the zero matrix, so callers that need a real inverse
    // must ask worldInvertible first.
    o->transform()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(o->transformPtr()->worldInvertible());
    EXPECT_EQ(o->transformPtr()->worldToLocalMatrix(), Matrix4x4::zero());
    // The verdict is kept along with the matrix and must be dropped with it when the scale changes
    // again.
    o->transform()->SetLocalScale({2, 1, 1});
    EXPECT_TRUE(o->transformPtr()->worldInvertible());
}

TEST_F(SceneTest, ClonesAndReleasedParentsKeepNothingStale) {
    auto proto = SceneObject::Create("proto");
    auto child = SceneObject::Create("child", proto->transformPtr());
    proto->transform()->SetLocalPosition({10, 0, 0});
    child->transform()->SetLocalPosition({1, 0, 0});
    // Makes the original keep its world values before it is cloned, so that a clone which took
    // them over would show up.
    ExpectCurrent(*child->transformPtr(), "original");
    auto copy = Instantiate(*proto);
    copy->transform()->SetLocalPosition({-10, 0, 0});
    ExpectCurrent(*copy->transformPtr()->GetChild(0), "clone");
    // The clone's child has the copied local x of 1 under a parent at -10, hence -9. The
    // original's child stays at 10 + 1 = 11, so moving the copy does not touch the source.
    ExpectNear(copy->transformPtr()->GetChild(0)->position(), {-9, 0, 0}, "clone's child");
    ExpectNear(child->transformPtr()->position(), {11, 0, 0}, "original's child");
}
