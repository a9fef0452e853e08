#pragma once
// Named object references set on a scene object for the scripts, which find the component and
// read them; no native code reads them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/scene/SceneComponent.h"

namespace Js {

struct JsArg {
    std::optional<std::string> name;
    std::shared_ptr<engine::EngineObject> value;
};

class JsBinding : public engine::SceneComponent {
public:
    std::vector<JsArg> args;

    void CopyFieldsTo(engine::SceneComponent& clone) const override { static_cast<JsBinding&>(clone).args = args; }
};

}  // namespace Js
