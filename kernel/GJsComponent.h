#pragma once
// Binds a script object to a scene object: the object's engine events are forwarded as calls
// of same-named methods on the bound script object, through the dispatcher that the installer
// script puts in `jshandler`. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/SceneComponent.h"
#include "engine/script/ScriptRefs.h"

namespace engine {
class SceneObject;
}

class GJsComponent : public engine::SceneComponent {
public:
    GJsComponent();

    // The dispatcher (object, function name, p1, p2, p3); none until bound.
    engine::ScriptFunctionRef jshandler;

    static std::shared_ptr<GJsComponent> Add(const std::shared_ptr<engine::SceneObject>& go);
    static std::shared_ptr<GJsComponent> BindJS(const std::shared_ptr<engine::SceneObject>& go, const engine::ScriptObjectRef& js);

    engine::ScriptObjectRef GetJsObject() const { return bound_; }
    // Calls the dispatcher with the bound object, the name and the two values; nothing without one.
    void CallJsFunction(const std::optional<std::string>& funcName, const engine::ScriptValueRef& p1 = {},
                        const engine::ScriptValueRef& p2 = {});

    void OnStarted() override;
    void OnDisabled() override;
    void OnColliderPressed() override;
    void OnDestroyed() override;
    // Animation events call it by name.
    void AnimatorTrigger(int32_t id);

    void CopyFieldsTo(engine::SceneComponent& clone) const override;

private:
    engine::ScriptObjectRef bound_;
};
