/*
 * Exercises the rendering and UI helpers on a small tree with a canvas at the root and two
 * renderers below it. The tests set up orders, layers, sizes or bones by hand, call one helper and
 * read the fields it changed. Missing objects are covered too: some helpers ignore them or return
 * an empty result, others throw. The touch test needs a drawn frame and an event system in place,
 * in that order, before hits can be counted.
 */
#include <gtest/gtest.h>

#include "common/Util.h"
#include "engine/scene/Player.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "ui/screen/UICustomGraphicRaycaster.h"
#include "ui/screen/UIDrawModelPanelVO.h"

using DOVoruruvod::Util;
using engine::SceneObject;

namespace {

// The tree is root (canvas, order 20), node, a, b, each the child of the one before. Both a and b
// are renderers, and b is inactive with order 3, so the tests can show that inactive objects and
// orders other than zero are handled.
class RenderHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::Get().Reset();
        root = SceneObject::Create("root");
        canvas = root->AddComponent<engine::Canvas>();
        canvas->sortingOrder = 20;
        node = SceneObject::Create("node", root->transformPtr());
        a = SceneObject::Create("a", node->transformPtr())->AddComponent<engine::Renderer>();
        b = SceneObject::Create("b", a->transform().get())->AddComponent<engine::Renderer>();
        b->sceneObject()->SetActive(false);
        b->sortingOrder = 3;
    }
    void TearDown() override { engine::Player::Get().Reset(); }
    std::shared_ptr<SceneObject> root, node;
    std::shared_ptr<engine::Canvas> canvas;
    std::shared_ptr<engine::Renderer> a, b;
};

}  // namespace

TEST_F(RenderHelpers, RelativeAndAbsoluteRenderOrder) {
    // The value is added to each renderer's own order: a goes from 0 to 5 and b from 3 to 8.
    // Calling it twice would therefore add twice.
    Util::SetRenderOrder(node->transform(), 5);
    EXPECT_EQ(a->sortingOrder, 5);
    EXPECT_EQ(b->sortingOrder, 8) << "inactive objects are part of the subtree";
    EXPECT_EQ(Util::GetParentOrder(node->transform()), 20);
    // Unlike the relative call, this overwrites the orders with that of the canvas above, so the
    // earlier 5 and 8 both end as 20.
    Util::SetRenderOrderWithParent(node->transform());
    EXPECT_EQ(a->sortingOrder, 20);
    EXPECT_EQ(b->sortingOrder, 20);
    auto lone = SceneObject::Create("lone");
    EXPECT_EQ(Util::GetParentOrder(lone->transform()), 0);
    EXPECT_THROW(Util::SetRenderOrder(nullptr, 1), engine::NullReferenceException);
}

TEST_F(RenderHelpers, SortingLayersAndLayers) {
    // A canvas inside the subtree takes the sorting layer just as renderers do, while the canvas
    // on root lies above the start node and keeps its own.
    auto inner = SceneObject::Create("inner", node->transformPtr())->AddComponent<engine::Canvas>();
    Util::SetNodeLayerAndSortingLayer(node->transform(), "UI", "Top");
    EXPECT_EQ(node->layer(), 5);
    EXPECT_EQ(b->sceneObject()->layer(), 5);
    EXPECT_EQ(a->sortingLayerName, "Top");
    EXPECT_EQ(b->sortingLayerName, "Top");
    EXPECT_EQ(inner->sortingLayerName, "Top");
    EXPECT_EQ(canvas->sortingLayerName, "Default") << "outside the subtree";
}

TEST_F(RenderHelpers, PreferredSize) {
    auto rect = node->AddComponent<engine::UIRect>();
    rect->SetSizeDelta({200, 50});
    auto child = SceneObject::Create("wide", node->transformPtr())->AddComponent<engine::UIRect>();
    child->SetSizeDelta({300, 10});
    auto grandchild = SceneObject::Create("tall", child->transform().get())->AddComponent<engine::UIRect>();
    grandchild->SetSizeDelta({1, 90});
    EXPECT_EQ(Util::GetRectTransformPreferredSize(rect), engine::Vector2(200, 50));
    // With children included, each axis takes its own maximum: the width 300 comes from "wide" and
    // the height 90 from "tall".
    EXPECT_EQ(Util::GetRectTransformPreferredSize(rect, true), engine::Vector2(300, 90));
    // The last argument is a minimum width: 500 replaces 200, and the height is untouched.
    EXPECT_EQ(Util::GetRectTransformPreferredSize(rect, false, 500), engine::Vector2(500, 50));
    EXPECT_EQ(Util::GetRectTransformPreferredSize(nullptr, true), engine::Vector2(0, 0));
    // "a" has no UI rectangle: it yields (0, 0) and its children are not visited.
    grandchild->transform()->SetParent(a->transform().get(), false);
    // With "tall" now below a, its height of 90 no longer counts, and the result falls back to the
    // 50 of the rectangle itself.
    EXPECT_EQ(Util::GetRectTransformPreferredSize(rect, true), engine::Vector2(300, 50));
}

