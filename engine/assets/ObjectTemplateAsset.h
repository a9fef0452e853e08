#pragma once
// An object template as a bundle carries it: the JSON description of a scene-object hierarchy.
// The scene layer builds objects from the description when it instantiates the template.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class ObjectTemplateAsset : public Object {
public:
    explicit ObjectTemplateAsset(std::string json = "{}") : json_(std::move(json)) {}
    virtual ~ObjectTemplateAsset() = default;
    const std::string& json() const { return json_; }

private:
    std::string json_;
};

}  // namespace engine
