#include "ui/screen/UIScreenBindings.h"

#include "engine/script/Bind.h"
#include "ui/screen/DoubleClickButton.h"
#include "ui/screen/LongClickButton.h"
#include "ui/screen/LongClickToggle.h"
#include "ui/screen/UICustomGraphicRaycaster.h"
#include "ui/screen/UIDrawModelData.h"
#include "ui/screen/UIDrawModelPanelVO.h"
#include "ui/screen/UIRoot.h"

namespace StaticBindings {

engine::BindingTable UIScreenBindings() {
    using engine::Bind;
    static constexpr engine::BindingEntry table[] = {
        {"UIRoot", &Bind<UIRoot, UIRoot_Wrap>},
        {"UICustomGraphicRaycaster", &Bind<UICustomGraphicRaycaster, UICustomGraphicRaycaster_Wrap>},
        {"UIDrawModelData", &Bind<UIDrawModelData, UIDrawModelData_Wrap>},
        {"UIDrawModelPanelVO", &Bind<UIDrawModelPanelVO, UIDrawModelPanelVO_Wrap>},
        {"DoubleClickButton", &Bind<DoubleClickButton, DoubleClickButton_Wrap>},
        {"DoubleClickButton.DoubleClickedEvent", &Bind<DoubleClickButton::DoubleClickedEvent, DoubleClickButton_DoubleClickedEvent_Wrap>},
        {"LongClickButton", &Bind<LongClickButton, LongClickButton_Wrap>},
        {"LongClickToggle", &Bind<LongClickToggle, LongClickToggle_Wrap>},
        {"LongClickButton.LongClickEvent", &Bind<LongClickButton::LongClickEvent, LongClickButton_LongClickEvent_Wrap>},
        {"LongClickButton.LongClickEventEx", &Bind<LongClickButton::LongClickEventEx, LongClickButton_LongClickEventEx_Wrap>},
    };
    return table;
}

}  // namespace StaticBindings
