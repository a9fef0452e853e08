/*
 * Describes the effect depth component to scripts. Both values are properties, so an assignment
 * runs the setter and reaches the renderers at once.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/script/BindingBuilder.h"
#include "ui/screen/UIEffectDepth.h"

namespace StaticBindings {

engine::TypeBindingInfo UIEffectDepth_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<UIEffectDepth>()
        .Constructor(engine::Overloads<UIEffectDepth()>())
        .Property("SortingLayerName", &UIEffectDepth::GetSortingLayerName, &UIEffectDepth::SetSortingLayerName)
        .Property("SortingOrder", &UIEffectDepth::GetSortingOrder, &UIEffectDepth::SetSortingOrder)
        .Build();
}

}  // namespace StaticBindings
