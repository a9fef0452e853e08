/*
 * Declares the stateless classes that describe the bound types, and the function that gathers them
 * into one table. Each class has a single static function that returns a fresh description by
 * value, so no instance is needed.
 */
#pragma once
// The binding classes of the scroll views and the text labels. Each is defined in its X_Wrap.cpp and listed with its
// script name in UIScrollBindings.cpp.
#include "engine/script/BindingTable.h"

namespace engine {
// A forward declaration is enough to declare functions that return this type; code that defines or
// calls them needs the full definition.
struct TypeBindingInfo;
}

namespace StaticBindings {

struct RangeScrollRect_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// For a nested type, the outer and inner names are joined by an underscore here and by a dot in
// the script name.
struct RangeScrollRect_RangeScrollRectEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UIScrollRectSetting_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
// The definitions of this class and the next two are in UIScrollRectSetting_Wrap.cpp, where they
// share one template.
struct UICustomScrollList_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomScrollFlowList_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomScrollLoopList_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GDragEventDispatcher_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct GCustomDragEventDispatcher_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct CircleList_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

// This folder's bound types.
engine::BindingTable UIScrollBindings();

struct RichLabel_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct RichLabel_HrefClickEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICircleText_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UICustomTextGradient_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct TextExtension_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct RollText_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct UnderLine_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LinkImageText_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };
struct LinkImageText_HrefClickEvent_Wrap { static engine::TypeBindingInfo GetRegisterInfo(); };

}  // namespace StaticBindings
