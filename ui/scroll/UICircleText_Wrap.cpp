/*
 * Describes UICircleText to scripts: a default constructor, the rebuild method through the
 * MeshHook adapter, and both tuning fields. The base registered is SceneComponent, not the direct
 * C++ base.
 */
#include "ui/scroll/UIScrollBindings.h"

#include "engine/script/BindingBuilder.h"
#include "ui/scroll/MeshHookBinding.h"
#include "ui/scroll/UICircleText.h"

namespace StaticBindings {

engine::TypeBindingInfo UICircleText_Wrap::GetRegisterInfo() {
    using C = UICircleText;
    return engine::BindingBuilder<C>()
        .Base<engine::SceneComponent>()
        .Constructor(engine::Overloads<C()>())
        .Method("OnMeshRebuild", MeshHook<C>())
        .Field("radius", &C::radius)
        .Field("spaceCoff", &C::spaceCoff)
        .Build();
}

}  // namespace StaticBindings
