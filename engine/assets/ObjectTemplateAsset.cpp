/*
 * Turns a JSON description into a prototype tree of scene objects. The constructor checks the
 * depth, parses the text and sets up the root, then BuildChildren creates each child under its
 * parent's transform and recurses.
 */
#include "engine/assets/ObjectTemplateAsset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Exception.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Json.h"

namespace engine {

namespace {
void BuildChildren(const nlohmann::json& node, SceneObject& parent) {
    auto it = node.find("children");
    if (it == node.end() || !it->is_array()) return;
    for (auto& child : *it) {
        if (!child.is_object()) throw FormatException("an object template child is not a JSON object");
        auto o = SceneObject::Create(child.value("name", std::string("GameObject")), parent.transformPtr());
        BuildChildren(child, *o);
        // Switched off only after its own subtree is built, so descendants are created under a
        // node not yet deactivated here. A missing "active" counts as true.
        if (!child.value("active", true)) o->SetActive(false);
    }
}
}  // namespace

ObjectTemplateAsset::ObjectTemplateAsset(std::string name, std::string json) : ObjectTemplate(Key{}, std::move(name)), json_(std::move(json)) {
    // Building the tree recurses once per level.
    if (text::NestsDeeperThan(json_, AssetBundle::kMaxJsonDepth))
        throw FormatException("an object template nests deeper than " + std::to_string(AssetBundle::kMaxJsonDepth) + " levels");
    // With exceptions off, malformed text parses to a discarded value, which is no object and so
    // fails the next check.
    auto doc = nlohmann::json::parse(json_, nullptr, false);
    if (!doc.is_object()) throw FormatException("an object template is not a JSON object");
    // A name in the description wins over the one passed in.
    if (doc.contains("name")) root()->SetName(doc.value("name", root()->GetName()));
    BuildChildren(doc, *root());
    if (!doc.value("active", true)) root()->SetActive(false);
}

}  // namespace engine
