/*
 * Describes the catalogue record to the script engine: a default constructor, its methods and its
 * data fields. Most entries point straight at the C++ member, while Parse goes through a small
 * adapter because scripts can pass a null string.
 */
#include "update/UpdateBindings.h"

#include "engine/core/Exception.h"
#include "engine/script/BindingBuilder.h"
#include "update/GFileBundleInfo.h"

namespace StaticBindings {

// The quoted names are what scripts use, so they must stay as they are, loactionType included,
// even if a C++ member is renamed.
engine::TypeBindingInfo Rare_GFileBundleInfo_Wrap::GetRegisterInfo() {
    using Rare::GFileBundleInfo;
    return engine::BindingBuilder<GFileBundleInfo>()
        .Constructor(engine::Overloads<GFileBundleInfo()>())
        .Method("Parse",
                [](GFileBundleInfo& self, const std::optional<std::string>& s) {
                    // The check comes before the dereference, so a null leaves the record
                    // untouched.
                    if (!s) throw engine::NullReferenceException();
                    self.Parse(*s);
                })
        .Method("Update", static_cast<void (GFileBundleInfo::*)(const Rare::GFileBundleInfoPtr&)>(&GFileBundleInfo::Update))
        .Method("Output", &GFileBundleInfo::Output)
        .Field("name", &GFileBundleInfo::name)
        .Field("byteSize", &GFileBundleInfo::byteSize)
        .Field("crcOrMD5Hash", &GFileBundleInfo::crcOrMD5Hash)
        .Field("location", &GFileBundleInfo::location)
        .Field("bundleTag", &GFileBundleInfo::bundleTag)
        .Field("nameWithHash", &GFileBundleInfo::nameWithHash)
        .Field("loactionType", &GFileBundleInfo::loactionType)
        .Build();
}

}  // namespace StaticBindings
