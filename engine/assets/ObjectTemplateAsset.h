#pragma once
// An object template as a bundle carries it: a JSON description of a scene-object tree,
// {"name": ..., "active": true, "children": [ ...the same... ]}, built into the template's
// prototype tree when the asset loads, so it instantiates like any object template. The
// description stays readable for layers that add components from it.
#include <string>

#include "engine/scene/ObjectTemplate.h"

namespace engine {

class ObjectTemplateAsset : public ObjectTemplate {
public:
    // Raises FormatException when the description is not a JSON object.
    ObjectTemplateAsset(std::string name, std::string json);
    const std::string& json() const { return json_; }

private:
    std::string json_;
};

}  // namespace engine
