// Util's hierarchy search and subtree setters.
#include "common/Util.h"
#include "engine/scene/Destroy.h"

namespace DOVoruruvod {

// Turns a null pointer into a NullReferenceException and hands back the same reference, so a check
// can sit inline in front of a member call.
template <class P>
static const P& Use(const P& p) {
    if (!p) throw engine::NullReferenceException();
    return p;
}

// A path that Find cannot resolve gives null, not an exception. Child and Peer both end here, so
// they throw for a missing start but not for a missing result.
static Util::ObjectPtr ObjectAt(const engine::Transform& start, const std::string& subnode) {
    auto t = start.Find(subnode);
    return t ? t->gameObject() : nullptr;
}

Util::ObjectPtr Util::Child(const ObjectPtr& go, const std::string& subnode) {
    return ObjectAt(*Use(go)->transformPtr(), subnode);
}

Util::ObjectPtr Util::Child(const TransformPtr& go, const std::string& subnode) { return ObjectAt(*Use(go), subnode); }

Util::ObjectPtr Util::Peer(const ObjectPtr& go, const std::string& subnode) {
    return Peer(Use(go)->transform(), subnode);
}

// Searches from the parent, so the path is relative to the level that go itself is on. A transform
// without a parent has no such level and throws.
Util::ObjectPtr Util::Peer(const TransformPtr& go, const std::string& subnode) {
    engine::Transform* parent = Use(go)->parentPtr();
    if (!parent) throw engine::NullReferenceException();
    return ObjectAt(*parent, subnode);
}

// Depth-first, with the node itself tested before its children. With root(A(X), X) the X under A
// is returned, since A's whole subtree is searched before the second child.
static engine::Transform* Deep(engine::Transform& t, const std::string& name) {
    if (t.sceneObject() && t.sceneObject()->GetName() == name) return &t;
    for (auto& child : t.children())
        if (auto* found = Deep(*child->transformPtr(), name)) return found;
    return nullptr;
}

// The search runs on raw pointers, and the owning pointer is fetched from the scene object at the
// end. The start node can be the result when its own name matches.
Util::TransformPtr Util::FindChildDeep(const TransformPtr& go, const std::string& subnode) {
    auto* found = Deep(*Use(go), subnode);
    return found ? found->sceneObject()->transform() : nullptr;
}

// Passing isFirst as true spares the starting node; the recursion passes false, so all descendants
// are set. The scale is local and therefore compounds: with 2, a child is doubled and a grandchild
// ends up four times as large relative to the start.
void Util::SetChildrenScaleDeep(const TransformPtr& go, engine::Vector3 scale, bool isFirst) {
    if (!isFirst) Use(go)->SetLocalScale(scale);
    for (auto& child : Use(go)->children()) SetChildrenScaleDeep(child->transform(), scale, false);
}

// The ignored child is recognised by pointer identity, not by name.
void Util::SetChildrenActive(const TransformPtr& go, bool active, const TransformPtr& ignoreTSF) {
    const auto children = Use(go)->children();  // activation hooks may reorder the list
    for (auto& child : children)
        if (child->transformPtr() != ignoreTSF.get()) child->SetActive(active);
}

void Util::SetLayerAndChildren(const TransformPtr& tsf, int32_t layerIndex) {
    Use(tsf)->sceneObject()->VisitSubtree(true, [&](engine::SceneObject& o) {
        o.SetLayer(layerIndex);
        return true;
    });
}

// Walks a copy of the list because destroying a child may change the original, and goes from last
// to first. A null parent is accepted here and does nothing, unlike in the setters above.
template <class DestroyFn>
static void ClearChildren(const Util::TransformPtr& go, DestroyFn destroy) {
    if (!go) return;
    const auto children = go->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) destroy(*it);
}

void Util::ClearChild(const TransformPtr& go) {
    ClearChildren(go, [](const ObjectPtr& o) { engine::Destroy(o); });
}

void Util::ClearChildImmediate(const TransformPtr& go) {
    ClearChildren(go, [](const ObjectPtr& o) { engine::DestroyImmediate(o); });
}

}  // namespace DOVoruruvod
