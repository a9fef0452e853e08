/*
 * Describes StorageUtil to the script engine. Text functions are bound directly, while the two
 * byte functions go through lambdas that convert between script array buffers and native bytes.
 * GetStoragePath repeats the "json" default because a function pointer does not carry default
 * arguments.
 */
#include "common/CommonBindings.h"

#include "common/StorageUtil.h"
#include "engine/script/BindingBuilder.h"
#include "engine/script/ScriptArrayBuffer.h"

namespace StaticBindings {

engine::TypeBindingInfo StorageUtil_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<StorageUtil>()
        .Constructor(engine::Overloads<StorageUtil()>())
        .StaticMethod("GetStoragePath", &StorageUtil::GetStoragePath, engine::Defaults{std::string("json")})
        .StaticMethod("LoadStorage",
                      [](const std::string& name) { return engine::ScriptArrayBuffer{StorageUtil::LoadStorage(name)}; })
        .StaticMethod("SaveStorage",
                      [](const std::string& name, const std::optional<engine::ScriptArrayBuffer>& data) {
                          // A missing buffer becomes nullptr, which makes SaveStorage throw before
                          // writing. The pointer refers to the caller's buffer and is used only
                          // during this call.
                          StorageUtil::SaveStorage(name, data ? &data->bytes : nullptr);
                      })
        .StaticMethod("SaveStringStorage", &StorageUtil::SaveStringStorage)
        .StaticMethod("LoadStringStorage", &StorageUtil::LoadStringStorage)
        .Build();
}

}  // namespace StaticBindings
