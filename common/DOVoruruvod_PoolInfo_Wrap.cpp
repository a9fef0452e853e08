/*
 * Describes PoolInfo to scripts as a default-constructible record. Its four entries bind the data
 * members directly, with no accessor between them, so no check is made here on the values.
 */
#include "common/CommonBindings.h"

#include "common/PoolInfo.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo DOVoruruvod_PoolInfo_Wrap::GetRegisterInfo() {
    using DOVoruruvod::PoolInfo;
    return engine::BindingBuilder<PoolInfo>()
        .Constructor(engine::Overloads<PoolInfo()>())
        .Field("poolName", &PoolInfo::poolName)
        .Field("prefab", &PoolInfo::prefab)
        .Field("poolSize", &PoolInfo::poolSize)
        .Field("fixedSize", &PoolInfo::fixedSize)
        .Build();
}

}  // namespace StaticBindings
