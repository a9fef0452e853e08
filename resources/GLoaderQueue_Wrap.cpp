/*
 * Describes the loader queue to the script layer as one chained description, built when asked for
 * and returned by value.
 */
#include "resources/ResourcesBindings.h"

#include "engine/script/BindingBuilder.h"
#include "resources/GLoaderQueue.h"

namespace StaticBindings {

engine::TypeBindingInfo GLoaderQueue_Wrap::GetRegisterInfo() {
    using Q = GLoaderQueue;
    // The five properties are bound to getters alone, so no setter is given for them, while
    // maxConnection and the three delegates are bound as the members themselves.
    return engine::BindingBuilder<Q>()
        .Constructor(engine::Overloads<Q()>())
        .Method("AddLoader", &Q::AddLoader)
        .Method("AddLoaderAndLoad", &Q::AddLoaderAndLoad)
        .Method("Load", &Q::Load)
        .Method("Dispose", &Q::Dispose)
        .Property("LoadRate", &Q::GetLoadRate)
        .Property("Progress", &Q::GetProgress)
        .Property("ProgressByteSize", &Q::GetProgressByteSize)
        .Property("CurrentLoadedCount", &Q::GetCurrentLoadedCount)
        .Property("TotalLoadCount", &Q::GetTotalLoadCount)
        .Field("maxConnection", &Q::maxConnection)
        .Field("OnLoadComplete", &Q::OnLoadComplete)
        .Field("OnLoadProgress", &Q::OnLoadProgress)
        .Field("OnLoadError", &Q::OnLoadError)
        .Build();
}

}  // namespace StaticBindings
