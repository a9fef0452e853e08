/*
 * Describes the invisible click area to scripts as a UIGraphic. The lambda takes the camera by
 * value and forwards it, and the hit test ignores both arguments.
 */
#include "ui/screen/UIScreenBindings.h"

#include "engine/render/Camera.h"
#include "engine/script/BindingBuilder.h"
#include "ui/screen/UIImageCollider.h"

namespace StaticBindings {

engine::TypeBindingInfo UIImageCollider_Wrap::GetRegisterInfo() {
    using C = UIImageCollider;
    return engine::BindingBuilder<C>()
        .Base<engine::UIGraphic>()
        .Constructor(engine::Overloads<C()>())
        .Method("OnHitTest", [](C& c, engine::Vector2 p, std::shared_ptr<engine::Camera> cam) { return c.OnHitTest(p, cam); })
        .Build();
}

}  // namespace StaticBindings
