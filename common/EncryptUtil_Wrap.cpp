/*
 * Describes EncryptUtil to scripts: a default constructor and the static hash function, bound
 * directly without an adapter.
 */
#include "common/CommonBindings.h"

#include "common/EncryptUtil.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo EncryptUtil_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<EncryptUtil>()
        .Constructor(engine::Overloads<EncryptUtil()>())
        .StaticMethod("GetMd5Hash", &EncryptUtil::GetMd5Hash)
        .Build();
}

}  // namespace StaticBindings
