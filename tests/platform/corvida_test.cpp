// The publisher SDK facade: log forwarding by type and thread, subscriptions, fixed answers and
// files written below the application data folder.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "kernel/state/KernelState.h"
#include "platform/CorvidaSDK.h"
#include "tests/platform/PlatformWorld.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// One forwarded message as the callback got it. Fields are filled by position, so their order must
// match the braces in the tests; the defaulted comparison covers all three.
struct Forwarded {
    std::string condition, trace;
    int32_t type;
    bool operator==(const Forwarded&) const = default;
};

// Tests the facade directly, without SDKManager. It forwards nothing until a test calls Init, so
// each test decides when and how often it is subscribed.
class Corvida : public qmtest::PlatformWorld {
protected:
    void SetUp() override {
        PlatformWorld::SetUp();
        sdk = std::make_shared<CorvidaSDK>();
        sdk->SetExceptionBack([this](std::string c, std::string t, int32_t type) { got.push_back({c, t, type}); });
    }
    // Callbacks of the tests capture their locals: the facade goes before anything logs again.
    void TearDown() override {
        sdk.reset();
        PlatformWorld::TearDown();
    }
    std::shared_ptr<CorvidaSDK> sdk;
    std::vector<Forwarded> got;
};

}  // namespace

TEST_F(Corvida, ForwardsEachLevelWithItsType) {
    sdk->Init();
    engine::log::Error("e", "at e");
    engine::log::Warning("w");
    engine::log::Info("i");
    engine::log::Exception(engine::IOException("disk"));
    // Stops the test on a wrong count, since the lines below index into the list. Messages are
    // expected in the order they were logged, and an exception's message arrives as the condition.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], (Forwarded{"e", "at e", CorvidaSDK::kLogError}));
    EXPECT_EQ(got[1].type, CorvidaSDK::kLogWarning);
    EXPECT_EQ(got[2].type, CorvidaSDK::kLogInformation);
    EXPECT_EQ(got[3].condition, "disk");
    EXPECT_EQ(got[3].type, CorvidaSDK::kLogException);
}

// Each Init adds a subscription and each Clear removes one. The running total shows it: two
// subscriptions deliver "twice" two times (2), one delivers "once" (3), and none leaves it at 3.
TEST_F(Corvida, SubscriptionsAreCounted) {
    // Must not push the count below zero, or the two Inits that follow would yield fewer than two
    // deliveries.
    sdk->Clear();  // without Init: nothing
    sdk->Init();
    sdk->Init();
    engine::log::Info("twice");
    EXPECT_EQ(got.size(), 2u);
    sdk->Clear();
    engine::log::Info("once");
    EXPECT_EQ(got.size(), 3u);
    sdk->Clear();
    engine::log::Info("never");
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(Corvida, ANoneCallbackStopsForwardingAndADestroyedFacadeUnsubscribes) {
    sdk->Init();
    // The facade is still subscribed here; with no callback set, the message is simply dropped
    // rather than calling an empty function.
    sdk->SetExceptionBack(nullptr);
    engine::log::Info("dropped");
    EXPECT_TRUE(got.empty());
    sdk.reset();
    engine::log::Info("no facade");  // would reach a freed object if still subscribed
}

TEST_F(Corvida, OnlyTheSubscribingThreadsMessagesAreForwarded) {
    sdk->Init();
    // Joining before the next log fixes the order: a forwarded worker message would be first in
    // the list and raise its size to 2.
    std::thread([] { engine::log::Info("from a worker"); }).join();
    engine::log::Info("from main");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].condition, "from main");
}

// Forwarding is suspended while the callback runs. Otherwise each echo would be forwarded and
// logged again, without end. The capture is a separate hook and still sees the echo.
TEST_F(Corvida, WhatTheCallbackLogsIsNotForwardedIntoItButOtherHooksGetIt) {
    engine::LogCapture capture;
    int depth = 0;
    sdk->SetExceptionBack([&](std::string c, std::string, int32_t) {
        got.push_back({c, "", 0});
        ++depth;
        engine::log::Info("echo of " + c);
        --depth;
    });
    sdk->Init();
    engine::log::Info("one");
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(capture.Contains("echo of one"));
    EXPECT_EQ(depth, 0);
    engine::log::Info("two");
    EXPECT_EQ(got.size(), 2u) << "forwarding resumes after the callback returns";
}