TEST_F(RenderHelpers, SkeletonCameraAnimationNavigation) {
    auto body = SceneObject::Create("body");
    auto hip = SceneObject::Create("hip", body->transformPtr());
    auto skinHost = SceneObject::Create("temp");
    auto temp = skinHost->AddComponent<engine::SkinnedMeshRenderer>();
    // These bones belong to other objects that merely share names with the skeleton under body.
    // They are matched by name: "hip" resolves to body's own child, and "tail" has no match and
    // becomes null. The slot is kept, so entry i of the result still stands for entry i of the
    // source.
    temp->bones = {SceneObject::Create("hip")->transform(), SceneObject::Create("tail")->transform()};
    auto target = body->AddComponent<engine::SkinnedMeshRenderer>();
    Util::ShareSkeletonInstance(target, temp, body);
    ASSERT_EQ(target->bones.size(), 2u);
    EXPECT_EQ(target->bones[0], hip->transform());
    EXPECT_EQ(target->bones[1], nullptr);
    // A name that isn't found gives a null entry, but a null bone in the source has no name to
    // look up and throws.
    temp->bones.push_back(nullptr);
    EXPECT_THROW(Util::ShareSkeletonInstance(target, temp, body), engine::NullReferenceException);

    auto cam = SceneObject::Create("cam")->AddComponent<engine::Camera>();
    Util::EnableCameraDepthTextureMode(cam, engine::DepthTextureMode::Depth);
    // The modes are combined as flags, not replaced, so the second call leaves both bits set and
    // the value is 3. A null camera is ignored.
    Util::EnableCameraDepthTextureMode(cam, engine::DepthTextureMode::DepthNormals);
    EXPECT_EQ(int(cam->depthTextureMode), 3);
    Util::EnableCameraDepthTextureMode(nullptr, engine::DepthTextureMode::Depth);

    auto anim = SceneObject::Create("anim")->AddComponent<engine::Animation>();
    auto walk = anim->AddClip("walk");
    EXPECT_EQ(Util::GetAnimationState(anim, "walk"), walk);
    // The expected start time is the negated speed clamped to 0..1: -0.5 starts at 0.5, -3 at 1
    // and 2 at 0. A clip played backwards at full speed thus starts from its end.
    const std::pair<float, float> speeds[] = {{-1, 1}, {-0.5f, 0.5f}, {2, 0}, {-3, 1}};
    for (auto [speed, time] : speeds) {
        Util::SetAnimationSpeed(anim, "walk", speed);
        EXPECT_EQ(walk->speed, speed);
        EXPECT_EQ(walk->normalizedTime, time);
    }
    EXPECT_THROW(Util::SetAnimationSpeed(anim, "run", 1), engine::NullReferenceException);

    auto nav = Util::GetButtonNavigationNone();
    EXPECT_EQ(nav.mode, engine::Navigation::Mode::None);
    EXPECT_FALSE(nav.wrapAround);
    EXPECT_FALSE(nav.selectOnUp || nav.selectOnDown || nav.selectOnLeft || nav.selectOnRight);
}

TEST_F(RenderHelpers, PlayableOutputsFirstOfANameStays) {
    auto director = SceneObject::Create("director")->AddComponent<engine::PlayableDirector>();
    // The director has no asset yet, so this has to be checked before one is assigned below.
    EXPECT_THROW(Util::GetPlayableOutputsDict(director), engine::NullReferenceException);
    auto asset = std::make_shared<engine::PlayableAsset>("timeline");
    auto first = std::make_shared<engine::PlayableAsset>("track1"), second = std::make_shared<engine::PlayableAsset>("track2");
    // "Anim" occurs twice and only its first output is kept. "Audio" has no source object but
    // still gets an entry, and the entries stay in output order.
    asset->outputs = {{"Anim", first}, {"Audio", nullptr}, {"Anim", second}};
    director->playableAsset = asset;
    auto map = Util::GetPlayableOutputsDict(director);
    ASSERT_EQ(map->entries.size(), 2u);
    EXPECT_EQ(map->entries[0].first, "Anim");
    EXPECT_EQ(map->Find("Anim")->sourceObject, first);
    EXPECT_EQ(map->entries[1].first, "Audio");
}

