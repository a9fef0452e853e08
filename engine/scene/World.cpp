/*
 * Creates, places, activates, clones and destroys scene objects. NewObject and CloneTree give
 * objects outside any scene; PlaceRoot or PlaceChild links them and sets their scene, and
 * RefreshActive then switches their components through CreateAndEnable and Disable. Destruction
 * disables, calls OnDestroyed, unlinks and marks, and leaves the remains in the graveyard until no
 * frame or hook is running. Hooks may call back into this code, so flags are set before a hook
 * runs and lists are copied before they are walked.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SharedFrom.h"
#include "engine/scene/Player.h"

namespace engine {

World& TheWorld() { return Player::Get().world(); }

// Must be called from inside a catch handler: the bare throw raises the current exception again to
// find its type, and with none in flight it would end the program.
void LogHookException() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::Exception(e);
    } catch (...) {
        log::Error("unknown exception escaped a scene callback");
    }
}

World::World() {
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
    layerNames[8] = "HUD";
    OpenEmptyScenes();
}

World::~World() = default;

void World::OpenEmptyScenes() {
    activeScene = std::make_shared<Scene>("Untitled", nextSceneHandle_++);
    scenes = {activeScene};
    // Kept out of scenes, so code that walks all loaded objects has to add it, as VisitLoaded
    // does.
    keptScene = std::make_shared<Scene>("DontDestroyOnLoad", nextSceneHandle_++);
}

std::shared_ptr<SceneObject> World::NewObject(std::string name) {
    auto o = std::make_shared<SceneObject>(SceneObject::Key{}, std::move(name));
    auto t = std::make_shared<Transform>();
    t->type_ = ComponentTypeOf<Transform>();
    t->owner_ = o.get();
    t->SetName(o->GetName());
    t->created_ = t->started_ = true;  // a Transform has no hooks to run
    o->transform_ = t;
    o->components_.push_back(t);
    ++componentChanges;
    return o;
}

// Children share the scene of their root, so the whole subtree is updated whenever an object is
// placed.
void World::SetSceneRecursive(SceneObject& o, Scene* scene) {
    o.scene_ = scene;
    for (auto& c : o.transform_->children_) SetSceneRecursive(*c, scene);
}

// A null scene leaves the object as a root outside all scenes, where RefreshActive treats it as
// inactive.
void World::PlaceRoot(const std::shared_ptr<SceneObject>& o, Scene* scene) {
    o->transform_->parent_ = nullptr;
    o->transform_->Changed();
    if (scene) scene->roots_.push_back(o);
    ++hierarchyChanges;
    SetSceneRecursive(*o, scene);
}

void World::PlaceChild(const std::shared_ptr<SceneObject>& o, Transform* parent) {
    parent->children_.push_back(o);
    o->transform_->parent_ = parent;
    o->transform_->Changed();
    ++hierarchyChanges;
    SetSceneRecursive(*o, parent->sceneObject()->scene_);
}

bool World::CanParent(const Transform& t) {
    const SceneObject* o = t.sceneObject();
    return o && !t.IsDestroyed() && !o->IsDestroyed() && !o->dying_;
}

// Removes the object from its parent's children or its scene's roots, which drops that list's
// reference, so the caller must hold another. The object's scene_ is left as it was until it is
// placed again or destroyed.
void World::Unlink(SceneObject& o) {
    auto same = [&o](const std::shared_ptr<SceneObject>& p) { return p.get() == &o; };
    if (Transform* p = o.transform_->parent_) std::erase_if(p->children_, same);
    else if (o.scene_) std::erase_if(o.scene_->roots_, same);
    o.transform_->parent_ = nullptr;
    o.transform_->Changed();
    ++hierarchyChanges;
}

void World::AttachComponent(SceneObject& o, const std::shared_ptr<SceneComponent>& c) {
    if (o.IsDestroyed() || o.dying_) throw InvalidOperationException("cannot add a component to a destroyed scene object");
    if (c->owner_ || c->IsDestroyed()) throw InvalidOperationException("the component already belongs to a scene object");
    // A shared fallback, so that type_ is not null when CreateAndEnable reads its hooks.
    static const ComponentTypeInfo unknownType{};
    if (!c->type_) c->type_ = &unknownType;
    c->owner_ = &o;
    c->SetName(o.GetName());
    o.components_.push_back(c);
    ++componentChanges;
    if (o.activeInHierarchy_) CreateAndEnable(c.get());
}

void World::CreateAndEnable(SceneComponent* c) {
    SceneObject* o = c->owner_;
    if (!o || c->IsDestroyed() || c == o->transform_.get()) return;
    if (!c->created_) {
        // Set before the hook, so a nested call from OnCreated does not run it a second time.
        c->created_ = true;
        Guard([c] { c->OnCreated(); });
    }
    // OnCreated may have disabled, deactivated or destroyed it.
    if (c->IsDestroyed() || !c->owner_ || !c->owner_->activeInHierarchy_ || !c->enabled_ || c->live_) return;
    // Set and registered before OnEnabled, so that a component disabling itself in that hook is
    // taken off the lists again by Disable.
    c->live_ = true;
    uint32_t hooks = c->type_->hooks;
    if (!c->started_) starts_.Add(c);
    if (hooks & kHookFrame) frames_.Add(c);
    if (hooks & kHookLateFrame) lates_.Add(c);
    if (hooks & kHookPhysicsStep) physics_.Add(c);
    Guard([c] { c->OnEnabled(); });
}

// The live_ test pairs OnDisabled with an earlier enabling; a component that is not live gets no
// call, so repeated calls do no harm.
void World::Disable(SceneComponent* c) {
    if (!c->live_) return;
    c->live_ = false;
    starts_.Remove(c);
    frames_.Remove(c);
    lates_.Remove(c);
    physics_.Remove(c);
    Guard([c] { c->OnDisabled(); });
}

// The flag is stored even while the object is inactive; CreateAndEnable reads it once the object
// becomes active.
void World::SetEnabled(SceneComponent* c, bool value) {
    if (c->enabled_ == value) return;
    c->enabled_ = value;
    if (!c->owner_ || c->IsDestroyed() || !c->owner_->activeInHierarchy_) return;
    if (value) CreateAndEnable(c);
    else Disable(c);
}

// Active means the object's own flag is set and its parent is active, or, for a root, that it lies
// in a scene. If the result is unchanged the walk stops here, since the children depend on this
// object only through that result. Its own components are switched before its children.
void World::RefreshActive(SceneObject& o) {
    Transform* p = o.transform_->parent_;
    bool parentActive = p ? (p->sceneObject() && p->sceneObject()->activeInHierarchy_) : o.scene_ != nullptr;
    bool now = o.activeSelf_ && parentActive && !o.IsDestroyed() && !o.dying_;
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    auto keep = SharedFrom(&o);
    auto comps = o.components_;  // hooks may add or remove components
    for (auto& c : comps) {
        if (now) {
            // A hook may have deactivated the object again, and that nested call has already
            // disabled the components; going on would create the rest on an inactive object.
            if (!o.activeInHierarchy_) break;
            CreateAndEnable(c.get());
        } else {
            Disable(c.get());
            StopRoutines(c.get(), 0);  // routines end when their object is deactivated
        }
    }
    auto children = o.transform_->children_;
    for (auto& child : children) RefreshActive(*child);
}

void World::CollectTree(SceneObject& root, std::vector<std::shared_ptr<SceneObject>>& out) {
    out.push_back(SharedFrom(&root));
    for (auto& c : root.transform_->children_) CollectTree(*c, out);
}

// Queues the object once, however often it is asked for. When SharedFrom yields no shared pointer
// there is nothing to queue, so the object is marked destroyed at once.
void World::DestroyLater(Object* o) {
    if (!o || o->IsDestroyed()) return;
    for (auto& p : pendingDestroy_)
        if (p.get() == o) return;
    if (auto shared = SharedFrom(o)) pendingDestroy_.push_back(std::move(shared));
    else MarkObjectDestroyed(*o);
}

void World::DestroyAfter(Object* o, float seconds) {
    if (!o || o->IsDestroyed()) return;
    // The deadline is in game clock time: at 10 with a delay of 2.5 it is 12.5.
    if (auto shared = SharedFrom(o)) timedDestroys_.push_back({GameClock().Time() + seconds, std::move(shared)});
    else MarkObjectDestroyed(*o);
}

void World::DestroyNow(Object* o) {
    if (!o || o->IsDestroyed()) return;
    if (auto* so = dynamic_cast<SceneObject*>(o)) DestroyObjectNow(*so);
    else if (auto* c = dynamic_cast<SceneComponent*>(o)) DestroyComponentNow(*c);
    else MarkObjectDestroyed(*o);
    ReleaseGraveyardIfIdle();
}

// Works in passes over the whole tree, so all of it is disabled before the first OnDestroyed runs.
// The tree vector holds a reference to each object throughout, even after Unlink drops the root
// from its list.
void World::DestroyObjectNow(SceneObject& root) {
    if (root.IsDestroyed() || root.dying_) return;
    std::vector<std::shared_ptr<SceneObject>> tree;
    CollectTree(root, tree);
    for (auto& o : tree) o->dying_ = true;  // no new components, no re-activation from the hooks
    for (auto& o : tree) {
        auto comps = o->components_;
        for (auto& c : comps) Disable(c.get());
    }
    for (auto& o : tree) o->activeInHierarchy_ = false;
    for (auto& o : tree) {
        auto comps = o->components_;
        // A component that did not get OnCreated gets no OnDestroyed either.
        for (auto& c : comps)
            if (c->created_ && !c->IsDestroyed() && c.get() != o->transform_.get()) Guard([&c] { c->OnDestroyed(); });
    }
    // Follows the hooks, so they still see the object in its place. Only the root is unlinked; the
    // descendants stay linked to each other.
    Unlink(root);
    for (auto& o : tree) {
        MarkObjectDestroyed(*o);
        o->scene_ = nullptr;
        for (auto& c : o->components_) {
            CancelInvokes(c.get(), nullptr);
            StopRoutines(c.get(), 0);
            MarkObjectDestroyed(*c);
            graveyard_.push_back(c);
        }
        graveyard_.push_back(o);
    }
}

void World::DestroyComponentNow(SceneComponent& c) {
    if (c.IsDestroyed()) return;
    SceneObject* o = c.owner_;
    if (o && &c == o->transform_.get())
        throw InvalidOperationException("a Transform cannot be destroyed; destroy its scene object instead");
    auto keep = SharedFrom(&c);
    Disable(&c);
    if (c.created_) Guard([&c] { c.OnDestroyed(); });
    // OnDestroyed can enable the component again, which would put it back on the frame lists; this
    // takes it off before it is marked.
    Disable(&c);
    CancelInvokes(&c, nullptr);
    StopRoutines(&c, 0);
    MarkObjectDestroyed(c);
    if (o) std::erase_if(o->components_, [&c](auto& p) { return p.get() == &c; });
    ++componentChanges;
    c.owner_ = nullptr;
    graveyard_.push_back(std::move(keep));
}

// A component whose hook is still on the call stack may be in the graveyard, so nothing is freed
// during a frame or a hook.
void World::ReleaseGraveyardIfIdle() {
    if (!inFrame && hookDepth_ == 0) ReleaseGraveyard();
}

void World::ReleaseGraveyard() {
    // Moved out first: a component's destructor may destroy something else.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    for (auto& d : dead)
        if (auto* o = dynamic_cast<SceneObject*>(d.get())) DropComponents(*o);
}

void World::DropComponents(SceneObject& o) {
    // A component field naming its own object or an ancestor would otherwise keep a destroyed
    // hierarchy alive for good. The transform stays: the object owns it either way.
    auto comps = std::move(o.components_);
    o.components_.clear();
    ++TheWorld().componentChanges;
    for (auto& c : comps) {
        // Components that leave lose their raw owner pointer, since other references may keep them
        // alive longer than the object.
        if (c == o.transform_) o.components_.push_back(std::move(c));
        else c->owner_ = nullptr;
    }
}

void World::KeepOnLoad(SceneObject& o) {
    if (o.IsDestroyed()) return;
    if (o.transform_->parent_) {
        log::Warning("DontDestroyOnLoad only works for root scene objects or components on root scene objects.");
        return;
    }
    if (!o.scene_ || o.scene_ == keptScene.get()) return;
    auto self = SharedFrom(&o);
    Unlink(o);
    PlaceRoot(self, keptScene.get());
}

// References are remapped in a second pass, when the map holds the whole tree; a component may
// refer to an object that is cloned after it.
std::shared_ptr<SceneObject> World::CloneTree(const SceneObject& src) {
    CloneMap map;
    std::vector<SceneComponent*> clones;
    auto root = CloneTreeInto(src, map, clones);
    for (SceneComponent* c : clones) c->RemapClonedReferences(map);
    return root;
}

// Fills the lists directly instead of going through AttachComponent and PlaceChild, so no hook
// runs while the copy is half built. The clones have no scene and are not active until the root is
// placed and refreshed.
std::shared_ptr<SceneObject> World::CloneTreeInto(const SceneObject& src, CloneMap& map, std::vector<SceneComponent*>& clones) {
    auto o = NewObject(src.GetName());
    map.Add(&src, o);
    map.Add(src.transform_.get(), o->transform_);
    Transform& t = *o->transform_;
    const Transform& st = *src.transform_;
    t.localPosition_ = st.localPosition_;
    t.localRotation_ = st.localRotation_;
    t.localScale_ = st.localScale_;
    t.Changed();
    o->tag_ = src.tag_;
    o->layer_ = src.layer_;
    o->activeSelf_ = src.activeSelf_;
    for (auto& c : src.components_) {
        if (c.get() == src.transform_.get()) continue;
        auto clone = c->CreateClone();
        if (!clone->type_) clone->type_ = c->type_;
        c->CopyFieldsTo(*clone);
        clone->enabled_ = c->enabled_;
        clone->owner_ = o.get();
        clone->SetName(o->GetName());
        map.Add(c.get(), clone);
        clones.push_back(clone.get());
        o->components_.push_back(std::move(clone));
        ++componentChanges;
    }
    for (auto& child : st.children_) {
        auto k = CloneTreeInto(*child, map, clones);
        t.children_.push_back(k);
        ++hierarchyChanges;
        k->transform_->parent_ = &t;
        k->transform_->Changed();
    }
    return o;
}

void World::VisitLoaded(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
    // Scenes and roots are walked as copies, so the visitor may load, move or destroy objects.
    // When it returns false, go carries that out of the subtree walk and ends the loops over roots
    // and scenes.
    std::vector<std::shared_ptr<Scene>> all = scenes;
    all.push_back(keptScene);
    bool go = true;
    for (auto& s : all) {
        auto roots = s->roots_;
        for (auto& r : roots) {
            r->VisitSubtree(includeInactive, [&](SceneObject& o) { return go = visit(o); });
            if (!go) return;
        }
    }
}

}  // namespace engine