// The exception is caught on the way out and logged, so the code that logged "x" does not see it.
// That log entry must not go back to the callback, which would fail again; the count of 1 checks
// this.
TEST_F(Corvida, AFailingCallbackIsLoggedAndNotCalledForItsOwnFailure) {
    engine::LogCapture capture;
    int calls = 0;
    sdk->SetExceptionBack([&](std::string, std::string, int32_t) {
        ++calls;
        throw engine::InvalidOperationException("callback failed");
    });
    sdk->Init();
    EXPECT_NO_THROW(engine::log::Info("x"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.Contains("callback failed"));
}

// The callback blocks until another thread has logged, which works only if the log holds no lock
// that the worker needs while hooks run.
TEST_F(Corvida, AWorkerLoggingWhileTheCallbackWaitsForItDoesNotHang) {
    std::atomic<bool> workerLogged{false};
    bool finished = false, waited = false;
    sdk->SetExceptionBack([&](std::string, std::string, int32_t) {
        // Only the first call gets past this; later calls return at once, so no second worker is
        // started.
        if (std::exchange(waited, true)) return;
        std::thread worker([&] {
            engine::log::Info("worker line");
            workerLogged = true;
        });
        // std::thread has no join with a timeout, so a helper thread joins and its future is
        // waited on for up to five seconds. The worker is joined before its object goes out of
        // scope, which would otherwise end the program.
        auto joined = std::async(std::launch::async, [&] { worker.join(); });
        finished = joined.wait_for(5s) == std::future_status::ready;
        if (!finished) joined.wait();  // a log that holds its lock around hooks deadlocks here
    });
    sdk->Init();
    engine::log::Info("wait");
    EXPECT_TRUE(finished);
    EXPECT_TRUE(workerLogged);
}

TEST_F(Corvida, FixedAnswersAndTheResourceVersion) {
    EXPECT_EQ(sdk->GetCountry(), "CN");
    EXPECT_EQ(sdk->GetAdjustBack(), "");
    // An empty online version keeps its label but has no number after it, so the first expected
    // text runs straight on to the package version.
    KernelState::onlineBuildVersion = "";
    KernelState::streamingBuildVersion = "1.0.0.3";
    KernelState::persistentBuildVersion = "1.0.0.5";
    EXPECT_EQ(sdk->GetResVersion(), "线上包体1.0.0.3包外1.0.0.5");
    KernelState::onlineBuildVersion = "1.0.0.7";
    EXPECT_EQ(sdk->GetResVersion(), "线上1.0.0.7包体1.0.0.3包外1.0.0.5");
    // These are statics that outlive the test, so they are emptied again. The loop below likewise
    // ends on false and leaves debug off.
    KernelState::onlineBuildVersion = KernelState::streamingBuildVersion = KernelState::persistentBuildVersion = "";
    for (bool debug : {true, false}) {
        KernelState::isDebugEnvironment = debug;
        EXPECT_EQ(sdk->IsDebug(), debug);
    }
}

TEST_F(Corvida, ShowDebugBtnCallsTheSdkCallbackWithOne) {
    sdk->ShowDebugBtn();  // none set: nothing
    std::vector<std::pair<int32_t, std::string>> events;
    sdk->SetCorvidaSdkDelegate([&](int32_t code, std::string text) { events.emplace_back(code, text); });
    sdk->ShowDebugBtn();
    // Exactly one event: the call made before the delegate was set is not stored and delivered
    // later.
    EXPECT_EQ(events, (std::vector<std::pair<int32_t, std::string>>{{1, ""}}));
}

// The target is the data folder, path, name and ".txt" joined as plain text, and what counts is
// where the result leads. A name may contain a slash or dots as long as the file ends up below the
// data folder.
TEST_F(Corvida, WriteFileConcatenatesButStaysInsideTheDataFolder) {
    // The process id keeps test processes running side by side out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("qm-corvida-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path data = root / "app";
    fs::create_directories(data / "logs");
    fs::create_directories(data / "a");
    engine::App().dataPath = data.string();
    struct Row {
        const char* path;
        const char* name;
        const char* written;  // below the data folder; null: refused
    };
    // With data folder root/app, "/" and "a/../../x" lead to root/x.txt, and an empty path with
    // "x" gives root/appx.txt. Both lie outside the folder and are refused. The last shows that
    // comparing the bare text prefix is not enough, as root/appx.txt does begin with root/app.
    const Row rows[] = {
        {"/logs/", "day1", "logs/day1.txt"},
        {"/logs", "day2", "logsday2.txt"},  // no trailing separator: the folder fuses with the name
        {"/", "a/b", "a/b.txt"},
        {"/", "../x", nullptr},
        {"/", "a/../../x", nullptr},
        {"/../", "x", nullptr},
        {"", "x", nullptr},  // fuses with the data folder's own name, beside it
    };
    for (const Row& r : rows) {
        if (r.written) {
            sdk->WriteFile(r.path, r.name, "日志 text");
            auto bytes = engine::files::ReadBytes((data / r.written).string());
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "日志 text") << r.path << r.name << ": no byte-order mark";
        } else {
            EXPECT_THROW(sdk->WriteFile(r.path, r.name, "x"), engine::IOException) << r.path << r.name;
        }
    }
    // These are the places the refused rows would have written to, so the refusal must come before
    // the file is created and not after.
    EXPECT_FALSE(fs::exists(root / "x.txt"));
    EXPECT_FALSE(fs::exists(root / "appx.txt"));
    // This target lies inside the data folder, so it is the write that fails: missing folders are
    // not created on the way.
    EXPECT_THROW(sdk->WriteFile("/missing/", "f", "x"), engine::IOException) << "a missing folder fails the write";
    fs::remove_all(root);
}
