/*
 * Declares a stateless struct for each bound type, with one static function that returns the
 * type's binding description, and the function that returns the table of them. The structs are
 * never needed as objects: UIScreenBindings.cpp passes them to Bind as template arguments beside
 * the type they describe. Sharing the declarations here lets the table name every struct without
 * including a header for each.
 */
#pragma once
// The binding classes of the UI root, the long-press and double-click controls
// (PressButtons_Wrap.cpp), the quadrangle buttons (QuadrangleButtons_Wrap.cpp), the draw-model
// panel types, the entrance tween, the effect depth and
// the marker components (MarkerComponents_Wrap.cpp). Each other one is defined in its
// X_Wrap.cpp and listed with its script name in UIScreenBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
// A forward declaration is enough to declare functions returning this type. A source file that
// defines or calls a GetRegisterInfo needs the full type from engine/script/TypeBindingInfo.h.
struct TypeBindingInfo;
}

namespace StaticBindings {

// All these structs share one shape because Bind receives them as a type argument; keep the
// function static and its name and signature the same in a new one.
struct HybridUITween_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UIEffectDepth_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomComboBox_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomMagneticScrollList_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomNode_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomNodeIgnore_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomNodeRoot_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomNumberImage_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomProgressBar_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomStandaloneNode_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UILocalizationComponent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct ImageFind_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct DoubleClickButton_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// Describes a class nested in DoubleClickButton; the underscore joins the outer and inner names,
// as a struct name cannot hold the scope operator.
struct DoubleClickButton_DoubleClickedEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct AvatarFreeRotate_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct FreeCameraControl_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct ImageFreeRotate_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct Joystick_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LongClickButton_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// The two event classes of LongClickButton have a struct each, apart from the button's own,
// because each has its own row in the table.
struct LongClickButton_LongClickEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LongClickButton_LongClickEventEx_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LongClickToggle_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomGraphicRaycaster_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UIImageCollider_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UnregularButtonWithCollider_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// Describes the nested ButtonClickerEvent, the type that the button's OnClick returns.
struct UnregularButtonWithCollider_ButtonClickerEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct ImageContent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UIDrawModelData_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UIDrawModelPanelVO_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UIRoot_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct FingerHelper_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UIParticleSystem_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable UIScreenBindings();

}  // namespace StaticBindings
