/*
 * Lists the UI types of this folder that scripts can name, as one constant table. Each row joins a
 * script name to an instantiation of Bind, which takes the C++ type and the struct describing it
 * as template arguments. The descriptions themselves are written elsewhere, one GetRegisterInfo
 * per struct, and the structs are declared in UIScreenBindings.h. Building the table calls none of
 * them, since a row holds just a function address.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/script/Bind.h"
#include "ui/screen/HybridUITween.h"
#include "ui/screen/UIEffectDepth.h"
#include "ui/screen/UICustomComboBox.h"
#include "ui/screen/UICustomMagneticScrollList.h"
#include "ui/screen/UICustomNode.h"
#include "ui/screen/UICustomNodeIgnore.h"
#include "ui/screen/UICustomNodeRoot.h"
#include "ui/screen/UICustomNumberImage.h"
#include "ui/screen/UICustomProgressBar.h"
#include "ui/screen/UICustomStandaloneNode.h"
#include "ui/screen/UILocalizationComponent.h"
#include "ui/screen/ImageFind.h"
#include "ui/screen/DoubleClickButton.h"
#include "ui/screen/AvatarFreeRotate.h"
#include "ui/screen/FingerHelper.h"
#include "ui/screen/FreeCameraControl.h"
#include "ui/screen/ImageFreeRotate.h"
#include "ui/screen/Joystick.h"
#include "ui/screen/LongClickButton.h"
#include "ui/screen/LongClickToggle.h"
#include "ui/screen/UICustomGraphicRaycaster.h"
#include "ui/screen/UIImageCollider.h"
#include "ui/screen/UnregularButtonWithCollider.h"
#include "ui/screen/ImageContent.h"
#include "ui/screen/UIDrawModelData.h"
#include "ui/screen/UIDrawModelPanelVO.h"
#include "ui/screen/UIParticleSystem.h"
#include "ui/screen/UIRoot.h"

namespace StaticBindings {

// To bind another type, include its header above, declare its _Wrap struct in UIScreenBindings.h,
// define that struct's GetRegisterInfo and add a row here. A row without the definition can
// compile and still fail at link time.
engine::BindingTable UIScreenBindings() {
    using engine::Bind;
    // The array has static storage, so it outlives the call and its rows stay valid for whoever
    // holds the result. Being constexpr, it is filled in at compile time and does not depend on
    // the start-up order of other globals. A nested type is written with a dot in its script name
    // and with an underscore in its struct: LongClickButton::LongClickEvent becomes
    // "LongClickButton.LongClickEvent" and LongClickButton_LongClickEvent_Wrap. The compiler
    // checks the type and the struct but not the string, so a misspelt name shows up only when a
    // script looks for it.
    static constexpr engine::BindingEntry table[] = {
        {"UIRoot", &Bind<UIRoot, UIRoot_Wrap>},
        {"UICustomGraphicRaycaster", &Bind<UICustomGraphicRaycaster, UICustomGraphicRaycaster_Wrap>},
        {"UIImageCollider", &Bind<UIImageCollider, UIImageCollider_Wrap>},
        {"UnregularButtonWithCollider", &Bind<UnregularButtonWithCollider, UnregularButtonWithCollider_Wrap>},
        {"UnregularButtonWithCollider.ButtonClickerEvent",
         &Bind<UnregularButtonWithCollider::ButtonClickerEvent, UnregularButtonWithCollider_ButtonClickerEvent_Wrap>},
        {"ImageContent", &Bind<ImageContent, ImageContent_Wrap>},
        {"UIDrawModelData", &Bind<UIDrawModelData, UIDrawModelData_Wrap>},
        {"UIDrawModelPanelVO", &Bind<UIDrawModelPanelVO, UIDrawModelPanelVO_Wrap>},
        {"HybridUITween", &Bind<HybridUITween, HybridUITween_Wrap>},
        {"UIEffectDepth", &Bind<UIEffectDepth, UIEffectDepth_Wrap>},
        {"UICustomComboBox", &Bind<UICustomComboBox, UICustomComboBox_Wrap>},
        {"UICustomMagneticScrollList", &Bind<UICustomMagneticScrollList, UICustomMagneticScrollList_Wrap>},
        {"UICustomNode", &Bind<UICustomNode, UICustomNode_Wrap>},
        {"UICustomNodeIgnore", &Bind<UICustomNodeIgnore, UICustomNodeIgnore_Wrap>},
        {"UICustomNodeRoot", &Bind<UICustomNodeRoot, UICustomNodeRoot_Wrap>},
        {"UICustomNumberImage", &Bind<UICustomNumberImage, UICustomNumberImage_Wrap>},
        {"UICustomProgressBar", &Bind<UICustomProgressBar, UICustomProgressBar_Wrap>},
        {"UICustomStandaloneNode", &Bind<UICustomStandaloneNode, UICustomStandaloneNode_Wrap>},
        {"UILocalizationComponent", &Bind<UILocalizationComponent, UILocalizationComponent_Wrap>},
        {"ImageFind", &Bind<ImageFind, ImageFind_Wrap>},
        {"DoubleClickButton", &Bind<DoubleClickButton, DoubleClickButton_Wrap>},
        {"DoubleClickButton.DoubleClickedEvent", &Bind<DoubleClickButton::DoubleClickedEvent, DoubleClickButton_DoubleClickedEvent_Wrap>},
        {"AvatarFreeRotate", &Bind<AvatarFreeRotate, AvatarFreeRotate_Wrap>},
        {"FreeCameraControl", &Bind<FreeCameraControl, FreeCameraControl_Wrap>},
        {"ImageFreeRotate", &Bind<ImageFreeRotate, ImageFreeRotate_Wrap>},
        {"Joystick", &Bind<Joystick, Joystick_Wrap>},
        {"LongClickButton", &Bind<LongClickButton, LongClickButton_Wrap>},
        {"LongClickToggle", &Bind<LongClickToggle, LongClickToggle_Wrap>},
        {"LongClickButton.LongClickEvent", &Bind<LongClickButton::LongClickEvent, LongClickButton_LongClickEvent_Wrap>},
        {"LongClickButton.LongClickEventEx", &Bind<LongClickButton::LongClickEventEx, LongClickButton_LongClickEventEx_Wrap>},
        {"FingerHelper", &Bind<FingerHelper, FingerHelper_Wrap>},
        {"UIParticleSystem", &Bind<UIParticleSystem, UIParticleSystem_Wrap>},
    };
    // The array converts to BindingTable here; its length comes from the rows above, so there is
    // no count to keep in step.
    return table;
}

}  // namespace StaticBindings
