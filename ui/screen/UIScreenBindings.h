#pragma once
// The binding classes of the UI root, the long-press and double-click controls (PressButtons_Wrap.cpp) and the draw-model panel types. Each is defined in its
// X_Wrap.cpp and listed with its script name in UIScreenBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
struct TypeBindingInfo;
}

namespace StaticBindings {

struct DoubleClickButton_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct DoubleClickButton_DoubleClickedEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LongClickButton_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LongClickButton_LongClickEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LongClickButton_LongClickEventEx_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LongClickToggle_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomGraphicRaycaster_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UIDrawModelData_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UIDrawModelPanelVO_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UIRoot_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable UIScreenBindings();

}  // namespace StaticBindings
