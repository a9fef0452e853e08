#pragma once
// The scripts' static helper class. Every member computes its answer from its arguments, the
// scene and the engine's application facts at the moment of the call; nothing is cached.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/LegacyAnimation.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/UIRect.h"

class UIDrawModelData;
class UIDrawModelPanelVO;

namespace DOVoruruvod {

// A map from stream name to output binding that keeps the asset's order.
class PlayableOutputMap : public engine::Object {
public:
    std::vector<std::pair<std::string, engine::PlayableBinding>> entries;
    const engine::PlayableBinding* Find(const std::string& name) const {
        for (auto& e : entries)
            if (e.first == name) return &e.second;
        return nullptr;
    }
};

class Util : public engine::Object {
public:
    // A script value as the number conversions see it: null, a number, a text, a boolean, or
    // anything else (by its type name, for the error).
    struct OtherValue {
        std::string typeName;
    };
    using Convertible = std::variant<std::monostate, double, std::string, bool, OtherValue>;

    // --- conversions and random numbers ---
    // Numbers round to the nearest integer, ties to even; text must hold an integer.
    static int32_t Int(const Convertible& o);
    static int64_t Long(const Convertible& o);
    // To a float, then rounded to 2 decimal places, ties to even.
    static float Float(const Convertible& o);
    static int32_t Random(int32_t min, int32_t max);
    static float Random(float min, float max);
    // The part after the last '_'; null fails.
    static std::string Uid(const std::optional<std::string>& uid);
    static engine::Color HtmlStringToColor(const std::string& colorstr, engine::Color def);
    static std::string ColorToHtmlString(engine::Color color);  // "RRGGBBAA"

    // --- hierarchy search (subnode: a path of child names below the start) ---
    using ObjectPtr = std::shared_ptr<engine::SceneObject>;
    using TransformPtr = std::shared_ptr<engine::Transform>;
    static ObjectPtr Child(const ObjectPtr& go, const std::string& subnode);
    static ObjectPtr Child(const TransformPtr& go, const std::string& subnode);
    // The same lookup below the parent; a root object fails.
    static ObjectPtr Peer(const ObjectPtr& go, const std::string& subnode);
    static ObjectPtr Peer(const TransformPtr& go, const std::string& subnode);
    // Depth-first by exact name, go itself first, inactive objects included.
    static TransformPtr FindChildDeep(const TransformPtr& go, const std::string& subnode);

    // --- subtree setters (inactive objects included) ---
    static void SetChildrenScaleDeep(const TransformPtr& go, engine::Vector3 scale, bool isFirst = true);
    static void SetChildrenActive(const TransformPtr& go, bool active, const TransformPtr& ignoreTSF = nullptr);
    static void SetLayerAndChildren(const TransformPtr& tsf, int32_t layerIndex);
    // Destroys every child, last first; a none go is ignored.
    static void ClearChild(const TransformPtr& go);
    static void ClearChildImmediate(const TransformPtr& go);
    static void ClearMemory() {}

