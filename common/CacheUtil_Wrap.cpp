/*
 * Describes CacheUtil to scripts: its static file operations under their C++ names, and a default
 * constructor. The operations keep no state in an instance, so scripts can call them without
 * creating one.
 */
#include "common/CommonBindings.h"

#include "common/CacheUtil.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo CacheUtil_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<CacheUtil>()
        .Constructor(engine::Overloads<CacheUtil()>())
        .StaticMethod("GetCacheFilePath", &CacheUtil::GetCacheFilePath)
        .StaticMethod("HasCacheFile", &CacheUtil::HasCacheFile)
        .StaticMethod("LoadCacheFile", &CacheUtil::LoadCacheFile)
        .StaticMethod("SaveStorageFile", &CacheUtil::SaveStorageFile)
        .StaticMethod("SaveStorageFileByBytes", &CacheUtil::SaveStorageFileByBytes)
        .StaticMethod("LoadCacheFileByBytes", &CacheUtil::LoadCacheFileByBytes)
        .Build();
}

}  // namespace StaticBindings
