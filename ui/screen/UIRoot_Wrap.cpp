/*
 * Builds the description through which scripts reach UIRoot: a builder gathers the default
 * constructor and the callable methods under their script names, then Build returns the result.
 * The table in UIScreenBindings.cpp names this struct next to UIRoot.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/script/BindingBuilder.h"
#include "ui/screen/UIRoot.h"

namespace StaticBindings {

engine::TypeBindingInfo UIRoot_Wrap::GetRegisterInfo() {
    using engine::Defaults;
    // A method pointer carries no default arguments, so UpdateScreenSize repeats them here; keep
    // them equal to those in UIRoot.h, 0 and an empty delegate.
    return engine::BindingBuilder<UIRoot>()
        .Constructor(engine::Overloads<UIRoot()>())
        .Method("Init", &UIRoot::Init)
        .Method("SetUICameraOrthographicSize", &UIRoot::SetUICameraOrthographicSize)
        .Method("SetCanvasScalerReferenceResolution", &UIRoot::SetCanvasScalerReferenceResolution)
        .Method("GetStage", &UIRoot::GetStage)
        .Method("GetStageCamera", &UIRoot::GetStageCamera)
        .Method("GetScreenFullSizeDelta", &UIRoot::GetScreenFullSizeDelta)
        .Method("GetUIReferenceResolution", &UIRoot::GetUIReferenceResolution)
        .Method("GetCanvasFullSize", &UIRoot::GetCanvasFullSize)
        .Method("GetCanvasSafeSize", &UIRoot::GetCanvasSafeSize)
        .Method("UpdateScreenSize", &UIRoot::UpdateScreenSize, Defaults{0, UIRoot::OnChangeScreenSizeComplete{}})
        .Build();
}

}  // namespace StaticBindings
