// Raycasts reuse kept world matrices, rectangles and draw depths: after any change to a
// transform, a rectangle, the hierarchy or the graphics, the next raycast sees the change.
#include <gtest/gtest.h>

#include "tests/support/PointerCanvas.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Destroy.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UIHitTestFilter.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"

using namespace engine;

namespace {

// The position is local to the parent, so a child given (0, 0, 0) lies exactly on it.
std::shared_ptr<SceneObject> Graphic(const char* name, Transform* parent, Vector3 local) {
    auto o = SceneObject::Create(name, parent);
    o->transform()->SetLocalPosition(local);
    o->AddComponent<UIRect>();  // 100 x 100 about its pivot
    o->AddComponent<UIImage>();
    return o;
}

class RefuseHitTest : public SceneComponent, public UIHitTestFilter {
public:
    bool OnHitTest(Vector2, const std::shared_ptr<Camera>&) override { return false; }
};

// An overlay canvas holding, in drawing order: Q at (200, 200); P at (200, 200) with its child
// G on it; H at (600, 600). G is in front at (200, 200).
struct Layout {
    std::shared_ptr<SceneObject> canvas, q, p, g, h;
    // Creation order is sibling order, and that is the drawing order: Q, then P, then P's child G,
    // then H. Q, P and G overlap at (200, 200), so removing G uncovers P, and removing P with its
    // child uncovers Q. The world must be reset before this runs.
    Layout() {
        canvas = qmtest::MakePointerCanvas();
        q = Graphic("Q", canvas->transformPtr(), {200, 200, 0});
        p = Graphic("P", canvas->transformPtr(), {200, 200, 0});
        g = Graphic("G", p->transformPtr(), {0, 0, 0});
        h = Graphic("H", canvas->transformPtr(), {600, 600, 0});
    }
};

void Frame() { Player::Get().Step(0.02f); }

}  // namespace

