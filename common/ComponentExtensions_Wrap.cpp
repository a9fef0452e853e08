#include "common/CommonBindings.h"

#include "common/ComponentExtensions.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo ComponentExtensions_Wrap::GetRegisterInfo() {
    // The engine-object form comes first and takes components too, so scripts always reach it.
    return engine::BindingBuilder<ComponentExtensions>()
        .NoConstructor()
        .StaticMethod("IsNull", static_cast<bool (*)(const std::shared_ptr<engine::EngineObject>&)>(&ComponentExtensions::IsNull))
        .StaticMethod("IsNull",
                      static_cast<bool (*)(const std::shared_ptr<engine::SceneComponent>&)>(&ComponentExtensions::IsNull))
        .Build();
}

}  // namespace StaticBindings
