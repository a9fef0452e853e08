/*
 * Ties a scene object to a script object and forwards engine events to it as named calls. BindJS
 * stores the script object and hands it to TsHelper with the component; after that the event
 * handlers go through CallJsFunction, which does nothing while jshandler is empty.
 */
#include "kernel/GJsComponent.h"

#include "engine/core/Exception.h"
#include "engine/script/ScriptCall.h"
#include "engine/script/ScriptEnv.h"
#include "engine/scene/SceneObject.h"
#include "kernel/ApplicationTs.h"
#include "kernel/TsHelper.h"

GJsComponent::GJsComponent() { RegisterMethod("AnimatorTrigger", &GJsComponent::AnimatorTrigger); }

std::shared_ptr<GJsComponent> GJsComponent::Add(const std::shared_ptr<engine::SceneObject>& go) {
    if (!go) throw engine::NullReferenceException();
    return go->GetOrAddComponent<GJsComponent>();
}

std::shared_ptr<GJsComponent> GJsComponent::BindJS(const std::shared_ptr<engine::SceneObject>& go, const engine::ScriptObjectRef& js) {
    auto c = Add(go);
    // Stored before the helper runs, so any call made during the binding already finds the script
    // object.
    c->bound_ = js;
    TsHelper::GetJsObjectAutoByNative(js, c);
    return c;
}

void GJsComponent::CallJsFunction(const std::optional<std::string>& funcName, const engine::ScriptValueRef& p1,
                                  const engine::ScriptValueRef& p2) {
    if (!jshandler) return;
    engine::CallScriptFunction<void>(jshandler, static_cast<const engine::ScriptValueRef&>(bound_), funcName, p1, p2);
}

void GJsComponent::OnStarted() { CallJsFunction("Start"); }

void GJsComponent::OnDisabled() {
    // Objects can be disabled when no script environment exists; the call is then skipped.
    if (ApplicationTs::GetJsEnv()) CallJsFunction("OnDisable");
}

void GJsComponent::OnColliderPressed() { CallJsFunction("OnMouseDown"); }

void GJsComponent::OnDestroyed() {
    if (ApplicationTs::GetJsEnv()) CallJsFunction("OnDestroy");
}

void GJsComponent::AnimatorTrigger(int32_t id) {
    // The number below is made in the handler's own context, so the handler must be alive as well
    // as set.
    if (!jshandler || !jshandler.IsAlive()) return;
    engine::ScriptValueRef number(jshandler.Env()->Link(), JSValueMakeNumber(jshandler.Context(), id));
    CallJsFunction("AnimatorTrigger", number);
}

void GJsComponent::CopyFieldsTo(engine::SceneComponent& clone) const {
    // The cast is unchecked: clone must be a GJsComponent. The clone's events go to the same
    // script object as the original's, and BindJS is not run for it.
    auto& c = static_cast<GJsComponent&>(clone);
    c.jshandler = jshandler;
    c.bound_ = bound_;
}
