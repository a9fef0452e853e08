/*
 * Runs the shared life of a loader: Load clears the counters, stamps the start and joins the tick
 * list, Close undoes the loading state, and Finish closes, raises one handler list and disposes if
 * asked. The tick list and the handlers receive shared pointers made by Self, so a loader must
 * already be owned by a shared_ptr.
 */
#include "resources/GBaseLoader.h"

#include "engine/core/Runtime.h"
#include "kernel/tick/TickRunner.h"

std::shared_ptr<GBaseLoader> GBaseLoader::Self() { return std::static_pointer_cast<GBaseLoader>(shared_from_this()); }

float GBaseLoader::Now() const { return engine::GameClock().Time(); }

void GBaseLoader::Register() { TickRunner::GetInstance()->AddTicker(Self(), -1); }
void GBaseLoader::Unregister() { TickRunner::GetInstance()->RemoveTicker(Self()); }

void GBaseLoader::Load() {
    _downLoadBytes = 0;
    _loadTime = 0;
    _progress = 0;
    _startLoadStamp = engine::GameClock().Time();
    _isLoading = true;
    Register();
}

void GBaseLoader::Close() {
    // Closing again changes nothing, so the load time stays that of the first Close.
    if (!_isLoading) return;
    _isLoading = false;
    _loadTime = engine::GameClock().Time() - _startLoadStamp;
    Unregister();
}

void GBaseLoader::Dispose() {
    _assetBundle = nullptr;
    OnLoadProgress = nullptr;
    OnLoadComplete = nullptr;
    OnLoadError = nullptr;
    _url = std::nullopt;
}

float GBaseLoader::GetLoadRate() const {
    // Avoids a division by zero; 1000 bytes over 2 seconds give a rate of 500.
    if (_loadTime == 0) return 0;
    return static_cast<float>(GetLoadedBytes()) / _loadTime;
}

void GBaseLoader::InvokeLoadComplete() {
    if (OnLoadComplete) OnLoadComplete(Self());
}
void GBaseLoader::InvokeLoadProgress() {
    if (OnLoadProgress) OnLoadProgress(Self());
}
void GBaseLoader::InvokeLoadError() {
    if (OnLoadError) OnLoadError(Self());
}

void GBaseLoader::Finish(bool failed) {
    auto keep = Self();  // a handler may drop the last other holder
    // Closing first lets the handlers see a loader that is no longer loading.
    Close();
    if (failed) InvokeLoadError();
    else InvokeLoadComplete();
    if (_autoDispose) Dispose();
}
