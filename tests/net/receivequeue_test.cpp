// The receive queue between a connection's read path and the main thread: order across runs and
// batches, the pause past the maximum and the resume once popped below it, a clear in the middle
// of a batch, the spare storage it keeps, and a read path on a thread of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "net/GByteArray.h"
#include "net/ReceiveQueue.h"
#include "tests/support/TcpTestServer.h"

using namespace qmtest;

namespace {

// Packet i of a test: id i, a body of `body` bytes starting at i.
Bytes PacketNo(int i, size_t body) { return TcpTestServer::Packet(int16_t(i), Body(body, uint8_t(i))); }

PacketRun RunOf(const std::vector<Bytes>& packets) {
    PacketRun run;
    for (auto& p : packets) run.bytes.insert(run.bytes.end(), p.begin(), p.end());
    run.bytes.shrink_to_fit();  // a run counts with its storage: no more than its bytes here
    run.count = packets.size();
    return run;
}

struct Queue {
    int resumes = 0;
    ReceiveQueue queue{[this] { ++resumes; }};
    PacketRun spare;

    bool Push(const std::vector<Bytes>& packets) { return queue.Push(RunOf(packets), spare); }
    std::vector<Bytes> PopAll() {
        std::vector<Bytes> out;
        while (auto p = queue.Pop()) out.push_back(p->ToArray());
        return out;
    }
};

TEST(TcpReceiveQueue, PacketsComeOutWholeInTheOrderOfTheirRunsAcrossBatches) {
    struct Case {
        const char* name;
        std::vector<std::vector<size_t>> runs;  // body lengths, one list per pushed run
        size_t popsBetween;                     // packets popped after each push
    } cases[] = {
        {"one run", {{5, 0, 9000}}, 0},
        {"runs of one", {{1}, {2}, {3}, {0}}, 0},
        {"runs of mixed lengths", {{64, 64}, {0}, {3000, 1, 2}, {64}}, 0},
        {"popped between pushes", {{10, 20, 30}, {40}, {50, 60}}, 1},
        {"a batch emptied before the next", {{10, 20}, {30, 40}}, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Queue q;
        std::vector<Bytes> pushed, popped;
        int n = 0;
        for (auto& run : c.runs) {
            std::vector<Bytes> packets;
            for (size_t body : run) packets.push_back(PacketNo(n++, body));
            pushed.insert(pushed.end(), packets.begin(), packets.end());
            EXPECT_TRUE(q.Push(packets));
            for (size_t i = 0; i < c.popsBetween; ++i) popped.push_back(q.queue.Pop()->ToArray());
            EXPECT_EQ(q.queue.Count(), int(pushed.size() - popped.size()));
        }
        for (auto& p : q.PopAll()) popped.push_back(p);
        EXPECT_EQ(popped, pushed);
        EXPECT_EQ(q.queue.Count(), 0);
        EXPECT_EQ(q.queue.QueuedBytes(), 0);
        EXPECT_EQ(q.queue.Pop(), nullptr);
    }
}

// Reading stops once more than the maximum waits, and resumes, once, when popping brings what
// waits down to the maximum.
TEST(TcpReceiveQueue, PushPausesPastTheMaximumAndPopResumesAtIt) {
    const int64_t packet = int64_t(PacketNo(0, 84).size());  // 100 bytes
    struct Case {
        const char* name;
        int64_t max;
        int pushesAccepted;  // runs of two packets before the pause
        int popsToResume;
    } cases[] = {
        {"nothing may wait", 0, 0, 2},
        {"one packet", packet, 0, 1},
        {"two runs", 4 * packet, 2, 2},
        {"two and a half runs", 5 * packet, 2, 1},
        {"a byte over two and a half runs", 5 * packet + 1, 2, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Queue q;
        q.queue.SetMaxQueuedBytes(c.max);
        int n = 0;
        int accepted = 0;
        while (q.Push({PacketNo(n, 84), PacketNo(n + 1, 84)})) {
            n += 2;
            ++accepted;
            ASSERT_LT(accepted, 100);
        }
        n += 2;
        EXPECT_EQ(accepted, c.pushesAccepted);
        EXPECT_EQ(q.queue.QueuedBytes(), n * packet);
        for (int i = 0; i < c.popsToResume; ++i) {
            EXPECT_EQ(q.resumes, 0) << "still over the maximum";
            ASSERT_NE(q.queue.Pop(), nullptr);
        }
        EXPECT_EQ(q.resumes, 1);
        EXPECT_LE(q.queue.QueuedBytes(), c.max);
        EXPECT_EQ(int(q.PopAll().size()), n - c.popsToResume);
        EXPECT_EQ(q.resumes, 1);
    }
}

// A small read in a large storage counts with all of it: what the queue holds is bounded, not
// only the packets' bytes.
TEST(TcpReceiveQueue, ARunCountsWithItsWholeStorage) {
    Queue q;
    q.queue.SetMaxQueuedBytes(4096);
    PacketRun run = RunOf({PacketNo(0, 0)});
    run.bytes.reserve(8192);
    EXPECT_FALSE(q.queue.Push(std::move(run), q.spare));
    EXPECT_EQ(q.queue.QueuedBytes(), 8192);
    EXPECT_NE(q.queue.Pop(), nullptr);
    EXPECT_EQ(q.resumes, 1);
    EXPECT_EQ(q.queue.QueuedBytes(), 0);
}

TEST(TcpReceiveQueue, RaisingTheMaximumResumesAPausedReadAtOnce) {
    Queue q;
    q.queue.SetMaxQueuedBytes(10);
    EXPECT_FALSE(q.Push({PacketNo(0, 20)}));
    q.queue.SetMaxQueuedBytes(20);
    EXPECT_EQ(q.resumes, 0);
    q.queue.SetMaxQueuedBytes(36);
    EXPECT_EQ(q.resumes, 1);
}

// A clear drops what is queued and what the main thread took but has not popped, and ends the
// pause without a resume: the reads it held back belong to a closed attempt.
TEST(TcpReceiveQueue, ClearDropsQueuedAndTakenPacketsAndEndsThePause) {
    Queue q;
    q.queue.SetMaxQueuedBytes(200);
    EXPECT_TRUE(q.Push({PacketNo(0, 50), PacketNo(1, 50), PacketNo(2, 50)}));
    EXPECT_NE(q.queue.Pop(), nullptr);  // the rest of the batch is taken
    EXPECT_FALSE(q.Push({PacketNo(3, 50), PacketNo(4, 50)}));
    q.queue.Clear();
    EXPECT_EQ(q.queue.Count(), 0);
    EXPECT_EQ(q.queue.QueuedBytes(), 0);
    EXPECT_EQ(q.queue.Pop(), nullptr);
    EXPECT_EQ(q.resumes, 0);

    // The next attempt's packets flow as before, counted afresh.
    EXPECT_TRUE(q.Push({PacketNo(5, 50)}));
    EXPECT_EQ(q.queue.QueuedBytes(), 66);
    EXPECT_EQ(q.PopAll(), std::vector<Bytes>{PacketNo(5, 50)});
}

// Finished runs come back as storage for the read path's next runs; once a flow has stopped,
// no more than the spare runs kept stay, and none larger than a run worth keeping.
TEST(TcpReceiveQueue, SpareStorageBeyondTheRunsKeptIsGivenBack) {
    Queue q;
    q.queue.SetMaxQueuedBytes(int64_t(1) << 40);
    constexpr int kRuns = 200;
    for (int i = 0; i < kRuns; ++i) {
        PacketRun run = RunOf({PacketNo(i, i % 10 == 0 ? ReceiveQueue::kSpareRunBytes : 100)});
        q.queue.Push(std::move(run), q.spare);
    }
    EXPECT_EQ(int(q.PopAll().size()), kRuns);
    q.queue.ReturnSpares();
    EXPECT_EQ(q.queue.SpareRuns(), ReceiveQueue::kSpareRuns);

    // The read path gets them back, one a push, each small enough to keep.
    for (int i = 0; i < 3; ++i) {
        q.spare = {};
        q.Push({PacketNo(i, 1)});
        EXPECT_GT(q.spare.bytes.capacity(), 0u);
        EXPECT_LE(q.spare.bytes.capacity(), ReceiveQueue::kSpareRunBytes);
    }
}

// The read path on a thread of its own, as on an I/O thread: it waits while paused and goes on
// when the hook runs; every packet arrives once, in order.
TEST(TcpReceiveQueue, AReadPathOnAnotherThreadIsHeldBackAndDeliversEverything) {
    constexpr int kRuns = 3000, kPerRun = 7;
    std::mutex m;
    std::condition_variable resumed;
    bool paused = false;
    ReceiveQueue queue([&] {
        std::lock_guard lock(m);
        paused = false;
        resumed.notify_one();
    });
    queue.SetMaxQueuedBytes(4096);
    std::atomic<int64_t> most{0};
    std::thread reader([&] {
        PacketRun spare;
        for (int r = 0; r < kRuns; ++r) {
            std::vector<Bytes> packets;
            for (int k = 0; k < kPerRun; ++k) packets.push_back(PacketNo(r * kPerRun + k, size_t(r % 5) * 20));
            std::unique_lock lock(m);
            if (!queue.Push(RunOf(packets), spare)) {
                paused = true;
                resumed.wait(lock, [&] { return !paused; });
            }
        }
    });
    int next = 0;
    bool inOrder = true;
    while (next < kRuns * kPerRun) {
        most = std::max(most.load(), queue.QueuedBytes());
        auto p = queue.Pop();
        if (!p) {
            std::this_thread::yield();
            continue;
        }
        Bytes b = p->ToArray();
        inOrder = inOrder && b == PacketNo(next, size_t(next / kPerRun % 5) * 20);
        ++next;
    }
    reader.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(queue.Pop(), nullptr);
    EXPECT_LE(most.load(), 4096 + int64_t(kPerRun * (16 + 80)));
}

}  // namespace
