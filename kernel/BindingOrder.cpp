/*
 * Holds the two name lists that decide the sequence in which bound types are registered.
 * AutoStaticCodeRegister::Order joins them, and RegisterTables walks the result and looks each
 * name up among the table entries. A new bound type therefore takes two edits: an entry in its
 * folder's table and its name here. Each name should stand here once, because the walk calls the
 * registration for every listing it meets.
 */
#include "kernel/BindingOrder.h"

namespace StaticBindings {

// Order copies this list and puts the own types behind it, so "ApplicationKernel" follows directly
// after "engine.CancellationTokenSource". A type added here is thus registered before any of the
// system's own, wherever in the list it stands.
const std::vector<std::string_view>& EngineTypeOrder() {
    // Built on the first call and kept for the life of the process. The views point at string
    // literals, which also last that long, so copies of them stay valid in the joined order.
    static const std::vector<std::string_view> order = {
        "engine.ByteArray", "engine.Color", "engine.SceneComponent", "engine.SceneObject",
        "engine.Quaternion", "engine.Rect", "engine.Transform", "engine.Vector2",
        "engine.Vector3", "engine.Vector4", "engine.Application", "engine.Sprite",
        "engine.TextAsset", "engine.Tween", "engine.Sequence", "engine.Tweens",
        "engine.ListenerEvent", "engine.ListenerEventFloat", "engine.ListenerEventInt",
        "engine.ListenerEventBool", "engine.ListenerEventText", "engine.ListenerEventVector2", "engine.UIPointerEvent",
        "engine.UIRaycastHit", "engine.UIRaycastHitList", "engine.UIRect", "engine.Canvas",
        "engine.CanvasGroup", "engine.UIGraphic", "engine.UIImage", "engine.UIRawImage", "engine.UIButton",
        "engine.UIToggle", "engine.Camera", "engine.AnimationCurve", "engine.Keyframe",
        "engine.Color32", "engine.Texture", "engine.Texture2D", "engine.Font",
        "engine.ParticleSystem", "engine.ImageGesture",
        "engine.PlayableDirector", "engine.PlayableAsset", "engine.AnimationTrack", "engine.TimelineClip",
        "engine.AnimationClip", "engine.AnimationEvent", "engine.CancellationToken", "engine.CancellationTokenSource",
    };
    return order;
}

// Must go on returning a reference to one shared list: Order takes begin() and end() from two
// separate calls, and with a list returned by value those iterators would belong to two different
// vectors.
const std::vector<std::string_view>& OwnTypeOrder() {
    // Names are compared letter by letter with the table entries, so unusual spellings such as
    // "TweenExtention" or "CustomParticalUV" must not be changed here alone. A bound type whose
    // name no longer matches is reported by Faults as having no place in the order, and a debug
    // build then registers no table entry at all. A dot separates both a namespace and an outer
    // class from the type, as in "Rare.GFileManager" and "LongClickButton.LongClickEvent". The
    // nested event classes stand behind their outer classes, which are listed further up.
    static const std::vector<std::string_view> order = {
        // Classes, structures and interfaces.
        "ApplicationKernel", "ApplicationTs", "AtlasManager", "AtlasInfo",
        "BootstrapPanel", "NativeGlobal", "AbstractCommand", "CompositeCommand",
        "GJsComponent", "GNetManager", "GResManager", "LoadedAssetBundle",
        "HUDBaseContent", "HUDBaseMesh", "HUDBloodContent", "HUDBloodQuad",
        "HUDManager", "HUDQuad", "HUDSkipContent", "HUDSpriteContent",
        "HUDTextContent", "SkipMotionCurveData", "SkipMotionCurveScriptable", "JProxy",
        "GAllAssetLoader", "GAssetBundleFromFileLoader", "GAssetBundleLoader", "GAssetLoader",
        "GBaseLoader", "GBinaryLoader", "GEditorLoader", "GLoaderQueue",
        "GSceneLoader", "GTextLoader", "GTextureLoader", "GByteArray",
        "GByteBuffer", "GSocket", "GSocketDefine", "GTCPSocket",
        "IMessageBase", "IServerConnector", "IServerInfoVO", "IServerService",
        "MessageBase", "RollText", "Analysis", "CorvidaSDK",
        "GroMoreSDK", "SDKManager", "TexturePackerManager", "AnimateFrameData",
        "AnimateFrameInfo", "AtlasSpriteManager", "CircleList", "DoubleClickButton",
        "GCustomDragEventDispatcher", "GDragEventDispatcher", "HybridUITween", "ImageContent",
        "ImageFreeRotate", "Joystick", "LinkImageText", "LongClickButton",
        "LongClickToggle", "RangeScrollRect", "RichLabel", "TextExtension",
        "UIEffectDepth", "UICircleText", "UICustomComboBox", "UICustomGraphicRaycaster",
        "UICustomMagneticScrollList", "UICustomNode", "UICustomNodeIgnore", "UICustomNodeRoot",
        "UICustomNumberImage", "UICustomProgressBar", "UICustomScrollFlowList", "UICustomScrollList",
        "UICustomScrollLoopList", "UICustomStandaloneNode", "UICustomTextGradient", "UIDrawModelData",
        "UIDrawModelPanelVO", "UIImageCollider", "UILocalizationComponent", "UIParticleSystem",
        "UIRoot", "UIScrollRectSetting", "UnregularButtonWithCollider", "UnderLine",
        "AnimationUtil", "AvatarFreeRotate", "BezierMovement", "CacheUtil",
        "CollectionsHelper", "ComponentExtensions", "BezierMoveInfo", "CustomBezierMoveToDestination",
        "CustomMoveToDestination", "CustomParticalLength", "CustomParticalUV", "CustomPunch",
        "CustomShake", "CustomSpiralMoveToDestination", "TweenPathUtil", "EncryptUtil",
        "EnterFrameTimer", "FingerHelper", "FreeCameraControl", "GDebug",
        "IDispose", "ITicker", "ImageFind", "LevelHelper",
        "ParticleTargetMove", "PlatformUtil", "StorageUtil", "StringUtils",
        "KobuCameraShake", "KobuLocalRotation", "KobuPositionLineMove", "KobuSpriteBillBoard",
        "TickRunner", "TimelineComp", "TsHelper", "TweenConfig",
        "TweenExtention", "TweenAwaiter",
        // The debug console's options, between the console package's types.
        "DebugOptions",
        // Types in namespaces.
        "Rare.GFileBundleInfo", "Rare.GFileManager", "Rare.GWebManager",
        "Rare.AnimateSprite", "Rare.FaceAnimateSprite", "DOVoruruvod.AppConst",
        "DOVoruruvod.ObjectPoolManager", "DOVoruruvod.PoolInfo", "DOVoruruvod.GameObjectPool",
        "DOVoruruvod.Util", "Js.JsBinding", "Js.JsArg",
        // Nested event classes.
        "DoubleClickButton.DoubleClickedEvent", "LinkImageText.HrefClickEvent",
        "LongClickButton.LongClickEvent", "LongClickButton.LongClickEventEx",
        "RangeScrollRect.RangeScrollRectEvent", "RichLabel.HrefClickEvent",
        "UnregularButtonWithCollider.ButtonClickerEvent",
    };
    return order;
}

}  // namespace StaticBindings
