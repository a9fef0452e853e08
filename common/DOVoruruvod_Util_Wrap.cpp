/*
 * Publishes the static helpers of Util to scripts under one type: file and hash helpers, number
 * conversion, hierarchy lookup, layers and render order, colours, and animation. Most entries pass
 * a function pointer straight to the builder. The exceptions are the three number conversions,
 * which first adapt a raw script value, and the overloaded names, which need a cast to pick one
 * signature.
 */
#include "common/CommonBindings.h"

#include "common/ScriptValues.h"
#include "common/Util.h"
#include "engine/script/BindingBuilder.h"
#include "ui/screen/UIDrawModelPanelVO.h"

namespace StaticBindings {

// The two lookup aliases differ in their first parameter only: one starts from an object, the
// other from a transform. Both return an object. Taking the address of an overloaded function is
// ambiguous without such a target type, so the casts below cannot be dropped.
engine::TypeBindingInfo DOVoruruvod_Util_Wrap::GetRegisterInfo() {
    using DOVoruruvod::Util;
    using Obj = Util::ObjectPtr;
    using Tsf = Util::TransformPtr;
    using Lookup = Obj (*)(const Obj&, const std::string&);
    using TsfLookup = Obj (*)(const Tsf&, const std::string&);
    // Int, Long and Float accept a script value of unspecified type and pass it through
    // ToConvertible before Util sees it. Child and Peer are each registered twice under one name,
    // once per starting type. Defaults fill trailing parameters: SetChildrenScaleDeep ends in
    // true, SetChildrenActive in an empty transform, and GetRectTransformPreferredSize in false, 0
    // and 0. The three static properties have a getter and no setter, and call the Util function
    // behind them.
    return engine::BindingBuilder<Util>()
        .Constructor(engine::Overloads<Util()>())
        .StaticMethod("AppContentPath", &Util::AppContentPath)
        .StaticMethod("GetFileText", &Util::GetFileText)
        .StaticMethod("GetTime", &Util::GetTime)
        .StaticMethod("Int", [](engine::ScriptValueRef o) { return Util::Int(ToConvertible(o)); })
        .StaticMethod("Long", [](engine::ScriptValueRef o) { return Util::Long(ToConvertible(o)); })
        .StaticMethod("Float", [](engine::ScriptValueRef o) { return Util::Float(ToConvertible(o)); })
        // Both forms test two numbers, so the integer form, declared first, always wins.
        .StaticMethod("Random", static_cast<int32_t (*)(int32_t, int32_t)>(&Util::Random))
        .StaticMethod("Random", static_cast<float (*)(float, float)>(&Util::Random))
        .StaticMethod("Uid", &Util::Uid)
        .StaticMethod("Child", static_cast<Lookup>(&Util::Child))
        .StaticMethod("Child", static_cast<TsfLookup>(&Util::Child))
        .StaticMethod("Peer", static_cast<Lookup>(&Util::Peer))
        .StaticMethod("Peer", static_cast<TsfLookup>(&Util::Peer))
        .StaticMethod("FindChildDeep", &Util::FindChildDeep)
        .StaticMethod("SetChildrenScaleDeep", &Util::SetChildrenScaleDeep, engine::Defaults{true})
        .StaticMethod("SetChildrenActive", &Util::SetChildrenActive, engine::Defaults{Tsf()})
        .StaticMethod("SetLayerAndChildren", &Util::SetLayerAndChildren)
        .StaticMethod("SetSortingLayerAndChildren", &Util::SetSortingLayerAndChildren)
        .StaticMethod("SetNodeLayerAndSortingLayer", &Util::SetNodeLayerAndSortingLayer)
        .StaticMethod("SetRenderOrder", &Util::SetRenderOrder)
        .StaticMethod("SetRenderOrderWithParent", &Util::SetRenderOrderWithParent)
        .StaticMethod("GetParentOrder", &Util::GetParentOrder)
        .StaticMethod("SetOrder", &Util::SetOrder)
        .StaticMethod("ShareSkeletonInstance", &Util::ShareSkeletonInstance)
        .StaticMethod("GetRectTransformPreferredSize", &Util::GetRectTransformPreferredSize,
                      engine::Defaults{false, 0.0f, 0.0f})
        .StaticMethod("md5", &Util::md5)
        .StaticMethod("md5file", &Util::md5file)
        .StaticMethod("ClearChild", &Util::ClearChild)
        .StaticMethod("ClearChildImmediate", &Util::ClearChildImmediate)
        .StaticMethod("ClearMemory", &Util::ClearMemory)
        .StaticMethod("HtmlStringToColor", &Util::HtmlStringToColor)
        .StaticMethod("ColorToHtmlString", &Util::ColorToHtmlString)
        .StaticMethod("GetPlayableOutputsDict", &Util::GetPlayableOutputsDict)
        .StaticMethod("GetUIDrawModelData", &Util::GetUIDrawModelData)
        .StaticMethod("CheckTouchOnGameObject", &Util::CheckTouchOnGameObject)
        .StaticMethod("EnableCameraDepthTextureMode", &Util::EnableCameraDepthTextureMode)
        .StaticMethod("GetAnimationState", &Util::GetAnimationState)
        .StaticMethod("GetButtonNavigationNone", &Util::GetButtonNavigationNone)
        .StaticMethod("SetAnimationSpeed", &Util::SetAnimationSpeed)
        .StaticProperty("DataPath", &Util::DataPath)
        .StaticProperty("NetAvailable", &Util::NetAvailable)
        .StaticProperty("IsWifi", &Util::IsWifi)
        .Build();
}

}  // namespace StaticBindings
