#include "net/ReceiveQueue.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <mutex>
#include <utility>

#include "net/GByteArray.h"

namespace {
constexpr size_t kPrefetchAhead = 1024;  // bytes ahead of the packet popped

// Runs grown past the size worth keeping are freed by the main thread, outside the lock.
void DropOversized(std::vector<PacketRun>& runs) {
    std::erase_if(runs, [](const PacketRun& run) { return run.bytes.capacity() > ReceiveQueue::kSpareRunBytes; });
}
}  // namespace

bool ReceiveQueue::Push(PacketRun run, PacketRun& spare) {
    // Spare runs beyond those kept, two a read: as many come back as reads push, so the spare
    // runs shrink back to those kept. Declared before the lock, so freed after it. In a steady
    // flow a run's memory is thus made and freed on the I/O thread alone: frees of another
    // thread's memory take that thread's allocator lock, which its allocations then wait for.
    std::array<PacketRun, 2> surplus;
    std::lock_guard lock(mutex_);
    queuedCount_ += run.count;
    queuedBytes_ += static_cast<int64_t>(run.bytes.capacity());
    queue_.push_back(std::move(run));
    if (!spares_.empty()) {
        spare = std::move(spares_.back());
        spares_.pop_back();
    }
    for (auto& r : surplus) {
        if (spares_.size() <= kSpareRuns) break;
        r = std::move(spares_.back());
        spares_.pop_back();
    }
    if (WaitingLocked() <= maxQueuedBytes_) return true;
    // The run just queued is there for the main thread to take, under this lock: it sees the
    // pause before it pops the packets that end it.
    paused_.store(true, std::memory_order_relaxed);
    return false;
}

int64_t ReceiveQueue::WaitingLocked() const {
    return queuedBytes_ + (TakenCurrent() ? takenBytes_.load(std::memory_order_relaxed) : 0);
}

bool ReceiveQueue::Take() {
    taken_.clear();
    takenNext_ = 0;
    DropOversized(finished_);
    std::lock_guard lock(mutex_);
    std::move(finished_.begin(), finished_.end(), std::back_inserter(spares_));
    finished_.clear();
    if (queue_.empty()) return false;
    taken_.swap(queue_);
    takenCount_ = std::exchange(queuedCount_, 0);
    takenBytes_.store(std::exchange(queuedBytes_, 0), std::memory_order_relaxed);
    takenEpoch_ = epoch_.load();
    return true;
}

std::shared_ptr<GByteArray> ReceiveQueue::Pop() {
    if ((TakenCurrent() ? takenCount_ : 0) == 0 && !Take()) return nullptr;
    auto& run = taken_[takenNext_];
    const uint8_t* start = run.bytes.data() + run.next;
    // The bytes come from the I/O thread's core: ask for the next packets' lines early, in the
    // next run once this one's end is near. Without it BM_OneWayManagerOverPlain's median ratio
    // is about 4% lower (24 interleaved runs); stopping at the run's end cost 5-8%.
    if (size_t ahead = run.next + kPrefetchAhead; ahead < run.bytes.size()) {
        __builtin_prefetch(run.bytes.data() + ahead);
    } else if (takenNext_ + 1 < taken_.size()) {
        const auto& following = taken_[takenNext_ + 1].bytes;
        if (size_t at = ahead - run.bytes.size(); at < following.size()) __builtin_prefetch(following.data() + at);
    }
    size_t length = size_t(GSocketDefine::MSG_HEAD_SIZE) + uint32_t(PacketBodyLength(start));
    size_t released = length;
    run.next += length;
    if (run.next == run.bytes.size()) {
        released += run.bytes.capacity() - run.bytes.size();
        finished_.push_back(std::move(run));  // its bytes stay where they are
        ++takenNext_;
    }
    --takenCount_;
    takenBytes_.store(takenBytes_.load(std::memory_order_relaxed) - static_cast<int64_t>(released), std::memory_order_relaxed);
    if (paused_.load(std::memory_order_relaxed)) [[unlikely]] ResumeIfDrained();
    // Made straight in the caller's slot: a packet returned from a local is reloaded whole just
    // after being stored in halves, and waits for the stores to land.
    return GByteArray::FromBytes(start, length);
}

void ReceiveQueue::ResumeIfDrained() {
    {
        std::lock_guard lock(mutex_);
        if (!paused_.load(std::memory_order_relaxed) || WaitingLocked() > maxQueuedBytes_) return;
        paused_.store(false, std::memory_order_relaxed);
    }
    resume_();
}

int ReceiveQueue::Count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>((TakenCurrent() ? takenCount_ : 0) + queuedCount_);
}

void ReceiveQueue::ReturnSpares() {
    if (TakenCurrent() && takenCount_ > 0) return;
    DropOversized(finished_);
    std::vector<PacketRun> surplus;  // freed outside the lock
    {
        std::lock_guard lock(mutex_);
        if (!queue_.empty()) return;
        std::move(finished_.begin(), finished_.end(), std::back_inserter(spares_));
        finished_.clear();
        if (spares_.size() <= kSpareRuns) return;
        surplus.assign(std::make_move_iterator(spares_.begin() + kSpareRuns), std::make_move_iterator(spares_.end()));
        spares_.resize(kSpareRuns);
    }
}

int64_t ReceiveQueue::MaxQueuedBytes() const {
    std::lock_guard lock(mutex_);
    return maxQueuedBytes_;
}

void ReceiveQueue::SetMaxQueuedBytes(int64_t bytes) {
    {
        std::lock_guard lock(mutex_);
        maxQueuedBytes_ = std::max<int64_t>(bytes, 0);
    }
    if (paused_.load(std::memory_order_relaxed)) ResumeIfDrained();
}

void ReceiveQueue::Clear() {
    std::vector<PacketRun> dropped;  // freed outside the lock
    std::lock_guard lock(mutex_);
    dropped.swap(queue_);
    queuedCount_ = 0;
    queuedBytes_ = 0;
    ++epoch_;
    paused_.store(false, std::memory_order_relaxed);
}

int64_t ReceiveQueue::QueuedBytes() const {
    std::lock_guard lock(mutex_);
    return WaitingLocked();
}

size_t ReceiveQueue::SpareRuns() const {
    std::lock_guard lock(mutex_);
    return spares_.size();
}
