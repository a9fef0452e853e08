#pragma once
// Runs loaders in strictly sequential batches of at most maxConnection at a time and reports on
// the whole: progress, bytes, mean rate, one error per failed loader and one completion once
// every loader has reported. Not a ticker: it is driven by its loaders' callbacks. With auto-
// dispose it drops its loaders and callbacks after the completion, unless the completion
// handler queued or started more loaders. While a batch runs the queue holds itself, so it
// finishes when nothing else keeps it; its loaders hold it only weakly, so a queue is released
// once it has finished or been disposed and nothing else keeps it. Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/script/Delegate.h"
#include "resources/GBaseLoader.h"

class GLoaderQueue : public engine::Object {
public:
    using OnLoadCompleteDelegate = engine::Delegate<void(std::shared_ptr<GLoaderQueue>)>;
    using OnLoadProgressDelegate = engine::Delegate<void(std::shared_ptr<GLoaderQueue>)>;
    using OnLoadErrorDelegate = engine::Delegate<void(std::shared_ptr<GLoaderQueue>)>;

    GLoaderQueue() = default;

    int32_t maxConnection = 6;
    OnLoadCompleteDelegate OnLoadComplete;
    OnLoadProgressDelegate OnLoadProgress;
    OnLoadErrorDelegate OnLoadError;

    // Raises ArgumentNullException for no loader and ObjectDisposedException after Dispose.
    void AddLoader(std::shared_ptr<GBaseLoader> loader);
    void AddLoaderAndLoad(std::shared_ptr<GBaseLoader> loader);
    void Load();
    void Dispose();

    float GetLoadRate() const { return _loadRate; }
    float GetProgress() const { return _progress; }
    float GetProgressByteSize() const { return _progressByteSize; }
    int32_t GetCurrentLoadedCount() const { return _currentLoadedCount; }
    int32_t GetTotalLoadCount() const { return _totalLoadCount; }

protected:
    void OnLoadItemComplete(const std::shared_ptr<GBaseLoader>& loader);
    void OnLoadItemError(const std::shared_ptr<GBaseLoader>& loader);
    void OnLoadItemProgress(const std::shared_ptr<GBaseLoader>& loader);
    void CheckCurrentBatchStatus();
    void ExecuteProgressHandler();
    void ExecuteCompleteHandler();
    void ExecuteErrorHandler();

    std::deque<std::shared_ptr<GBaseLoader>> _queue;
    std::vector<std::shared_ptr<GBaseLoader>> _loadingList;
    int32_t _currentLoadedCount = 0;
    int32_t _currentBatchLoaderCount = 0;
    int32_t _currentBatchLoadCompleteCount = 0;
    int32_t _totalLoadCount = 0;
    bool _autoDispose = true;

private:
    void LoadItem(const std::shared_ptr<GBaseLoader>& loader);
    bool TakeFromLoadingList(const std::shared_ptr<GBaseLoader>& loader);

    std::shared_ptr<GLoaderQueue> _heldByBatch;
    bool _isLoading = false;
    bool _disposed = false;
    float _loadRate = 0;
    float _progress = 0;
    float _progressByteSize = 0;
    uint64_t _finlishedLoadByteSize = 0;
};