TEST(KeptHitGeometry, EveryChangeReachesTheNextRaycast) {
    // A row names a change, the point probed afterwards and the graphic expected on top. Where G
    // is still the hit, the row may also give the point in G's own space. With P scaled by 2, the
    // probe at x = 290 is 90 from the centre and reads 45. With P turned by 90 degrees, the probe
    // 40 above the centre reads (40, 0).
    struct Case {
        const char* what;
        std::function<void(Layout&)> change;
        Vector2 probe;
        const char* top;
        // Left empty where another graphic is expected on top. In some of those rows G or its
        // rectangle is gone, so there would be nothing to convert.
        std::optional<Vector2> gLocal;  // G's local point under the probe
    } cases[] = {
        {"G's local position", [](Layout& s) { s.g->transformPtr()->SetLocalPosition({300, 0, 0}); }, {500, 200}, "G", Vector2(0, 0)},
        {"P's local position moves G", [](Layout& s) { s.p->transformPtr()->SetLocalPosition({200, 500, 0}); }, {200, 500}, "G",
         Vector2(0, 0)},
        {"P's scale", [](Layout& s) { s.p->transformPtr()->SetLocalScale({2, 2, 1}); }, {290, 200}, "G", Vector2(45, 0)},
        {"P's rotation", [](Layout& s) { s.p->transformPtr()->SetLocalEulerAngles({0, 0, 90}); }, {200, 240}, "G", Vector2(40, 0)},
        {"P's world position", [](Layout& s) { s.p->transformPtr()->SetPosition({700, 200, 0}); }, {730, 200}, "G", Vector2(30, 0)},
        {"G under H, locals kept", [](Layout& s) { s.g->transformPtr()->SetParent(s.h->transformPtr(), false); }, {600, 600}, "G",
         Vector2(0, 0)},
        {"G under H, world kept", [](Layout& s) { s.g->transformPtr()->SetParent(s.h->transformPtr(), true); }, {210, 200}, "G",
         Vector2(10, 0)},
        {"P's pivot moves G with P's rectangle", [](Layout& s) { s.p->GetComponent<UIRect>()->SetPivot({0, 0}); }, {250, 250}, "G",
         Vector2(0, 0)},
        {"G's size", [](Layout& s) { s.g->GetComponent<UIRect>()->SetSizeDelta({300, 100}); }, {320, 200}, "G", Vector2(120, 0)},
        {"G's anchored position", [](Layout& s) { s.g->GetComponent<UIRect>()->SetAnchoredPosition({-100, 0}); }, {100, 200}, "G",
         Vector2(0, 0)},
        {"Q last among its siblings", [](Layout& s) { s.q->transformPtr()->SetAsLastSibling(); }, {200, 200}, "Q", std::nullopt},
        {"P first among its siblings", [](Layout& s) { s.p->transformPtr()->SetSiblingIndex(0); }, {200, 200}, "Q", std::nullopt},
        {"P inactive", [](Layout& s) { s.p->SetActive(false); }, {200, 200}, "Q", std::nullopt},
        {"G's image disabled", [](Layout& s) { s.g->GetComponent<UIImage>()->SetEnabled(false); }, {200, 200}, "P", std::nullopt},
        {"G's rectangle destroyed", [](Layout& s) { Destroy(s.g->GetComponent<UIRect>()); }, {200, 200}, "P", std::nullopt},
        {"G destroyed", [](Layout& s) { Destroy(s.g); }, {200, 200}, "P", std::nullopt},
        {"a new graphic on top", [](Layout& s) { Graphic("N", s.canvas->transformPtr(), {200, 200, 0}); }, {200, 200}, "N",
         std::nullopt},
        {"a canvas group on P blocking raycasts", [](Layout& s) { s.p->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {200, 200}, "Q", std::nullopt},
        {"G's object turns away hit tests", [](Layout& s) { s.g->AddComponent<RefuseHitTest>(); }, {200, 200}, "P", std::nullopt},
        {"G moved and the old place probed", [](Layout& s) { s.g->transformPtr()->SetLocalPosition({0, 300, 0}); }, {200, 200},
         "P", std::nullopt},
    };
    for (const Case& c : cases) {
        // A new world for each row, so that one change cannot hide or cause the result of the
        // next.
        Player::Get().Reset();
        Layout s;
        Frame();
        // This raycast makes the row meaningful: it works out the matrices, rectangles and depths
        // for the old state, so a change that fails to renew them would give the old answer below.
        ASSERT_EQ(qmtest::FirstHitName({200, 200}), "G") << c.what;  // everything is kept now
        c.change(s);
        // The frame carries out deferred destruction and lets a newly added graphic be drawn and
        // get its depth. Without it, the rows that destroy G or add N would not have taken effect.
        Frame();
        EXPECT_EQ(qmtest::FirstHitName(c.probe), c.top) << c.what;
        if (c.gLocal) {
            // No camera is passed, because on an overlay canvas screen points are already world
            // points.
            const auto local = RectUtility::ScreenPointToLocalPointInRectangle(*s.g->GetComponent<UIRect>(), c.probe, nullptr);
            ASSERT_TRUE(local) << c.what;
            EXPECT_NEAR(local->x, c.gLocal->x, 1e-3f) << c.what;
            EXPECT_NEAR(local->y, c.gLocal->y, 1e-3f) << c.what;
        }
    }
    Player::Get().Reset();
}

// A graphic flattened to no width keeps the hit test it always had: its local x reads 0.
TEST(KeptHitGeometry, AFlatGraphicMapsItsCollapsedAxisToZero) {
    Player::Get().Reset();
    Layout s;
    Frame();
    // A zero x scale leaves the world matrix without an ordinary inverse. The probe is (60, 30)
    // from G's centre; y is unscaled and reads 30, while x has no single answer and must read 0,
    // not infinity or NaN. No frame passes in between, so the conversion sees the new scale at
    // once.
    s.g->transformPtr()->SetLocalScale({0, 1, 1});
    const auto local = RectUtility::ScreenPointToLocalPointInRectangle(*s.g->GetComponent<UIRect>(), {260, 230}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->x, 0);
    EXPECT_NEAR(local->y, 30, 1e-3f);
    Player::Get().Reset();
}

namespace {
// Moves another object while it is hit-tested.
class MoveOnHitTest : public SceneComponent, public UIHitTestFilter {
public:
    // A borrowed pointer. The test sets it before the first raycast, since the hit test uses it
    // unchecked.
    Transform* target = nullptr;
    Vector3 to;
    bool OnHitTest(Vector2, const std::shared_ptr<Camera>&) override {
        // Runs in the middle of a raycast, after the frame's geometry has been worked out and
        // before the target's own test.
        target->SetLocalPosition(to);
        return true;
    }
};
}  // namespace

// A hit test that moves a graphic tested after it: that graphic is tested where it now is.
TEST(KeptHitGeometry, AHitTestThatMovesAGraphicIsSeenByTheSameRaycast) {
    // Covers both directions, as old geometry could cause a false miss or a false hit. In the
    // first, G starts 300 above P and is moved onto it, so G is hit. In the second, G starts on P
    // and is moved away, so P is on top.
    for (const bool into : {true, false}) {
        Player::Get().Reset();
        Layout s;
        s.g->transformPtr()->SetLocalPosition(into ? Vector3(0, 300, 0) : Vector3(0, 0, 0));
        // The mover sits on Q, which lies under the probe and is tested before G.
        auto mover = s.q->AddComponent<MoveOnHitTest>();
        mover->target = s.g->transformPtr();
        mover->to = into ? Vector3(0, 0, 0) : Vector3(0, 300, 0);
        // Draws with G at its starting place, so what is kept is out of date once the hit test
        // moves it.
        Frame();
        EXPECT_EQ(qmtest::FirstHitName({200, 200}), into ? "G" : "P") << into;
    }
    Player::Get().Reset();
}
