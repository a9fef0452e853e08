/*
 * Creates scene objects, changes their active state, finds them and delivers messages to their
 * components. Placement, activation and component attachment go through the world, which also
 * holds the scenes and layer names used here. Searches walk the tree with a callback whose false
 * result stops the whole walk, and messages reach components through their tables of registered
 * methods.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject::SceneObject(Key, std::string name) : EngineObject(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components that outlive their object (held elsewhere) must not point at it.
    for (auto& c : components_) c->owner_ = nullptr;
}

uint64_t SceneObject::componentChanges() { return TheWorld().componentChanges; }

std::shared_ptr<SceneObject> SceneObject::Create(std::string name, Transform* parent) {
    World& w = TheWorld();
    // Tested before the object is made, so a refused parent leaves nothing behind.
    if (parent && !World::CanParent(*parent))
        throw ArgumentException("cannot create a scene object under a destroyed parent");
    auto o = w.NewObject(std::move(name));
    if (parent) w.PlaceChild(o, parent);
    else w.PlaceRoot(o, w.activeScene.get());
    // Needs the object in its place first: whether it is active in the hierarchy depends on its
    // ancestors as well as its own flag, and the member starts out false.
    w.RefreshActive(*o);
    return o;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw ArgumentException("A scene object can only be in one layer. The layer needs to be in the range [0...31]");
    layer_ = layer;
}

void SceneObject::SetActive(bool value) {
    // With no change, or on a destroyed object, only the flag is stored and the hierarchy is not
    // refreshed.
    if (activeSelf_ == value || IsDestroyed()) {
        activeSelf_ = value;
        return;
    }
    activeSelf_ = value;
    TheWorld().RefreshActive(*this);
}

int SceneObject::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first layer that has no name.
    if (name.empty()) return -1;
    auto& names = TheWorld().layerNames;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SceneObject::LayerToName(int layer) {
    // Reading an index out of range yields an empty string, while SetLayerName throws for the same
    // index.
    if (layer < 0 || layer > 31) return "";
    return TheWorld().layerNames[static_cast<size_t>(layer)];
}

void SceneObject::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) throw ArgumentException("layer index out of range [0...31]");
    TheWorld().layerNames[static_cast<size_t>(layer)] = std::move(name);
}

void SceneObject::VisitLoadedObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
    TheWorld().VisitLoaded(includeInactive, visit);
}

namespace {
// Returns false only when the visitor asked to stop. A skipped inactive object returns true so
// that its siblings are still visited; its descendants are skipped with it, since none of them can
// be active in the hierarchy.
bool VisitFrom(SceneObject& o, bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
    if (!includeInactive && !o.activeInHierarchy()) return true;
    if (!visit(o)) return false;
    auto children = o.transformPtr()->children();  // the visit may change the tree
    for (auto& c : children)
        if (!VisitFrom(*c, includeInactive, visit)) return false;
    return true;
}
}  // namespace

void SceneObject::VisitSubtree(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const {
    VisitFrom(const_cast<SceneObject&>(*this), includeInactive, visit);
}

// A plain name is matched against active objects at any depth and the first hit ends the walk. A
// name with a slash is matched from the roots only.
std::shared_ptr<SceneObject> SceneObject::Find(std::string_view name) {
    std::shared_ptr<SceneObject> found;
    World& w = TheWorld();
    size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        w.VisitLoaded(false, [&](SceneObject& o) {
            if (o.GetName() == name) found = std::static_pointer_cast<SceneObject>(o.shared_from_this());
            return !found;
        });
        return found;
    }
    // A path: first step names a root ("/a/b" and "a/b" alike), the rest goes down by names.
    std::string_view path = name[0] == '/' ? name.substr(1) : name;
    slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // "/UIRoot/Canvas/Bar" gives first "UIRoot" and rest "Canvas/Bar". "/UIRoot" has no further
    // slash, so rest is empty and the root itself is the result.
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    auto scan = [&](Scene* s) {
        if (!s) return;
        for (auto& root : s->GetRootGameObjects()) {
            // Roots may share a name: when the rest of the path fails under one, the next root of
            // that name is tried, until something is found.
            if (found || root->GetName() != first || !root->activeInHierarchy()) continue;
            auto t = rest.empty() ? root->transform() : root->transformPtr()->Find(rest);
            // The root being active is not enough, as an object further down the path may be
            // switched off.
            if (t && t->sceneObject() && t->sceneObject()->activeInHierarchy()) found = t->gameObject();
        }
    };
    for (auto& s : w.scenes) scan(s.get());
    // Searched last, so a match in an open scene wins over one among the kept objects.
    scan(w.keptScene.get());
    return found;
}

std::shared_ptr<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    std::shared_ptr<SceneObject> found;
    TheWorld().VisitLoaded(false, [&](SceneObject& o) {
        if (o.tag_ == tag) found = std::static_pointer_cast<SceneObject>(o.shared_from_this());
        return !found;
    });
    return found;
}

std::vector<std::shared_ptr<SceneObject>> SceneObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<std::shared_ptr<SceneObject>> all;
    TheWorld().VisitLoaded(false, [&](SceneObject& o) {
        if (o.tag_ == tag) all.push_back(std::static_pointer_cast<SceneObject>(o.shared_from_this()));
        // Always goes on, since every match is wanted, unlike in FindWithTag.
        return true;
    });
    return all;
}

std::shared_ptr<SceneComponent> SceneObject::AddComponent(std::shared_ptr<SceneComponent> component) {
    if (!component) throw ArgumentNullException("component");
    // The template overload rejects only Transform itself at compile time; this check also stops
    // derived types and components passed in as a base pointer.
    if (dynamic_cast<Transform*>(component.get())) throw InvalidOperationException("every scene object already has its Transform");
    TheWorld().AttachComponent(*this, component);
    return component;
}

// Sends the empty argument, which only parameterless methods accept; a method taking a text or an
// integer logs a mismatch.
void SceneObject::SendMessage(std::string_view name, SendMessageOptions options) { SendMessage(name, MessageArg{}, options); }

void SceneObject::SendMessage(std::string_view name, const std::string& value, SendMessageOptions options) {
    SendMessage(name, MessageArg{value}, options);
}

void SceneObject::SendMessage(std::string_view name, int32_t value, SendMessageOptions options) {
    SendMessage(name, MessageArg{value}, options);
}

void SceneObject::SendMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options) {
    bool received = false;
    if (activeInHierarchy_) {
        auto comps = components_;  // a method may add or remove components
        for (auto& c : comps) {
            // The copied list keeps components alive, so one destroyed by an earlier receiver is
            // still in it and has to be passed over.
            if (c->IsDestroyed() || !c->HasMethod(name)) continue;
            TheWorld().Guard([&] {
                if (c->CallMethod(name, arg)) received = true;
                else log::Error("SendMessage " + std::string(name) + ": the method on '" + GetName() + "' does not take this argument");
            });
            // Set even when the argument was refused: that case has logged its own error and
            // should not be reported as having no receiver too.
            received = true;
        }
    }
    // An inactive object arrives here with nothing received, so RequireReceiver logs an error for
    // it as well.
    if (!received && options == SendMessageOptions::RequireReceiver)
        log::Error("SendMessage " + std::string(name) + " has no receiver!");
}

}  // namespace engine
