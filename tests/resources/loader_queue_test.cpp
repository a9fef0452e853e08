/*
 * Checks how a queue starts its loaders in batches, adds up their figures and ends its run. The
 * loaders are ended by hand, so each test decides in which order completions, failures and
 * progress reports reach the queue, and no network or waiting is involved. A queue starts up to
 * maxConnection loaders, waits until the whole batch has ended and then starts the next; it
 * completes when nothing is left. Further tests cover its lifetime: dropping, disposing and
 * refilling it.
 */
#include <gtest/gtest.h>

#include "resources/GLoaderQueue.h"
#include "tests/resources/LoaderTestKit.h"

namespace {

// A loader the test ends by hand: Complete or Fail, with the bytes it claims.
class HandLoader : public GBaseLoader {
public:
    explicit HandLoader(uint64_t bytes = 0) : bytes_(bytes) {}
    // The base Load runs first and puts the loader into its loading state. The counter then shows
    // whether the queue started it, and that it did so once.
    void Load() override {
        GBaseLoader::Load();
        ++starts;
    }
    // The tick methods are empty, so passing frames cannot end the loader.
    void OnTick() override {}
    void OnLateTick() override {}
    uint64_t GetLoadedBytes() const override { return bytes_; }
    float GetProgress() const override { return progress; }
    // The argument of Finish says whether the load failed; Fail passes true.
    void Complete() { Finish(false); }
    void Fail() { Finish(true); }
    // Stores the value before the event is raised, because the queue reads GetProgress while
    // handling it.
    void Report(float p) {
        progress = p;
        InvokeLoadProgress();
    }
    int starts = 0;
    float progress = 0;

private:
    uint64_t bytes_;
};

class Queue : public loadertest::World {
protected:
    // Each loader claims the same number of bytes, so the expected total is a simple multiple.
    std::vector<std::shared_ptr<HandLoader>> Make(size_t n, uint64_t bytes = 100) {
        std::vector<std::shared_ptr<HandLoader>> out;
        for (size_t i = 0; i < n; ++i) out.push_back(std::make_shared<HandLoader>(bytes));
        return out;
    }
    // Counts loaders rather than starts: one that was started twice still counts once.
    static size_t Started(const std::vector<std::shared_ptr<HandLoader>>& ls) {
        return static_cast<size_t>(std::count_if(ls.begin(), ls.end(), [](auto& l) { return l->starts > 0; }));
    }
};

// With 15 loaders the batches are 6, 6 and 3. Five completions start nothing; the sixth loader
// ends the batch even though it fails. A failure counts as ended but not as loaded, so the run
// finishes with 14 loaded, a progress of 14/15 and 14 * 100 = 1400 bytes.
TEST_F(Queue, FifteenLoadersRunInBatchesOfSixSixAndThreeWithOneFailure) {
    auto loaders = Make(15);
    auto q = std::make_shared<GLoaderQueue>();
    int errors = 0, completes = 0;
    q->OnLoadError = [&](std::shared_ptr<GLoaderQueue> who) {
        EXPECT_EQ(who, q);
        ++errors;
    };
    q->OnLoadComplete = [&](std::shared_ptr<GLoaderQueue>) { ++completes; };
    for (auto& l : loaders) q->AddLoader(l);
    EXPECT_EQ(q->GetTotalLoadCount(), 15);
    EXPECT_EQ(Started(loaders), 0u) << "AddLoader starts nothing";
    q->Load();
    EXPECT_EQ(Started(loaders), 6u);
    for (int i = 0; i < 5; ++i) loaders[i]->Complete();
    EXPECT_EQ(Started(loaders), 6u) << "a batch waits for its slowest loader";
    loaders[5]->Fail();
    EXPECT_EQ(Started(loaders), 12u);
    EXPECT_EQ(errors, 1);
    for (int i = 6; i < 12; ++i) loaders[i]->Complete();
    EXPECT_EQ(Started(loaders), 15u);
    EXPECT_EQ(completes, 0);
    for (int i = 12; i < 15; ++i) loaders[i]->Complete();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(q->GetCurrentLoadedCount(), 14);
    EXPECT_FLOAT_EQ(q->GetProgress(), 14.0f / 15.0f);
    EXPECT_FLOAT_EQ(q->GetProgressByteSize(), 1400.0f);
    EXPECT_EQ(q->GetLoadRate(), 0.0f);
    // No loader was started again when its batch gave way to the next.
    for (auto& l : loaders) EXPECT_EQ(l->starts, 1);
}

// Progress is the number of finished loaders plus the share of the running ones, divided by the
// total: half of one in three gives 0.5/3, one finished gives 1/3. All three loaders run in one
// batch, so their 1000 bytes each add up to 3000.
TEST_F(Queue, FiguresFollowTheRunningLoadersAndAFailureChangesNone) {
    auto loaders = Make(3, 1000);
    auto q = std::make_shared<GLoaderQueue>();
    int progressCalls = 0;
    q->OnLoadProgress = [&](std::shared_ptr<GLoaderQueue>) { ++progressCalls; };
    for (auto& l : loaders) q->AddLoader(l);
    q->Load();
    loaders[0]->Report(0.5f);
    EXPECT_FLOAT_EQ(q->GetProgress(), 0.5f / 3);
    EXPECT_FLOAT_EQ(q->GetProgressByteSize(), 3000.0f);
    loaders[0]->Complete();
    EXPECT_FLOAT_EQ(q->GetProgress(), 1.0f / 3);
    // Both values are taken just before the failure, which must neither move the progress nor
    // raise a progress event. The run therefore ends at 2/3 and not at 1.
    float before = q->GetProgress();
    int callsBefore = progressCalls;
    loaders[1]->Fail();
    EXPECT_EQ(q->GetProgress(), before);
    EXPECT_EQ(progressCalls, callsBefore);
    loaders[2]->Complete();
    EXPECT_FLOAT_EQ(q->GetProgress(), 2.0f / 3);
}

// AddLoader appends the queue's own handler behind those already on the loader. A handler set
// earlier therefore still sees the count from before its own loader was added: 0 for the first
// one.
TEST_F(Queue, HandlersSetBeforeTheQueueRunFirst) {
    auto loaders = Make(2);
    auto q = std::make_shared<GLoaderQueue>();
    std::vector<int> seen;
    loaders[0]->OnLoadComplete = [&](std::shared_ptr<GBaseLoader>) { seen.push_back(q->GetCurrentLoadedCount()); };
    for (auto& l : loaders) q->AddLoader(l);
    q->Load();
    loaders[0]->Complete();
    EXPECT_EQ(seen, (std::vector<int>{0}));
    EXPECT_EQ(q->GetCurrentLoadedCount(), 1);
    loaders[1]->Complete();
    EXPECT_EQ(q->GetCurrentLoadedCount(), 2);
}

// Scripts drop queues all the time: a queue must go once its run is over, whoever still holds
// its loaders, and a running one must still finish.
TEST_F(Queue, ADroppedQueueFinishesItsRunAndIsReleasedAfterIt) {
    struct Row {
        const char* name;
        bool load;
        int completeBeforeDrop;  // loaders completed while the test still holds the queue
        bool disposeBeforeDrop;
        bool completedAfterwards;
    };
    // The rows cover the states in which the last outside reference can go away: before a run,
    // after it, after Dispose and in the middle of it. Only the last has to keep the queue alive,
    // until its second loader has completed.
    const Row rows[] = {
        {"never run", false, 0, false, false},
        {"finished while held", true, 2, false, true},
        {"disposed while running", true, 0, true, false},
        {"dropped while running", true, 1, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Loaders that do not dispose themselves keep their handler lists, as a cache would.
        auto loaders = Make(2);
        // With their handler lists kept, the loaders could hold on to the queue through its own
        // handlers; that is what the final check rules out.
        for (auto& l : loaders) l->SetAutoDispose(false);
        auto q = std::make_shared<GLoaderQueue>();
        bool completed = false;
        q->OnLoadComplete = [&](std::shared_ptr<GLoaderQueue>) { completed = true; };
        for (auto& l : loaders) q->AddLoader(l);
        if (r.load) q->Load();
        for (int i = 0; i < r.completeBeforeDrop; ++i) loaders[size_t(i)]->Complete();
        if (r.disposeBeforeDrop) q->Dispose();
        // The weak pointer watches the queue without keeping it alive once q is reset.
        std::weak_ptr<GLoaderQueue> dropped = q;
        q.reset();
        // Ends the loaders that are still running, after the test has given up the queue. In the
        // last row this is loader 1, whose completion must still reach the queue's handler.
        for (int i = r.completeBeforeDrop; r.load && i < 2; ++i) loaders[size_t(i)]->Complete();
        EXPECT_EQ(completed, r.completedAfterwards);
        EXPECT_TRUE(dropped.expired());
    }
}

// An empty queue does not report completion from Load, so a caller with nothing to load must not
// wait for it. With a limit of 0 the loaders simply stay waiting, and a later Load with a higher
// limit picks them up.
TEST_F(Queue, NothingWaitingOrNoConnectionsStartsNothing) {
    auto q = std::make_shared<GLoaderQueue>();
    bool completed = false;
    q->OnLoadComplete = [&](std::shared_ptr<GLoaderQueue>) { completed = true; };
    q->Load();
    EXPECT_FALSE(completed);
    auto loaders = Make(2);
    q->maxConnection = 0;
    for (auto& l : loaders) q->AddLoader(l);
    q->Load();
    EXPECT_EQ(Started(loaders), 0u);
    q->maxConnection = 1;
    q->Load();
    EXPECT_EQ(Started(loaders), 1u);
    // Raising the limit does not start the waiting loader at once; it begins when the running
    // batch of one has ended.
    q->maxConnection = 6;  // applies from the next batch
    loaders[0]->Complete();
    loaders[1]->Complete();
    EXPECT_TRUE(completed);
}

// The loaders go on after the queue's Dispose, but their reports no longer reach its handlers. A
// disposed queue refuses new loaders with an exception, and a null loader is refused even by a
// fresh queue.
TEST_F(Queue, AfterDisposeReportsAreIgnoredAndAddLoaderFails) {
    auto loaders = Make(2);
    auto q = std::make_shared<GLoaderQueue>();
    int calls = 0;
    q->OnLoadComplete = [&](std::shared_ptr<GLoaderQueue>) { ++calls; };
    q->OnLoadProgress = [&](std::shared_ptr<GLoaderQueue>) { ++calls; };
    for (auto& l : loaders) q->AddLoader(l);
    q->Load();
    q->Dispose();
    loaders[0]->Complete();
    loaders[1]->Complete();
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(q->AddLoader(std::make_shared<HandLoader>()), engine::Exception);
    EXPECT_THROW(std::make_shared<GLoaderQueue>()->AddLoader(nullptr), engine::ArgumentNullException);
}

// The completion handler refills the queue, so the queue must notice the new work before it
// disposes itself. AddLoaderAndLoad starts the first new loader right away as a batch of its own,
// and the second has to wait for it. The loaded count runs on across both runs: 1 + 2 = 3.
TEST_F(Queue, LoadersStartedFromTheCompletionAreKept) {
    auto first = Make(1);
    auto later = Make(2);
    auto q = std::make_shared<GLoaderQueue>();
    int completes = 0;
    q->OnLoadComplete = [&](std::shared_ptr<GLoaderQueue> self) {
        if (++completes == 1)
            for (auto& l : later) self->AddLoaderAndLoad(l);
    };
    q->AddLoader(first[0]);
    q->Load();
    first[0]->Complete();
    EXPECT_EQ(Started(later), 1u) << "the second loader waits for the next batch";
    later[0]->Complete();
    EXPECT_EQ(Started(later), 2u);
    later[1]->Complete();
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(q->GetCurrentLoadedCount(), 3);
    EXPECT_THROW(q->AddLoader(std::make_shared<HandLoader>()), engine::Exception) << "auto-disposed after the second run";
}

TEST_F(Queue, SynchronousLoaderCompletingInsideItsLoadCountsLikeAnyOther) {
    // Ends inside its own Load, so the queue hears of the completion while it is still starting
    // the batch.
    class InstantLoader : public HandLoader {
    public:
        void Load() override {
            HandLoader::Load();
            Complete();
        }
    };
    auto q = std::make_shared<GLoaderQueue>();
    std::vector<std::shared_ptr<InstantLoader>> ls;
    // Eight loaders are more than one batch of six, so the change to the next batch also happens
    // inside the single Load call. Completion must still be reported once, after the eighth, and
    // not each time no loader happens to be running.
    for (int i = 0; i < 8; ++i) ls.push_back(std::make_shared<InstantLoader>());
    int completes = 0;
    q->OnLoadComplete = [&](std::shared_ptr<GLoaderQueue>) { ++completes; };
    for (auto& l : ls) q->AddLoader(l);
    q->Load();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(q->GetCurrentLoadedCount(), 8);
}

}  // namespace