TEST_F(RenderHelpers, ModelPreviewEntries) {
    auto panel = std::make_shared<UIDrawModelPanelVO>();
    // An unset list and an empty list differ: the first throws, the second simply has no match and
    // gives null.
    EXPECT_THROW(Util::GetUIDrawModelData(panel, 1, 2), engine::NullReferenceException) << "no list yet";
    EXPECT_THROW(panel->GetModelData(1, 2), engine::NullReferenceException);
    panel->modelDatas.emplace();
    EXPECT_EQ(Util::GetUIDrawModelData(panel, 1, 2), nullptr);
    // The panel's own getter creates a missing entry and stores it, so asking again returns the
    // same object. The Util lookup only searches.
    auto added = panel->GetModelData(1, 2);
    EXPECT_EQ(added->textureSize, 700);
    EXPECT_EQ(panel->GetModelData(1, 2), added);
    auto later = std::make_shared<UIDrawModelData>();
    later->charType = 1, later->modelId = 2;
    panel->modelDatas->push_back(later);
    EXPECT_EQ(Util::GetUIDrawModelData(panel, 1, 2), added) << "the earlier of two equal keys";
    EXPECT_EQ(panel->modelDatas->size(), 2u) << "the lookup never adds";
    // The search runs from the front and reads each entry's key, so a null placed before the match
    // is reached first and throws.
    panel->modelDatas->insert(panel->modelDatas->begin(), nullptr);
    EXPECT_THROW(Util::GetUIDrawModelData(panel, 1, 2), engine::NullReferenceException);
    EXPECT_THROW(Util::GetUIDrawModelData(nullptr, 1, 2), engine::NullReferenceException);
    EXPECT_EQ(panel->GetPath(), "Assets/Res/Config/DrawModelData/DrawModelData_.asset");

    panel->ShowPanel(root->transform());  // no panel object: nothing happens
    panel->panelGameObject = SceneObject::Create("panel");
    // The position and scale are moved off their defaults so that the reset done by ShowPanel is
    // visible.
    panel->panelGameObject->transform()->SetLocalPosition({4, 5, 6});
    panel->panelGameObject->transform()->SetLocalScale({2, 2, 2});
    panel->ShowPanel(root->transform());
    EXPECT_EQ(panel->panelGameObject->transformPtr()->parentPtr(), root->transformPtr());
    EXPECT_EQ(panel->panelGameObject->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(panel->panelGameObject->transform()->localScale(), engine::Vector3::one());
    // Resizing needs the texture node, which isn't set yet. Once it exists, its rectangle becomes
    // a square of the given size.
    EXPECT_THROW(panel->ChangeTextureSize(700), engine::NullReferenceException);
    panel->textureNodeGameObject = SceneObject::Create("texture");
    auto texRect = panel->textureNodeGameObject->AddComponent<engine::UIRect>();
    panel->ChangeTextureSize(700);
    EXPECT_EQ(texRect->sizeDelta(), engine::Vector2(700, 700));
}

TEST_F(RenderHelpers, SetOrderTwiceAddsNothingMore) {
    auto panel = SceneObject::Create("panel");
    // The first call adds the canvas and raycaster. The second finds them and only changes the
    // order, so one of each remains.
    Util::SetOrder(panel->transform(), 7);
    Util::SetOrder(panel->transform(), 9);
    EXPECT_EQ(panel->GetComponents<UICustomGraphicRaycaster>().size(), 1u);
    ASSERT_EQ(panel->GetComponents<engine::Canvas>().size(), 1u);
    auto canvas = panel->GetComponent<engine::Canvas>();
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 9);
    // The search for the parent order starts at the node itself, so the panel's own canvas
    // answers.
    EXPECT_EQ(Util::GetParentOrder(panel->transform()), 9);
}

TEST_F(RenderHelpers, TouchTestCountsEveryHitNotOnlyTheFrontOne) {
    auto MakePanel = [](const char* name, int order) {
        auto panel = SceneObject::Create(name);
        Util::SetOrder(panel->transform(), order);  // the raycaster comes before its canvas
        auto graphic = SceneObject::Create(std::string(name) + "-image", panel->transformPtr());
        graphic->transform()->SetPosition({500, 500, 0});
        graphic->AddComponent<engine::UIRect>()->SetSizeDelta({100, 100});
        graphic->AddComponent<engine::UIGraphic>();
        return graphic;
    };
    // Both panels put a 100 by 100 image at (500, 500), so (510, 490) falls inside both and (700,
    // 700) outside both. Only the order differs, which shows that the front image doesn't hide the
    // back one.
    auto back = MakePanel("back", 1);
    auto front = MakePanel("front", 10);
    engine::Player::Get().Step(0.016f);  // graphics are hit once drawn
    EXPECT_THROW(Util::CheckTouchOnGameObject({500, 500}, back), engine::NullReferenceException) << "no event system";
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    EXPECT_TRUE(Util::CheckTouchOnGameObject({510, 490}, back)) << "under the front panel, still hit";
    EXPECT_TRUE(Util::CheckTouchOnGameObject({510, 490}, front));
    EXPECT_FALSE(Util::CheckTouchOnGameObject({700, 700}, back));
    // A graphic that is no raycast target drops out of the hits, though it stays in the same
    // place.
    front->GetComponent<engine::UIGraphic>()->raycastTarget = false;
    EXPECT_FALSE(Util::CheckTouchOnGameObject({510, 490}, front));
    EXPECT_FALSE(Util::CheckTouchOnGameObject({510, 490}, nullptr));
}
