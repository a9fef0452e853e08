#pragma once
// The received packets of one TCP connection on their way from its read path (an I/O thread) to
// the main thread: whole packets, oldest first, as runs of the bytes one read cut. The packet
// streams are made on the main thread as they are popped, so every stream is made and released
// on the thread that uses it.
//
// Threads: Push on the read path; Pop, Count, ReturnSpares, SetMaxQueuedBytes on the main thread;
// Clear on either (under the connection's own lock). One spin lock guards what both touch; the
// main thread pops from the batch it last took without it.
//
// Flow control: while the packets waiting to be popped hold more than MaxQueuedBytes, Push tells
// the read path to stop reading, so the server is held back by TCP's own flow control and nothing
// is dropped. Once the main thread has popped enough, Pop calls the resume hook (on the main
// thread, no lock held) for the read path to read again. A run counts with all its storage, so
// that small reads, each in a read buffer's worth of storage, are bounded as well.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SpinLock.h"
#include "net/GSocketDefine.h"

class GByteArray;

// The signed big-endian body length in a packet's header.
inline int32_t PacketBodyLength(const uint8_t* header) {
    const uint8_t* p = header + GSocketDefine::MSG_CONTENT_COMPRESS_SIZE_POS;
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]));
}

// Whole packets as one read cut them, back to back. Each packet's length is taken again from its
// header as it is popped: the read path checked every header, and the header is read anyway when
// the packet is copied out, where a table of ends would be one more stream of memory from the I/O
// thread's core.
struct PacketRun {
    std::vector<uint8_t> bytes;  // whole packets back to back
    size_t count = 0;            // how many
    size_t next = 0;             // where the next packet to pop starts
};

class ReceiveQueue {
public:
    static constexpr int64_t DefaultMaxQueuedBytes = 16 * 1024 * 1024;
    // Spare runs kept for the read path to cut into, and the largest run worth keeping: what a
    // connection holds once a flow has stopped.
    static constexpr size_t kSpareRuns = 16;
    static constexpr size_t kSpareRunBytes = 64 * 1024;

    explicit ReceiveQueue(std::function<void()> resume) : resume_(std::move(resume)) {}

    // Read path. Queues a run of at least one packet and hands the read path a spare run (or an
    // empty one) for its next read. false: more than the maximum now waits; read no more until
    // the resume hook runs.
    bool Push(PacketRun run, PacketRun& spare);

    // Main thread. The oldest packet, or none.
    std::shared_ptr<GByteArray> Pop();
    int Count() const;
    // Gives the runs popped to their end back as spare storage, freeing those beyond what is
    // kept; for a frame in which nothing waits, when no read will trim them.
    void ReturnSpares();
    int64_t MaxQueuedBytes() const;
    void SetMaxQueuedBytes(int64_t bytes);

    // Either thread. Drops every packet not yet popped, a batch already taken included, and
    // ends a pause (the reads of a closed attempt are over).
    void Clear();

    // What a test reads: the storage of the packets waiting to be popped, and the spare runs.
    int64_t QueuedBytes() const;
    size_t SpareRuns() const;

private:
    bool Take();
    void ResumeIfDrained();
    int64_t WaitingLocked() const;
    bool TakenCurrent() const { return takenEpoch_ == epoch_.load(std::memory_order_relaxed); }

    std::function<void()> resume_;

    // Written by the read path at every read it queues, by the main thread at every batch it
    // takes. A spin lock, as it guards a few moves: BM_OneWayManagerOverPlain's median ratio is
    // about 4% lower with a std::mutex (24 interleaved runs), whose sleeps made some 255 futex
    // calls per 100,000 packets.
    mutable engine::SpinLock mutex_;
    std::vector<PacketRun> queue_;  // its storage and taken_'s change places
    std::vector<PacketRun> spares_;
    size_t queuedCount_ = 0;
    int64_t queuedBytes_ = 0;
    int64_t maxQueuedBytes_ = DefaultMaxQueuedBytes;

    // Read by the main thread for every packet, written seldom: advanced by every Clear, set
    // while reading has stopped. On lines of their own, away from what the read path writes
    // at every read, as is the main thread's batch below: without the split
    // BM_OneWayManagerOverPlain's median ratio is about 10% lower (24 interleaved runs).
    alignas(64) std::atomic<uint64_t> epoch_{0};
    std::atomic<bool> paused_{false};

    // Main thread only: the queue as last taken in one lock, popped from without it. A Clear
    // since it was taken (another epoch) voids it.
    alignas(64) std::vector<PacketRun> taken_;
    size_t takenNext_ = 0;             // the run popped from
    std::vector<PacketRun> finished_;  // popped to the end, to go back as spare storage
    size_t takenCount_ = 0;
    uint64_t takenEpoch_ = 0;
    // Storage of the batch not yet popped: written by the main thread, read under the lock.
    std::atomic<int64_t> takenBytes_{0};
};
