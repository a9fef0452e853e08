/*
 * Checks that references held by a component follow it into a clone. A template with a child, a
 * label and a holder is instantiated, and the holder's fields in the clone are compared with those
 * in the template. Fields are first copied as they are and then translated through the clone map,
 * so a component with references into its own tree has to implement both steps.
 */
#include <gtest/gtest.h>

#include "engine/scene/CloneMap.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {
// Has no state: the test compares only which label a reference points to.
struct Label : SceneComponent {};
// Holds a reference into its own tree and one outside it.
struct Holder : SceneComponent {
    std::shared_ptr<Label> inside;
    std::shared_ptr<SceneObject> child;
    std::shared_ptr<SceneObject> outside;
    // After this step the clone still points at the template's own child and label.
    void CopyFieldsTo(SceneComponent& c) const override {
        auto& h = static_cast<Holder&>(c);
        h.inside = inside, h.child = child, h.outside = outside;
    }
    // Runs on the clone, after the copy. The map gives the counterpart of an object inside the
    // cloned tree and returns others unchanged, so `outside` can go through it like the rest and
    // no field has to know where it points.
    void RemapClonedReferences(const CloneMap& map) override {
        inside = map.Map(inside);
        child = map.Map(child);
        outside = map.Map(outside);
    }
};
}  // namespace

TEST(CloneReferences, PointAtTheClonesInsideTheTree) {
    Player::Get().Reset();
    auto outside = SceneObject::Create("Elsewhere");
    auto tmpl = ObjectTemplate::Create("Panel");
    // Passing the template root's transform makes this object part of the template, which is what
    // gets it cloned.
    auto child = SceneObject::Create("Text", tmpl->root()->transformPtr());
    auto holder = tmpl->root()->AddComponent<Holder>();
    holder->inside = child->AddComponent<Label>();
    holder->child = child;
    holder->outside = outside;

    auto clone = Instantiate(*tmpl);
    auto h = clone->GetComponent<Holder>();
    auto clonedChild = clone->transform()->Find("Text")->gameObject();
    EXPECT_EQ(h->child, clonedChild);
    EXPECT_EQ(h->inside, clonedChild->GetComponent<Label>());
    EXPECT_EQ(h->outside, outside);
    // Shows that the clone does not share the template's label, which a copy without remapping
    // would.
    EXPECT_NE(h->inside, holder->inside);
}