    // --- draw order, skeletons, UI sizes, cameras, animation, navigation ---
    static void SetSortingLayerAndChildren(const TransformPtr& tsf, const std::string& sortingLayerName);
    static void SetNodeLayerAndSortingLayer(const TransformPtr& tsf, const std::string& layerName,
                                            const std::string& sortingLayerName);
    // Relative: adds orderIdx to every renderer's order in the subtree.
    static void SetRenderOrder(const TransformPtr& tsf, int32_t orderIdx);
    // Absolute: every renderer in the subtree takes GetParentOrder(tsf).
    static void SetRenderOrderWithParent(const TransformPtr& tsf);
    // Gives tsf's object its own UI draw order: a custom hit tester and an override-sorting
    // canvas of that order, each added only when missing.
    static void SetOrder(const TransformPtr& tsf, int32_t orderIdx);
    // The order of the nearest canvas on tsf's object or its ancestors; 0 without one.
    static int32_t GetParentOrder(const TransformPtr& tsf);
    static void ShareSkeletonInstance(const std::shared_ptr<engine::SkinnedMeshRenderer>& targetSkin,
                                      const std::shared_ptr<engine::SkinnedMeshRenderer>& tempSkin, const ObjectPtr& target);
    // The largest size delta found in rect (and, when deep, its UI-rectangle subtree).
    static engine::Vector2 GetRectTransformPreferredSize(const std::shared_ptr<engine::UIRect>& rect, bool isDeep = false,
                                                         float currWidth = 0, float currHeight = 0);
    // Adds mode to the camera's flags; a none camera is ignored.
    static void EnableCameraDepthTextureMode(const std::shared_ptr<engine::Camera>& cam, engine::DepthTextureMode mode);
    static std::shared_ptr<engine::AnimationState> GetAnimationState(const std::shared_ptr<engine::Animation>& animation,
                                                                     const std::string& name);
    // The first entry of the panel's list with both keys, or none; never adds one.
    static std::shared_ptr<UIDrawModelData> GetUIDrawModelData(const std::shared_ptr<UIDrawModelPanelVO>& panelVO,
                                                               int32_t charType, int32_t modelId);
    // True when the event system reports a hit on touchGameObject at the screen point (any hit,
    // not only the front one). Needs a current event system. Not re-entrant: one shared list.
    static bool CheckTouchOnGameObject(engine::Vector2 position, const ObjectPtr& touchGameObject);
    static engine::Navigation GetButtonNavigationNone();
    // Each output's binding under its stream name, in the asset's order; the first of a name
    // stays. A director without an asset fails.
    static std::shared_ptr<PlayableOutputMap> GetPlayableOutputsDict(const std::shared_ptr<engine::PlayableDirector>& director);
    // Speed, then normalised time = -speed clamped to 0..1 (negative speeds play from the end).
    static void SetAnimationSpeed(const std::shared_ptr<engine::Animation>& anim, const std::string& clipName, float speed);

    // --- native-only helpers (T a component type) ---
    template <class T>
    static std::shared_ptr<T> Get(const ObjectPtr& go, const std::string& subnode) {
        return go ? Get<T>(go->transform(), subnode) : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> Get(const TransformPtr& go, const std::string& subnode) {
        if (!go) return nullptr;
        auto t = go->Find(subnode);
        return t ? t->GetComponent<T>() : nullptr;
    }
    // Without checks: a none go or a missing child fails.
    template <class T>
    static std::shared_ptr<T> Get(const std::shared_ptr<engine::SceneComponent>& go, const std::string& subnode) {
        if (!go) throw engine::NullReferenceException();
        auto t = go->transform()->Find(subnode);
        if (!t) throw engine::NullReferenceException();
        return t->GetComponent<T>();
    }
    // Replaces every T on go (deferred destruction) with a new one.
    template <class T>
    static std::shared_ptr<T> Add(const ObjectPtr& go) {
        if (!go) return nullptr;
        for (auto& old : go->GetComponents<T>()) engine::Destroy(old);
        return go->AddComponent<T>();
    }
    template <class T>
    static std::shared_ptr<T> Add(const TransformPtr& go) {
        if (!go) throw engine::NullReferenceException();
        return Add<T>(go->gameObject());
    }

    // --- digests ---
    // MD5 of the UTF-8 bytes; none fails.
    static std::string md5(const std::optional<std::string>& source);
    // MD5 of the file's content, opened for reading only; every failure is reported as
    // "md5file() fail, error:" + the cause.
    static std::string md5file(const std::string& file);

    // --- data folder, package content, clock and network ---
    // The writable data folder, always ending in "/"; only forms the text.
    static std::string DataPath();
    // The package content folder as the running platform exposes it, ending in "/".
    static std::string AppContentPath();
    // The whole file as text: UTF-8, or the encoding its byte-order mark names.
    static std::string GetFileText(const std::string& path);
    // Whole milliseconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
    static int64_t GetTime();
    static bool NetAvailable();
    static bool IsWifi();  // reachable through a local-area network only
};

}  // namespace DOVoruruvod
