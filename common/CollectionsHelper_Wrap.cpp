/*
 * Describes CollectionsHelper to scripts. The dictionary or list a script gets from a Get function
 * is what it passes back to the matching add function, and List2Array turns a filled list into an
 * array.
 */
#include "common/CommonBindings.h"

#include "common/CollectionsHelper.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo CollectionsHelper_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<CollectionsHelper>()
        .Constructor(engine::Overloads<CollectionsHelper()>())
        .StaticMethod("GetDictionary", &CollectionsHelper::GetDictionary)
        .StaticMethod("AddPara", &CollectionsHelper::AddPara)
        .StaticMethod("GetArrayVe3", &CollectionsHelper::GetArrayVe3)
        .StaticMethod("AddToList", &CollectionsHelper::AddToList)
        .StaticMethod("List2Array", &CollectionsHelper::List2Array)
        .Build();
}

}  // namespace StaticBindings
