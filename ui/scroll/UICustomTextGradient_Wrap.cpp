/*
 * Describes UICustomTextGradient to scripts: a default constructor, the rebuild method through the
 * MeshHook adapter, and the two colours and the centre as fields. CenterColor is private and stays
 * unbound.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/BindingBuilder.h"
#include "ui/scroll/MeshHookBinding.h"
#include "ui/scroll/UICustomTextGradient.h"

namespace StaticBindings {

engine::TypeBindingInfo UICustomTextGradient_Wrap::GetRegisterInfo() {
    using G = UICustomTextGradient;
    return engine::BindingBuilder<G>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<G()>())
        .Method("OnMeshRebuild", MeshHook<G>())
        .Field("topColor", &G::topColor)
        .Field("bottomColor", &G::bottomColor)
        .Field("center", &G::center)
        .Build();
}

}  // namespace StaticBindings
