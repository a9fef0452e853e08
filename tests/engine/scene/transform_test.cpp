/*
 * Checks poses, hierarchy and directions of transforms against values worked out by hand. The
 * tests set a world or local value, then read it back through the other space, often below a
 * parent that is turned or scaled, so that a missing conversion gives a different number. The
 * expected directions follow one convention: a turn of 90 degrees about y takes forward to right.
 */
#include "SceneFixture.h"

#include "engine/scene/Transform.h"

using namespace engine;
using namespace scenetest;

namespace {
// Allows for rounding in the quaternion and matrix products, axis by axis.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(SceneTest, SetParentKeepsOrReplacesTheWorldPose) {
    auto parent = SceneObject::Create("P");
    Transform& p = *parent->transform();
    p.SetPosition({10, 0, 0});
    p.SetRotation(Quaternion::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});

    // The child starts at world (1, 0, 0), which is (-9, 0, 0) from the parent. Undoing the
    // parent's turn gives (0, 0, -9) and halving for its scale gives (0, 0, -4.5). With the locals
    // kept instead, (1, 0, 0) is doubled and turned to (0, 0, -2), which lands at (10, 0, -2).
    struct Case {
        bool worldPositionStays;
        Vector3 local, world;
    } cases[] = {
        {true, {0, 0, -4.5f}, {1, 0, 0}},  // world kept: local recomputed
        {false, {1, 0, 0}, {10, 0, -2}},    // local kept: world moves with the parent
    };
    for (const auto& c : cases) {
        // The child of the first case stays in the scene, so each case needs its own name for the
        // Find below to return the right one.
        std::string name = c.worldPositionStays ? "kept" : "moved";
        auto child = SceneObject::Create(name);
        Transform& t = *child->transform();
        t.SetPosition({1, 0, 0});
        t.SetParent(&p, c.worldPositionStays);
        EXPECT_EQ(t.parent().get(), &p);
        ExpectNear(t.localPosition(), c.local);
        ExpectNear(t.position(), c.world);
        // Keeping the world pose includes the size: under a parent scaled by 2 the local scale
        // must drop to one half.
        ExpectNear(t.localScale(), c.worldPositionStays ? Vector3(0.5f, 0.5f, 0.5f) : Vector3::one());
        ExpectNear(t.forward(), c.worldPositionStays ? Vector3::forward() : Vector3::right());
        t.SetParent(nullptr, true);
        ExpectNear(t.position(), c.world);
        EXPECT_EQ(SceneObject::Find(name), child);
        ExpectNear(p.InverseTransformPoint(p.TransformPoint({1, 2, 3})), {1, 2, 3});
    }
}

TEST_F(SceneTest, HierarchyOrderPathsAndCycles) {
    auto root = SceneObject::Create("root");
    Transform* r = root->transformPtr();
    auto a = SceneObject::Create("a", r);
    auto b = SceneObject::Create("b", r);
    auto c = SceneObject::Create("c", a->transformPtr());
    EXPECT_EQ(r->childCount(), 2);
    EXPECT_EQ(r->Find("a/c").get(), c->transformPtr());
    EXPECT_EQ(r->Find("a/x"), nullptr);
    EXPECT_EQ(SceneObject::Find("root/a/c"), c);
    EXPECT_EQ(c->transform()->root().get(), r);
    // Moving b to the front pushes a from index 0 to 1; no other index is set.
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(r->GetChild(0).get(), b->transformPtr());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    EXPECT_THROW(r->GetChild(2), IndexOutOfRangeException);
    // Neither a descendant nor the object itself can become its parent, as the walk up to the root
    // would then have no end.
    EXPECT_THROW(r->SetParent(c->transformPtr()), ArgumentException);
    EXPECT_THROW(r->SetParent(r), ArgumentException);
    EXPECT_TRUE(c->transform()->IsChildOf(r));
}

