#pragma once
// The base of every loader: one operation, started once, polled once a frame through the tick
// list, reporting progress, completion and (web loaders only) failure through handler lists.
// With AutoDispose on (the default) a loader disposes itself right after its completion or
// error handlers ran, so results are taken inside the completion handler. Loaders live in
// shared_ptrs; a disposed loader stays readable as an object. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Object.h"
#include "engine/script/CallbackList.h"
#include "kernel/tick/ITicker.h"

class GBaseLoader : public engine::Object, public ITicker {
public:
    using OnLoadProgressDelegate = engine::CallbackList<void(std::shared_ptr<GBaseLoader>)>;
    using OnLoadCompleteDelegate = engine::CallbackList<void(std::shared_ptr<GBaseLoader>)>;
    using OnLoadErrorDelegate = engine::CallbackList<void(std::shared_ptr<GBaseLoader>)>;

    OnLoadProgressDelegate OnLoadProgress;
    OnLoadCompleteDelegate OnLoadComplete;
    OnLoadErrorDelegate OnLoadError;

    virtual float GetProgress() const { return 0; }
    virtual uint64_t GetLoadedBytes() const { return 0; }
    virtual std::shared_ptr<engine::AssetBundle> GetAssetBundle() { return _assetBundle; }
    virtual bool GetIsFinished() const { return false; }
    virtual std::shared_ptr<engine::Object> GetContent() const { return nullptr; }
    virtual void Load();
    virtual void Close();
    virtual void Dispose();
    void OnTick() override = 0;
    void OnLateTick() override = 0;

    const std::optional<std::string>& GetUrl() const { return _url; }
    void SetUrl(std::optional<std::string> url) { _url = std::move(url); }
    const std::vector<std::string>& GetFallbackUrl() const { return _fallbackUrl; }
    void SetFallbackUrl(std::vector<std::string> urls) { _fallbackUrl = std::move(urls); }
    // Name: the free label the creator sets (a bundle name, a catalogue name); it is the
    // object's name, GetName and SetName.
    int32_t GetTimeOut() const { return timeOut; }
    void SetTimeOut(int32_t seconds) { timeOut = seconds; }
    // Bytes per second of game time; 0 while the load time is 0.
    float GetLoadRate() const;
    float GetLoadTime() const { return _loadTime; }
    bool GetIsLoading() const { return _isLoading; }
    bool GetAutoDispose() const { return _autoDispose; }
    void SetAutoDispose(bool v) { _autoDispose = v; }
    bool GetIsAsync() const { return _isAsync; }
    void SetIsAsync(bool v) { _isAsync = v; }

protected:
    GBaseLoader() = default;

    virtual void InvokeLoadComplete();
    virtual void InvokeLoadProgress();
    virtual void InvokeLoadError();

    // The loader as the tick list and the handlers hold it.
    std::shared_ptr<GBaseLoader> Self();
    void Register();
    void Unregister();
    // The common end of a load: close, raise, then dispose when AutoDispose is on.
    void Finish(bool failed);
    // One tick over a local engine operation (progress(), isDone()): the load time, a progress
    // report when the value changed, then the completion once done. `op` is read again after
    // each handler, which may have disposed the loader.
    template <class GetOp>
    void PollOperation(GetOp op);

    std::optional<std::string> _url;
    std::vector<std::string> _fallbackUrl;
    float _progress = 0;
    uint64_t _downLoadBytes = 0;
    float _startLoadStamp = 0;
    float _loadTime = 0;
    bool _isLoading = false;
    bool _autoDispose = true;
    std::shared_ptr<engine::AssetBundle> _assetBundle;
    bool _isAsync = false;

private:
    float Now() const;
    int32_t timeOut = 0;
};

template <class GetOp>
void GBaseLoader::PollOperation(GetOp op) {
    if (!op()) return;
    auto keep = Self();
    _loadTime = Now() - _startLoadStamp;
    float p = op()->progress();
    if (p != _progress) {
        _progress = p;
        InvokeLoadProgress();
        if (!op()) return;
    }
    if (op()->isDone()) Finish(false);
}
