/*
 * Describes a model entry to scripts, with its fields bound straight to the members.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/script/BindingBuilder.h"
#include "ui/screen/UIDrawModelData.h"

namespace StaticBindings {

engine::TypeBindingInfo UIDrawModelData_Wrap::GetRegisterInfo() {
    // Writes reach the entry unchecked. Changing charType or modelId therefore changes which
    // GetModelData lookup finds it.
    return engine::BindingBuilder<UIDrawModelData>()
        .Constructor(engine::Overloads<UIDrawModelData()>())
        .Field("charType", &UIDrawModelData::charType)
        .Field("modelId", &UIDrawModelData::modelId)
        .Field("textureSize", &UIDrawModelData::textureSize)
        .Field("cameraPos", &UIDrawModelData::cameraPos)
        .Field("cameraEulerAngles", &UIDrawModelData::cameraEulerAngles)
        .Field("cameraPosGap", &UIDrawModelData::cameraPosGap)
        .Build();
}

}  // namespace StaticBindings