TEST_F(SceneTest, ReparentingUnderAnInactiveParentDisables) {
    auto off = SceneObject::Create("off");
    off->SetActive(false);
    auto o = SceneObject::Create("o");
    o->AddComponent<Recorder>(&journal, "o");
    // No step has run, so the journal holds no OnStarted. The move alone has to produce
    // OnDisabled, although the object's own active flag was not touched.
    o->transform()->SetParent(off->transformPtr());
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(journal, (Journal{"o:OnCreated", "o:OnEnabled", "o:OnDisabled"}));
}

TEST_F(SceneTest, EulerAnglesAndDirections) {
    auto o = SceneObject::Create("o");
    Transform& t = *o->transform();
    t.SetEulerAngles({0, 90, 0});
    ExpectNear(t.forward(), Vector3::right());
    ExpectNear(t.right(), Vector3::back());
    ExpectNear(t.up(), Vector3::up());
    ExpectNear(t.eulerAngles(), {0, 90, 0});
    t.LookAt(Vector3(0, 0, -5));
    ExpectNear(t.forward(), Vector3::back());
}

// World Euler angles are read in [0, 360) and written in the same convention, through a
// rotated parent as well; rotations and translations act in the space they name.
TEST_F(SceneTest, WorldEulerAnglesRotationsAndTranslationsInTheirSpaces) {
    auto parent = SceneObject::Create("P");
    auto child = SceneObject::Create("C");
    child->transform()->SetParent(parent->transform().get());
    Transform& p = *parent->transform();
    Transform& t = *child->transform();
    // The parent is turned after the child is attached, so the world angles set below have to be
    // converted into locals that make up for its 90 degrees.
    p.SetEulerAngles({0, 90, 0});

    struct Case {
        Vector3 set, read;
    } cases[] = {
        {{30, 45, 10}, {30, 45, 10}},
        {{0, 0, -90}, {0, 0, 270}},
        {{-30, -45, -10}, {330, 315, 350}},
        {{0, 0, 359.5f}, {0, 0, 359.5f}},
        {{0, 720, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        t.SetEulerAngles(c.set);
        Vector3 e = t.eulerAngles();
        // Different triples of angles can describe one rotation, so the comparison is made on the
        // angle between rotations.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(e), Quaternion::Euler(c.read)), 0, 0.05f);
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // Catches what the angle check lets through: a z of 359.99 read for 0 is almost the same
        // rotation, but the wrong number to show.
        EXPECT_NEAR(e.z, c.read.z, 0.05f);
        // Written back, the angles read give the same world rotation.
        t.SetEulerAngles(e);
        EXPECT_NEAR(Quaternion::Angle(t.rotation(), Quaternion::Euler(c.set)), 0, 0.05f);
    }

    // About a world axis in world space: the parent's turn does not bend the axis.
    t.SetRotation(Quaternion::identity());
    t.Rotate(Vector3::up(), 90, Space::World);
    ExpectNear(t.forward(), Vector3::right());
    // Euler angles in local space turn about the object's own axes.
    t.SetRotation(Quaternion::Euler(0, 0, 90));
    t.Rotate({0, 90, 0}, Space::Self);
    // The turn about the object's own y is applied first and the tilt about z after it, so forward
    // ends at world up. The same turn about world y would leave it at right.
    ExpectNear(t.rotation() * Vector3::forward(), Quaternion::Euler(0, 0, 90) * Vector3::right());

    // Along the local axes, and along world y whatever the rotation.
    p.SetEulerAngles({0, 0, 0});
    t.SetPosition({1, 0, 0});
    t.SetEulerAngles({0, 90, 0});
    // After the turn about y the local z axis points along world x, so 2 units take x from 1 to 3.
    t.Translate({0, 0, 2}, Space::Self);
    ExpectNear(t.position(), {3, 0, 0});
    t.SetEulerAngles({0, 0, 90});
    // With the object tilted by 90 degrees, a move along its own y would have lowered x to 2
    // instead of raising y to 1.
    t.Translate({0, 1, 0}, Space::World);
    ExpectNear(t.position(), {3, 1, 0});
}
