/*
 * Runs queued loaders in batches of at most maxConnection. Load moves a batch from the waiting
 * queue to the loading list and hooks each loader's handlers; their reports come back to take the
 * loader off that list and count it. Once the whole batch has reported, completed or failed, the
 * next one starts, and after the last the queue raises completion and may dispose itself. While a
 * run lasts the queue holds a shared pointer to itself, so it must be owned by a shared_ptr.
 */
#include "resources/GLoaderQueue.h"

#include <algorithm>

#include "engine/core/Exception.h"

void GLoaderQueue::AddLoader(std::shared_ptr<GBaseLoader> loader) {
    if (_disposed) throw engine::ObjectDisposedException("The loader queue has been disposed");
    if (!loader) throw engine::ArgumentNullException("loader");
    _queue.push_back(std::move(loader));
    _totalLoadCount = static_cast<int32_t>(_queue.size());
}

// While a batch is running, the loader only waits in the queue and is picked up by a later batch.
void GLoaderQueue::AddLoaderAndLoad(std::shared_ptr<GBaseLoader> loader) {
    AddLoader(std::move(loader));
    Load();
}

void GLoaderQueue::Load() {
    if (_isLoading || _disposed || _queue.empty()) return;
    // Five loaders with maxConnection 2 run as batches of 2, 2 and 1; a maxConnection below 1
    // starts nothing and leaves them queued.
    _currentBatchLoaderCount = std::min(static_cast<int32_t>(_queue.size()), maxConnection);
    _currentBatchLoadCompleteCount = 0;
    if (_currentBatchLoaderCount < 1) return;
    // The loaders' handlers hold the queue only weakly, so this reference keeps it alive until the
    // run ends or it is disposed.
    _heldByBatch = std::static_pointer_cast<GLoaderQueue>(shared_from_this());
    // Loaders that report inside their Load may end the batch, and the hold with it.
    auto keep = _heldByBatch;
    for (int32_t i = 0; i < _currentBatchLoaderCount && !_queue.empty(); ++i) {
        auto loader = _queue.front();
        _queue.pop_front();
        // Listed before it starts, because a loader that reports inside its Load must already be
        // found here.
        _loadingList.push_back(loader);
        LoadItem(loader);
    }
}

void GLoaderQueue::LoadItem(const std::shared_ptr<GBaseLoader>& loader) {
    // Set before the loader starts: a loader that finishes at once may end the batch and clear the
    // flag, and setting it afterwards would block later loads.
    _isLoading = true;
    // A weak pointer avoids an ownership cycle from the queue through the loader and its handlers
    // back to the queue.
    std::weak_ptr<GLoaderQueue> queue = std::static_pointer_cast<GLoaderQueue>(shared_from_this());
    loader->OnLoadComplete += [queue](std::shared_ptr<GBaseLoader> l) {
        if (auto self = queue.lock()) self->OnLoadItemComplete(l);
    };
    loader->OnLoadError += [queue](std::shared_ptr<GBaseLoader> l) {
        if (auto self = queue.lock()) self->OnLoadItemError(l);
    };
    loader->OnLoadProgress += [queue](std::shared_ptr<GBaseLoader> l) {
        if (auto self = queue.lock()) self->OnLoadItemProgress(l);
    };
    loader->Load();
}

// False means the loader is not in the running batch or was already counted, so a repeated report
// is ignored.
bool GLoaderQueue::TakeFromLoadingList(const std::shared_ptr<GBaseLoader>& loader) {
    auto it = std::find(_loadingList.begin(), _loadingList.end(), loader);
    if (it == _loadingList.end()) return false;
    _loadingList.erase(it);
    return true;
}

void GLoaderQueue::OnLoadItemComplete(const std::shared_ptr<GBaseLoader>& loader) {
    // A disposed queue ignores the reports of loaders it had started.
    if (_disposed || !TakeFromLoadingList(loader)) return;
    ++_currentBatchLoadCompleteCount;
    ++_currentLoadedCount;
    // The loader has already left the loading list, so its bytes are not counted a second time in
    // the progress sum.
    _finlishedLoadByteSize += loader->GetLoadedBytes();
    ExecuteProgressHandler();
    CheckCurrentBatchStatus();
}

// A failure fills its place in the batch but adds no loaded count or bytes; the run goes on and
// still ends with the completion handler.
void GLoaderQueue::OnLoadItemError(const std::shared_ptr<GBaseLoader>& loader) {
    if (_disposed || !TakeFromLoadingList(loader)) return;
    ++_currentBatchLoadCompleteCount;
    ExecuteErrorHandler();
    CheckCurrentBatchStatus();
}

void GLoaderQueue::OnLoadItemProgress(const std::shared_ptr<GBaseLoader>&) {
    if (!_disposed) ExecuteProgressHandler();
}

void GLoaderQueue::ExecuteProgressHandler() {
    float bytes = static_cast<float>(_finlishedLoadByteSize);
    float progressSum = 0, rateSum = 0;
    int rates = 0;
    for (auto& l : _loadingList) {
        progressSum += l->GetProgress();
        bytes += static_cast<float>(l->GetLoadedBytes());
        float rate = l->GetLoadRate();
        // Loaders without a rate yet are left out of the average: rates of 0, 100 and 300 give
        // 200.
        if (rate != 0) {
            rateSum += rate;
            ++rates;
        }
    }
    _progressByteSize = bytes;
    _loadRate = rates ? rateSum / static_cast<float>(rates) : 0.0f;
    // With four loaders added before the run, one complete and two halfway give (1 + 1) / 4 = 0.5.
    // The divisor is at least 1, since AddLoader sets it after adding.
    _progress = (progressSum + static_cast<float>(_currentLoadedCount)) / static_cast<float>(_totalLoadCount);
    if (OnLoadProgress) OnLoadProgress(std::static_pointer_cast<GLoaderQueue>(shared_from_this()));
}

void GLoaderQueue::CheckCurrentBatchStatus() {
    if (_currentBatchLoadCompleteCount < _currentBatchLoaderCount) return;
    // The flag must be cleared before the next Load, which returns at once while it is set.
    _isLoading = false;
    _currentBatchLoaderCount = 0;
    _currentBatchLoadCompleteCount = 0;
    if (!_queue.empty()) {
        Load();
        return;
    }
    // Moved out before the handler runs, so a new run started there can set its own hold, while
    // this local one keeps the queue alive until return.
    auto endOfRun = std::move(_heldByBatch);
    ExecuteCompleteHandler();
    // Loaders the completion handler queued or started belong to the queue's next run.
    if (_autoDispose && !_isLoading && _queue.empty()) Dispose();
}

void GLoaderQueue::ExecuteCompleteHandler() {
    if (OnLoadComplete) OnLoadComplete(std::static_pointer_cast<GLoaderQueue>(shared_from_this()));
}

void GLoaderQueue::ExecuteErrorHandler() {
    if (OnLoadError) OnLoadError(std::static_pointer_cast<GLoaderQueue>(shared_from_this()));
}

void GLoaderQueue::Dispose() {
    // The local reference delays a possible destruction until the fields below are cleared.
    // Loaders already started are not closed; the queue just forgets them.
    auto endOfRun = std::move(_heldByBatch);
    _disposed = true;
    _queue.clear();
    _loadingList.clear();
    OnLoadComplete = nullptr;
    OnLoadProgress = nullptr;
    OnLoadError = nullptr;
}
