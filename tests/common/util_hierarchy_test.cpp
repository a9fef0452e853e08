/*
 * Checks lookup, bulk changes, clearing and component access on one small object tree that is
 * rebuilt for each test. Several cases depend on child order and on one branch being inactive.
 * Destruction is partly deferred, so those tests advance the player by a frame before looking at
 * the result. Null handling differs between overloads, which is why typed null pointers and casts
 * appear in the calls.
 */
#include <gtest/gtest.h>

#include "common/Util.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"

using DOVoruruvod::Util;
using engine::SceneObject;

namespace {

class Hierarchy : public ::testing::Test {
protected:
    // root
    //   a            (inactive)
    //     target     <- first in depth-first child order
    //   b
    //     target
    //     c
    void SetUp() override {
        // The player is reached through a global accessor, so it is reset before and after each
        // test to keep objects and pending destruction from carrying over.
        engine::Player::Get().Reset();
        root = SceneObject::Create("root");
        a = SceneObject::Create("a", root->transformPtr());
        deepTarget = SceneObject::Create("target", a->transformPtr());
        b = SceneObject::Create("b", root->transformPtr());
        shallowTarget = SceneObject::Create("target", b->transformPtr());
        c = SceneObject::Create("c", b->transformPtr());
        a->SetActive(false);
    }
    void TearDown() override { engine::Player::Get().Reset(); }
    std::shared_ptr<SceneObject> root, a, b, c, deepTarget, shallowTarget;
};

}  // namespace

TEST_F(Hierarchy, FindChildDeepOrder) {
    // The start node is itself a candidate. From root the search finishes a's subtree before
    // entering b, so it finds the deeper match.
    EXPECT_EQ(Util::FindChildDeep(root->transform(), "root"), root->transform());
    EXPECT_EQ(Util::FindChildDeep(root->transform(), "target"), deepTarget->transform())
        << "the first child's subtree is finished first, inactive objects included";
    EXPECT_EQ(Util::FindChildDeep(b->transform(), "target"), shallowTarget->transform());
    EXPECT_EQ(Util::FindChildDeep(root->transform(), "Target"), nullptr);
    EXPECT_THROW(Util::FindChildDeep(nullptr, "x"), engine::NullReferenceException);
}

TEST_F(Hierarchy, ChildAndPeer) {
    EXPECT_EQ(Util::Child(root, "b/c"), c);
    EXPECT_EQ(Util::Child(root->transform(), "missing"), nullptr);
    // A peer is looked up through the parent, so an object can find itself by name, and root,
    // having no parent, throws.
    EXPECT_EQ(Util::Peer(shallowTarget, "c"), c);
    EXPECT_EQ(Util::Peer(c->transform(), "c"), c);
    EXPECT_THROW(Util::Peer(root, "a"), engine::NullReferenceException);
    EXPECT_THROW(Util::Child(Util::ObjectPtr(), "a"), engine::NullReferenceException);
}

TEST_F(Hierarchy, SubtreeSetters) {
    const engine::Vector3 s{2, 2, 2};
    // The start node is left out by default; passing false as the last argument scales it too.
    Util::SetChildrenScaleDeep(root->transform(), s);
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(deepTarget->transform()->localScale(), s);
    EXPECT_EQ(c->transform()->localScale(), s);
    Util::SetChildrenScaleDeep(root->transform(), s, false);
    EXPECT_EQ(root->transform()->localScale(), s);

    // The third argument names a child to leave alone, so b stays active while the other children
    // are switched off.
    Util::SetChildrenActive(root->transform(), false, b->transform());
    EXPECT_TRUE(b->activeSelf());
    Util::SetChildrenActive(root->transform(), true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(deepTarget->activeSelf()) << "direct children only";

    Util::SetLayerAndChildren(b->transform(), 5);
    EXPECT_EQ(b->layer(), 5);
    EXPECT_EQ(c->layer(), 5);
    EXPECT_EQ(a->layer(), 0);
}

TEST_F(Hierarchy, ClearChildren) {
    Util::ClearChild(nullptr);
    Util::ClearChild(b->transform());
    EXPECT_FALSE(c->IsDestroyed()) << "deferred to the end of the frame";
    // One step ends the frame and carries out the pending destruction. The immediate variant
    // further down needs no step.
    engine::Player::Get().Step(0.016f);
    EXPECT_TRUE(c->IsDestroyed());
    EXPECT_EQ(b->transform()->childCount(), 0);
    Util::ClearChildImmediate(root->transform());
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_EQ(root->transform()->childCount(), 0);
}

namespace {
struct Marker : engine::SceneComponent {};
}  // namespace

TEST_F(Hierarchy, NativeGetAndAddHelpers) {
    auto first = c->AddComponent<Marker>();
    EXPECT_EQ(Util::Get<Marker>(root, "b/c"), first);
    EXPECT_EQ(Util::Get<Marker>(root->transform(), "b/missing"), nullptr);
    EXPECT_EQ(Util::Get<Marker>(Util::ObjectPtr(), "b/c"), nullptr);
    EXPECT_EQ(Util::Get<Marker>(Util::TransformPtr(), "b/c"), nullptr);
    // The cast selects the component overload. It throws when the path is missing, whereas the
    // object and transform overloads return null.
    EXPECT_EQ(Util::Get<Marker>(std::static_pointer_cast<engine::SceneComponent>(root->transform()), "b/c"), first);
    EXPECT_THROW(Util::Get<Marker>(std::static_pointer_cast<engine::SceneComponent>(root->transform()), "nope"),
                 engine::NullReferenceException);

    auto replacement = Util::Add<Marker>(c);
    EXPECT_NE(replacement, first);
    // The old marker is destroyed only when the frame ends, so the count of one holds only after
    // this step.
    engine::Player::Get().Step(0.016f);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(c->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(Util::Add<Marker>(Util::ObjectPtr()), nullptr);
    EXPECT_THROW(Util::Add<Marker>(Util::TransformPtr()), engine::NullReferenceException);
}
