/*
 * Describes IDispose to scripts without a constructor, since the interface is abstract; Dispose
 * reaches the object's own override.
 */
#include "common/CommonBindings.h"

#include "common/IDispose.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo IDispose_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<IDispose>()
        .NoConstructor()
        .Method("Dispose", &IDispose::Dispose)
        .Build();
}

}  // namespace StaticBindings
