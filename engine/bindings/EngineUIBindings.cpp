// Bindings of the engine's UI: pointer events and hits, listener events, rectangles, canvases,
// graphics, controls and cameras.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/bindings/EngineBindings.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/BindingBuilder.h"
#include "engine/script/Delegate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRawImage.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRaycastHitList.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIToggle.h"

namespace StaticBindings {

using engine::BindingBuilder;

// Binds a listener event for one list of argument types. Script handlers are stored in two forms:
// a callable that the event runs, and a tag that identifies the handler later. AddListener creates
// both, and RemoveListener compares the tags, since a lambda cannot be compared with a handler.
template <class... A>
engine::TypeBindingInfo engine_ListenerEvent_Wrap<A...>::GetRegisterInfo() {
    using Event = engine::ListenerEvent<A...>;
    using Handler = engine::Delegate<void(A...)>;
    return BindingBuilder<Event>()
        .Constructor(engine::Overloads<Event()>())
        .Method("AddListener", [](Event& e, Handler h) {
            // An empty handler is ignored, so it adds no listener that would fail on Invoke.
            if (!h) return;
            // A copy of the handler kept on the heap beside the listener. The event holds it
            // without knowing its type, which is why removal has to cast it back.
            auto tag = std::make_shared<Handler>(h);
            e.AddListener([h](A... a) { h(a...); }, tag);
        })
        .Method("RemoveListener", [](Event& e, Handler h) {
            // The cast from void* is unchecked and relies on the tag being the Handler that
            // AddListener stored. Changing the tag's type there means changing it here as well.
            e.RemoveListenerIf([&](void* tag) { return static_cast<Handler*>(tag)->SameAs(h); });
        })
        .Method("RemoveAllListeners", &Event::RemoveAllListeners)
        .Method("GetListenerCount", &Event::GetListenerCount)
        .Method("Invoke", [](Event& e, A... a) { e.Invoke(a...); })
        .Build();
}

// The member function is defined in this source file, so only the argument lists named here get
// code. An event with another list needs its own line, or its registration will not link.
template struct engine_ListenerEvent_Wrap<>;
template struct engine_ListenerEvent_Wrap<float>;
template struct engine_ListenerEvent_Wrap<int32_t>;
template struct engine_ListenerEvent_Wrap<bool>;
template struct engine_ListenerEvent_Wrap<std::string>;
template struct engine_ListenerEvent_Wrap<engine::Vector2>;

// Scripts can create an event, fill in its fields and pass it to the pointer hooks of the controls
// bound below. The fields are bound directly, so nothing is checked or recalculated when one is
// written.
engine::TypeBindingInfo engine_UIPointerEvent_Wrap::GetRegisterInfo() {
    using engine::UIPointerEvent;
    return BindingBuilder<UIPointerEvent>()
        .Constructor(engine::Overloads<UIPointerEvent()>())
        .Field("button", &UIPointerEvent::button)
        .Field("position", &UIPointerEvent::position)
        .Field("delta", &UIPointerEvent::delta)
        .Field("scrollDelta", &UIPointerEvent::scrollDelta)
        .Field("pressEventCamera", &UIPointerEvent::pressEventCamera)
        .Field("pointerId", &UIPointerEvent::pointerId)
        .Field("hitObject", &UIPointerEvent::hitObject)
        .Field("pressedObject", &UIPointerEvent::pressedObject)
        .Field("draggedObject", &UIPointerEvent::draggedObject)
        .Field("enteredObject", &UIPointerEvent::enteredObject)
        .Field("pressPosition", &UIPointerEvent::pressPosition)
        .Field("eligibleForClick", &UIPointerEvent::eligibleForClick)
        .Field("dragging", &UIPointerEvent::dragging)
        .Build();
}

// Binds one hit as a record with a read-only module. The hit refers to its module weakly, so the
// getter locks it and yields an empty pointer once the module is gone. The cast to SceneComponent
// lets scripts receive it as an ordinary component.
engine::TypeBindingInfo engine_UIRaycastHit_Wrap::GetRegisterInfo() {
    using engine::UIRaycastHit;
    return BindingBuilder<UIRaycastHit>()
        .Constructor(engine::Overloads<UIRaycastHit()>())
        .Field("gameObject", &UIRaycastHit::gameObject)
        .Property("module", [](const UIRaycastHit& h) { return std::static_pointer_cast<engine::SceneComponent>(h.module.lock()); })
        .Field("distance", &UIRaycastHit::distance)
        .Field("index", &UIRaycastHit::index)
        .Field("depth", &UIRaycastHit::depth)
        .Field("sortingLayer", &UIRaycastHit::sortingLayer)
        .Field("sortingOrder", &UIRaycastHit::sortingOrder)
        .Field("worldPosition", &UIRaycastHit::worldPosition)
        .Field("worldNormal", &UIRaycastHit::worldNormal)
        .Field("screenPosition", &UIRaycastHit::screenPosition)
        .Field("displayIndex", &UIRaycastHit::displayIndex)
        .Build();
}

// Binds a list of hits that are passed by value. Reading an element gives a copy, so a script that
// changes a hit must assign it back through the indexer for the list to see the change.
engine::TypeBindingInfo engine_UIRaycastHitList_Wrap::GetRegisterInfo() {
    using engine::UIRaycastHitList;
    return BindingBuilder<UIRaycastHitList>()
        .Constructor(engine::Overloads<UIRaycastHitList()>())
        .Property("Count", [](const UIRaycastHitList& l) { return static_cast<int32_t>(l.items.size()); })
        .Indexer([](UIRaycastHitList& l, int32_t i) {
                     // With three items, indexes 0 to 2 pass and 3 throws; an empty list refuses
                     // every index. The sign is tested first, so the cast only sees non-negative
                     // values.
                     if (i < 0 || static_cast<size_t>(i) >= l.items.size()) throw engine::ArgumentOutOfRangeException("index");
                     return l.items[static_cast<size_t>(i)];
                 },
                 [](UIRaycastHitList& l, int32_t i, engine::UIRaycastHit h) {
                     // Assignment replaces an existing hit only. Writing at the index equal to
                     // Count throws; Add is the call that makes the list longer.
                     if (i < 0 || static_cast<size_t>(i) >= l.items.size()) throw engine::ArgumentOutOfRangeException("index");
                     l.items[static_cast<size_t>(i)] = std::move(h);
                 })
        .Method("Add", [](UIRaycastHitList& l, engine::UIRaycastHit h) { l.items.push_back(std::move(h)); })
        .Method("Clear", [](UIRaycastHitList& l) { l.items.clear(); })
        .Build();
}

// The layout values are written through setters and not as plain fields, so UIRect takes part in
// every change. rect has a getter alone, so a script resizes through the other values.
engine::TypeBindingInfo engine_UIRect_Wrap::GetRegisterInfo() {
    using engine::UIRect;
    return BindingBuilder<UIRect>()
        .Base<engine::SceneComponent>()
        .NoConstructor()
        .Property("anchorMin", &UIRect::anchorMin, &UIRect::SetAnchorMin)
        .Property("anchorMax", &UIRect::anchorMax, &UIRect::SetAnchorMax)
        .Property("pivot", &UIRect::pivot, &UIRect::SetPivot)
        .Property("sizeDelta", &UIRect::sizeDelta, &UIRect::SetSizeDelta)
        .Property("anchoredPosition", &UIRect::anchoredPosition, &UIRect::SetAnchoredPosition)
        .Property("rect", &UIRect::rect)
        .Method("GetWorldCorners", [](const UIRect& r) {
            // The corners are copied into a vector in the order the native call gives them, so the
            // script's list is separate from the rectangle.
            auto c = r.GetWorldCorners();
            return std::vector<engine::Vector3>(c.begin(), c.end());
        })
        .Build();
}

// Binds most canvas settings as plain fields. worldCamera is held weakly: assigning a camera does
// not keep it alive, and reading it gives an empty pointer once the camera is gone. Assigning an
// empty pointer clears it.
engine::TypeBindingInfo engine_Canvas_Wrap::GetRegisterInfo() {
    using engine::Canvas;
    return BindingBuilder<Canvas>()
        .Base<engine::SceneComponent>()
        .NoConstructor()
        .Field("renderMode", &Canvas::renderMode)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("sortingLayerID", &Canvas::sortingLayerID)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("planeDistance", &Canvas::planeDistance)
        .Property("worldCamera", [](const Canvas& c) { return c.worldCamera.lock(); },
                  [](Canvas& c, std::shared_ptr<engine::Camera> cam) { c.worldCamera = cam; })
        .Field("targetDisplay", &Canvas::targetDisplay)
        .Property("isRootCanvas", &Canvas::isRootCanvas)
        .StaticMethod("ForceUpdateCanvases", &Canvas::ForceUpdateCanvases)
        .Build();
}

// All four settings are plain fields, so writing one stores the value without calling a setter of
// the group.
engine::TypeBindingInfo engine_CanvasGroup_Wrap::GetRegisterInfo() {
    using engine::CanvasGroup;
    return BindingBuilder<CanvasGroup>()
        .Base<engine::SceneComponent>()
        .NoConstructor()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Build();
}

// The common base of the image, raw image and label bindings, which inherit these members. color
// is written through SetColor, while raycastTarget is a plain field. The two dirty calls let a
// script ask for an update itself.
engine::TypeBindingInfo engine_UIGraphic_Wrap::GetRegisterInfo() {
    using engine::UIGraphic;
    return BindingBuilder<UIGraphic>()
        .Base<engine::SceneComponent>()
        .NoConstructor()
        .Property("color", &UIGraphic::color, &UIGraphic::SetColor)
        .Field("raycastTarget", &UIGraphic::raycastTarget)
        .Property("depth", &UIGraphic::depth)
        .Property("canvas", &UIGraphic::canvas)
        .Method("SetAllDirty", &UIGraphic::SetAllDirty)
        .Method("SetVerticesDirty", &UIGraphic::SetVerticesDirty)
        .Build();
}

// Only fillAmount is written through a setter; the other image settings are plain fields, so
// assigning them runs no code of UIImage.
engine::TypeBindingInfo engine_UIImage_Wrap::GetRegisterInfo() {
    using engine::UIImage;
    return BindingBuilder<UIImage>()
        .Base<engine::UIGraphic>()
        .NoConstructor()
        .Field("sprite", &UIImage::sprite)
        .Field("type", &UIImage::type)
        .Field("preserveAspect", &UIImage::preserveAspect)
        .Property("fillAmount", &UIImage::fillAmount, &UIImage::SetFillAmount)
        .Build();
}

// Unlike the sprite of UIImage, both settings here go through setters when a script writes them.
engine::TypeBindingInfo engine_UIRawImage_Wrap::GetRegisterInfo() {
    using engine::UIRawImage;
    return BindingBuilder<UIRawImage>()
        .Base<engine::UIGraphic>()
        .NoConstructor()
        .Property("texture", &UIRawImage::texture, &UIRawImage::SetTexture)
        .Property("uvRect", &UIRawImage::uvRect, &UIRawImage::SetUVRect)
        .Build();
}

namespace {

// The selectable state and pointer hooks every control shares.
template <class C>
BindingBuilder<C>& SelectableMembers(BindingBuilder<C>& b) {
    // The template keyword is needed because the builder's type depends on C; without it the angle
    // bracket would parse as a comparison. The base is set here, so a control that uses this
    // helper must not set one again. interactable is the stored flag, while IsInteractable asks
    // the control.
    return b.template Base<engine::SceneComponent>()
        .NoConstructor()
        .Field("interactable", &C::interactable)
        .Method("IsActive", [](const C& c) { return c.IsActive(); })
        .Method("IsInteractable", [](const C& c) { return c.IsInteractable(); })
        .Method("IsPressed", [](const C& c) { return c.IsPressed(); })
        .Method("OnPointerEntered", [](C& c, std::shared_ptr<engine::UIPointerEvent> e) { c.OnPointerEntered(e); })
        .Method("OnPointerLeft", [](C& c, std::shared_ptr<engine::UIPointerEvent> e) { c.OnPointerLeft(e); })
        .Method("OnPointerPressed", [](C& c, std::shared_ptr<engine::UIPointerEvent> e) { c.OnPointerPressed(e); })
        .Method("OnPointerReleased", [](C& c, std::shared_ptr<engine::UIPointerEvent> e) { c.OnPointerReleased(e); })
        .Method("OnPointerClicked", [](C& c, std::shared_ptr<engine::UIPointerEvent> e) { c.OnPointerClicked(e); });
}

}  // namespace

engine::TypeBindingInfo engine_UIButton_Wrap::GetRegisterInfo() {
    using engine::UIButton;
    // Named, because SelectableMembers takes the builder by non-const reference. The same holds
    // for the toggle below.
    BindingBuilder<UIButton> b;
    return SelectableMembers(b).Field("onClick", &UIButton::onClick).Build();
}

// Adds the on state to the shared control members. Assigning isOn goes through SetIsOn, and the
// call without notification is bound separately, so a script chooses between them.
engine::TypeBindingInfo engine_UIToggle_Wrap::GetRegisterInfo() {
    using engine::UIToggle;
    BindingBuilder<UIToggle> b;
    return SelectableMembers(b)
        .Property("isOn", &UIToggle::isOn, &UIToggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &UIToggle::SetIsOnWithoutNotify)
        .Field("onValueChanged", &UIToggle::onValueChanged)
        .Build();
}

// Binds cameras, which scripts can find through the static property main but cannot construct. The
// lens and viewport settings are plain writable fields, whereas pixelRect and aspect have getters
// alone. A script therefore changes rect, not pixelRect, to move the view.
engine::TypeBindingInfo engine_Camera_Wrap::GetRegisterInfo() {
    using engine::Camera;
    using engine::Vector3;
    return BindingBuilder<Camera>()
        .Base<engine::SceneComponent>()
        .NoConstructor()
        .StaticProperty("main", &Camera::main)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Field("targetDisplay", &Camera::targetDisplay)
        .Property("pixelRect", &Camera::pixelRect)
        .Property("aspect", &Camera::aspect)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Build();
}

}  // namespace StaticBindings
