// Util's draw-order, skeleton, UI size, camera, animation and navigation helpers.
#include <algorithm>

#include "common/Util.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIPointerEvent.h"
#include "ui/screen/UICustomGraphicRaycaster.h"
#include "ui/screen/UIDrawModelPanelVO.h"

namespace DOVoruruvod {

// Covers two cases with one exception: no transform at all, and a transform that has no scene
// object.
static engine::SceneObject& ObjectOf(const Util::TransformPtr& t) {
    if (!t || !t->sceneObject()) throw engine::NullReferenceException();
    return *t->sceneObject();
}

// Gives f a reference to the component itself, so the callers below change the live objects. They
// differ in the component type they ask for and the field they write.
template <class C, class F>
static void EachInSubtree(const Util::TransformPtr& tsf, F f) {
    for (auto& c : ObjectOf(tsf).GetComponentsInChildren<C>(true)) f(*c);
}

void Util::SetSortingLayerAndChildren(const TransformPtr& tsf, const std::string& sortingLayerName) {
    EachInSubtree<engine::Renderer>(tsf, [&](engine::Renderer& r) { r.sortingLayerName = sortingLayerName; });
}

// The canvases need their own pass because the renderer pass does not reach them. Skipping it
// would leave the UI on its former sorting layer while the renderers around it move.
void Util::SetNodeLayerAndSortingLayer(const TransformPtr& tsf, const std::string& layerName,
                                       const std::string& sortingLayerName) {
    SetLayerAndChildren(tsf, engine::SceneObject::NameToLayer(layerName));
    SetSortingLayerAndChildren(tsf, sortingLayerName);
    EachInSubtree<engine::Canvas>(tsf, [&](engine::Canvas& c) { c.sortingLayerName = sortingLayerName; });
}

// Adds to the present order, which keeps the renderers' order among themselves. Calls accumulate:
// an order of 3 becomes 13 after a call with 10 and 23 after a second one.
void Util::SetRenderOrder(const TransformPtr& tsf, int32_t orderIdx) {
    EachInSubtree<engine::Renderer>(tsf, [&](engine::Renderer& r) { r.sortingOrder += orderIdx; });
}

// Assigns instead of adding, so all the renderers found share one value and their former
// differences are lost. Repeating the call under an unchanged canvas gives the same result.
void Util::SetRenderOrderWithParent(const TransformPtr& tsf) {
    const int32_t order = GetParentOrder(tsf);
    EachInSubtree<engine::Renderer>(tsf, [&](engine::Renderer& r) { r.sortingOrder = order; });
}

void Util::SetOrder(const TransformPtr& tsf, int32_t orderIdx) {
    auto& go = ObjectOf(tsf);
    if (!go.GetComponent<UICustomGraphicRaycaster>()) go.AddComponent<UICustomGraphicRaycaster>();
    auto canvas = go.GetOrAddComponent<engine::Canvas>();
    // A nested canvas otherwise takes its sorting from its parent, and the order written next
    // would have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = orderIdx;
}

// Without a canvas the order is 0, which SetRenderOrderWithParent then writes to the renderers.
int32_t Util::GetParentOrder(const TransformPtr& tsf) {
    auto canvas = ObjectOf(tsf).GetComponentInParent<engine::Canvas>(true);
    return canvas ? canvas->sortingOrder : 0;
}

// Rebinds targetSkin to the bones under target that carry the same names as those of tempSkin.
// With repeated names, the first one in FindChildDeep's depth-first order is taken.
void Util::ShareSkeletonInstance(const std::shared_ptr<engine::SkinnedMeshRenderer>& targetSkin,
                                 const std::shared_ptr<engine::SkinnedMeshRenderer>& tempSkin, const ObjectPtr& target) {
    if (!targetSkin || !tempSkin || !target) throw engine::NullReferenceException();
    std::vector<TransformPtr> bones;
    bones.reserve(tempSkin->bones.size());
    for (auto& bone : tempSkin->bones) {
        if (!bone || !bone->sceneObject()) throw engine::NullReferenceException();
        // A bone that is not found is stored as null, not dropped. Skin weights refer to bones by
        // index, so the new list must keep the length and order of tempSkin's list.
        bones.push_back(FindChildDeep(target->transform(), bone->sceneObject()->GetName()));
    }
    // Assigned after the loop, so an exception on a bad bone leaves the target's old bones in
    // place.
    targetSkin->bones = std::move(bones);
}

// Takes the largest width and the largest height separately; positions play no part. A 100 by 50
// rect with an 80 by 120 child gives 100 by 120. The currWidth and currHeight arguments are lower
// bounds for a rect that exists.
engine::Vector2 Util::GetRectTransformPreferredSize(const std::shared_ptr<engine::UIRect>& rect, bool isDeep,
                                                    float currWidth, float currHeight) {
    if (!rect) return {0, 0};
    float w = std::max(currWidth, rect->sizeDelta().x);
    float h = std::max(currHeight, rect->sizeDelta().y);
    if (isDeep && rect->sceneObject()) {
        for (auto& child : rect->sceneObject()->transformPtr()->children()) {
            // A child without a UIRect returns zero, which the maxima below absorb, and its own
            // children are not looked at.
            engine::Vector2 size = GetRectTransformPreferredSize(child->GetComponent<engine::UIRect>(), true, w, h);
            w = std::max(w, size.x);
            h = std::max(h, size.y);
        }
    }
    return {w, h};
}

void Util::EnableCameraDepthTextureMode(const std::shared_ptr<engine::Camera>& cam, engine::DepthTextureMode mode) {
    // Combines with the flags already set, so modes enabled earlier stay on.
    if (cam) cam->depthTextureMode = cam->depthTextureMode | mode;
}

std::shared_ptr<engine::AnimationState> Util::GetAnimationState(const std::shared_ptr<engine::Animation>& animation,
                                                                const std::string& name) {
    if (!animation) throw engine::NullReferenceException();
    return animation->GetState(name);
}

// The hits of the latest touch test, kept until the next one.
static std::vector<engine::UIRaycastHit>& touchRaycastResultList() {
    static std::vector<engine::UIRaycastHit> list;
    return list;
}

// True when the object is among all the hits under the position, not just the front one. The
// comparison is by identity, so a hit on a child of the object does not count.
bool Util::CheckTouchOnGameObject(engine::Vector2 position, const ObjectPtr& touchGameObject) {
    auto eventSystem = engine::EventSystem::current();
    if (!eventSystem) throw engine::NullReferenceException("There is no current UI event system.");
    engine::UIPointerEvent pointer;
    pointer.position = position;
    auto& hits = touchRaycastResultList();
    hits.clear();
    eventSystem->RaycastAll(pointer, hits);
    for (auto& hit : hits)
        if (hit.gameObject == touchGameObject) return true;
    // A miss empties the shared list, whereas a match leaves every hit of this test in it.
    hits.clear();
    return false;
}

engine::Navigation Util::GetButtonNavigationNone() {
    engine::Navigation nav;
    nav.mode = engine::Navigation::Mode::None;
    return nav;
}

// When stream names repeat, the first output in the asset's order is kept and later ones are
// skipped.
std::shared_ptr<PlayableOutputMap> Util::GetPlayableOutputsDict(const std::shared_ptr<engine::PlayableDirector>& director) {
    if (!director || !director->playableAsset) throw engine::NullReferenceException();
    auto map = std::make_shared<PlayableOutputMap>();
    for (auto& output : director->playableAsset->outputs)
        if (!map->Find(output.streamName)) map->entries.emplace_back(output.streamName, output);
    return map;
}

// Both the type and the id must match. The entry itself is returned, so changes made through it
// show in the panel's data; no match gives null.
std::shared_ptr<UIDrawModelData> Util::GetUIDrawModelData(const std::shared_ptr<UIDrawModelPanelVO>& panelVO,
                                                          int32_t charType, int32_t modelId) {
    if (!panelVO || !panelVO->modelDatas) throw engine::NullReferenceException();
    for (auto& entry : *panelVO->modelDatas) {
        if (!entry) throw engine::NullReferenceException();
        if (entry->charType == charType && entry->modelId == modelId) return entry;
    }
    return nullptr;
}

void Util::SetAnimationSpeed(const std::shared_ptr<engine::Animation>& anim, const std::string& clipName, float speed) {
    auto state = GetAnimationState(anim, clipName);
    if (!state) throw engine::NullReferenceException();
    state->speed = speed;
    // The start position follows from the sign: speed 1 gives 0, the beginning, and speed -1 gives
    // 1, the end, from where the clip can run backwards. Values from -1 to 0 map to their
    // magnitude, so -0.5 starts at 0.5.
    state->normalizedTime = std::clamp(-speed, 0.0f, 1.0f);
}

}  // namespace DOVoruruvod
