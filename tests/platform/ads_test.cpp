// The advertising bridge over the in-process ad SDK: loads, readiness, the show's outcome table,
// callbacks that are never lost, banners, and the hand-off of the SDK thread's events.
#include <gtest/gtest.h>

#include <thread>

#include "engine/ads/AdSdk.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/Player.h"
#include "platform/SDKManager.h"
#include "tests/platform/PlatformWorld.h"

using engine::ads::AdBehaviour;
using engine::ads::AdSdk;
using engine::ads::ShowOutcome;

namespace {

// Asks the player to load an ad first or wait for loading to finish. The tests expect the same
// text as a toast and in the log.
constexpr const char* kNotReady = "请先加载广告或等广告加载完成";

// Collects toasts and callback answers while each test drives the SDK through Frame. Events raised
// on the SDK's thread reach the facade when the player steps, so a test controls exactly when they
// are seen.
class Ads : public qmtest::PlatformWorld {
protected:
    void SetUp() override {
        // The base resets the world, ad SDK included, so it has to run before the observer is set
        // or the observer would be lost.
        PlatformWorld::SetUp();
        AdSdk::Get().SetToastObserver([this](const std::string& t) { toasts.push_back(t); });
    }
    // The facades made and the first video cached.
    std::shared_ptr<GroMoreSDK> Ready(AdBehaviour b = {}) {
        // The behaviour has to be in place before Init, because Init itself starts the first
        // rewarded load.
        AdSdk::Get().SetBehaviour(b);
        SDKManager::Init(nullptr);
        auto ads = SDKManager::GetADManager();
        // Loading takes two frames: the first delivers the loaded event, the second the cached
        // event that makes HasRewardAD true. With no fill the error arrives here instead, and the
        // facade is returned without a video.
        Frame();
        Frame();
        return ads;
    }
    // A callback that records each call with the thread it ran on.
    RewardVideoAdExample::CallBack Recorder(std::vector<bool>& into) {
        // The list is held by reference, so it must outlive the pending callback. Tests therefore
        // step frames until the answer is in before their local list goes away.
        return [&into, this](bool earned) {
            into.push_back(earned);
            if (std::this_thread::get_id() != mainThread) offMain = true;
        };
    }
    std::vector<std::string> toasts;
    // Taken while the fixture is constructed, on the thread that also runs the test body, which
    // makes it the reference for offMain.
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMain = false;
};

}  // namespace

TEST_F(Ads, ARewardedVideoIsReadyOnlyOnceCached) {
    SDKManager::Init(nullptr);
    auto ads = SDKManager::GetADManager();
    // The request is already recorded before any frame has run: Init alone asks for the video.
    EXPECT_EQ(AdSdk::Get().Requests(), (std::vector<std::string>{"load reward 102938475"}));
    EXPECT_FALSE(ads->HasRewardAD());
    Frame();
    EXPECT_EQ(toasts, (std::vector<std::string>{"OnRewardVideoAdLoad"}));
    // Loaded and cached are separate events one frame apart; only the cached one may set the flag,
    // or a show could start on a video that is not there yet.
    EXPECT_FALSE(ads->HasRewardAD()) << "loaded but not cached";
    Frame();
    EXPECT_EQ(toasts.back(), "OnRewardVideoCached");
    EXPECT_TRUE(ads->HasRewardAD());
}

TEST_F(Ads, ANoFillIsLoggedAndToastedAndNothingRetries) {
    AdBehaviour b;
    b.fill = false;
    b.noFillCode = 20001;
    b.noFillMessage = "no ad";
    engine::LogCapture log;
    auto ads = Ready(b);
    EXPECT_FALSE(ads->HasRewardAD());
    EXPECT_EQ(toasts, (std::vector<std::string>{"OnRewardVideoAdLoadError-- code : 20001--message : no ad"}));
    EXPECT_TRUE(log.Contains("OnRewardVideoAdLoadError-- code : 20001--message : no ad"));
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    // Ready has stepped two frames by now, and the one request is still the load from Init. A
    // retry on error would have added a second.
    EXPECT_EQ(AdSdk::Get().Requests().size(), 1u);
}

// The callback gets true if the video completed or the reward was verified, and false otherwise.
// So a completed video with verification false still earns, and so does a skipped one with
// verification true. A show that fails outright raises no toast, yet its callback is still
// answered.
TEST_F(Ads, TheShowsOutcomeTable) {
    struct Row {
        ShowOutcome show;
        bool verified;
        std::vector<bool> callbacks;
        std::vector<std::string> toasts;
    };
    const std::string show = "expressRewardAd show", close = "expressRewardAd close";
    const std::string complete = "expressRewardAd complete", skip = "expressrewardAd OnSkippedVideo for Android";
    // Columns are the outcome, the verification result, the expected callback answers and the
    // expected toasts in order. A skip without verification has no verify toast, while a completed
    // video reports verify:False.
    const Row rows[] = {
        {ShowOutcome::CompleteThenClose, true, {true}, {show, complete, "verify:True", close}},
        {ShowOutcome::CompleteThenClose, false, {true}, {show, complete, "verify:False", close}},
        {ShowOutcome::Skip, true, {true}, {show, skip, "verify:True", close}},
        {ShowOutcome::Skip, false, {false}, {show, skip, close}},
        {ShowOutcome::CloseEarly, false, {false}, {show, close}},
        {ShowOutcome::RenderFail, false, {false}, {"code : 40029--message = ad failed"}},
        {ShowOutcome::VideoError, false, {false}, {show, "OnVideoError-- code : 40029--message : ad failed"}},
        {ShowOutcome::ShowFailed, false, {false}, {}},
    };
    for (const Row& r : rows) {
        qmtest::FreshPlatformWorld();
        // The fresh world has dropped the observer set in SetUp, so each row installs it again
        // before loading.
        AdSdk::Get().SetToastObserver([this](const std::string& t) { toasts.push_back(t); });
        AdBehaviour b;
        b.show = r.show;
        b.rewardVerified = r.verified;
        auto ads = Ready(b);
        ASSERT_TRUE(ads->HasRewardAD());
        // Drops the load and cached toasts from Ready, leaving only what the show raises for the
        // comparison below.
        toasts.clear();
        std::vector<bool> got;
        ads->ShowAD(Recorder(got));
        EXPECT_FALSE(ads->HasRewardAD()) << "the flag is cleared by the show";
        Frame();
        Frame();
        // The whole list is compared, so a callback answered twice, say once on completion and
        // again on close, fails the row just as a missing answer does.
        EXPECT_EQ(got, r.callbacks) << int(r.show) << " verified " << r.verified;
        EXPECT_EQ(toasts, r.toasts) << int(r.show) << " verified " << r.verified;
        EXPECT_FALSE(ads->_rewardVideoAD->OnScreen());
        EXPECT_FALSE(ads->HasRewardAD());
    }
    EXPECT_FALSE(offMain) << "every callback runs on the main thread";
}

// No frame runs between Init and ShowAD, so the load is still pending and nothing is on screen.
// With no video whose outcome could be awaited, the callback is answered inside ShowAD itself.
TEST_F(Ads, NoVideoReadyAndNoneOnScreenAnswersFalseAtOnce) {
    engine::LogCapture log;
    SDKManager::Init(nullptr);
    auto ads = SDKManager::GetADManager();
    std::vector<bool> got;
    ads->ShowAD(Recorder(got));
    EXPECT_EQ(got, (std::vector<bool>{false}));
    EXPECT_EQ(toasts, (std::vector<std::string>{kNotReady}));
    EXPECT_TRUE(log.Contains(kNotReady));
    Frame();
    Frame();
    EXPECT_EQ(got.size(), 1u) << "answered once, not again later";
    // The single request is the one made by Init; asking for a show with nothing ready adds none.
    EXPECT_EQ(AdSdk::Get().Requests().size(), 1u) << "no load is started";
    ads->ShowAD(nullptr);  // no callback at all is fine
}

// The first show has already cleared the ready flag, so the second call takes the not-ready path
// and raises its toast. Because a video is on screen, its callback is kept for that video instead
// of being answered at once, and the displaced callback gets false immediately.
TEST_F(Ads, ACallbackGivenDuringAShowReplacesThePendingOneAndGetsTheOutcome) {
    auto ads = Ready();
    std::vector<bool> first, second;
    ads->ShowAD(Recorder(first));
    ads->ShowAD(Recorder(second));
    EXPECT_EQ(first, (std::vector<bool>{false})) << "the replaced callback is answered";
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(toasts.back(), kNotReady);
    Frame();
    EXPECT_EQ(first, (std::vector<bool>{false}));
    EXPECT_EQ(second, (std::vector<bool>{true})) << "the newer one gets the video's outcome, once";
}

TEST_F(Ads, CallbacksRunOnTheMainThreadAtMostOneFrameAfterTheEvent) {
    auto ads = Ready();
    std::vector<bool> got;
    ads->ShowAD(Recorder(got));
    // Frames step while the SDK's thread raises the events.
    for (int i = 0; i < 200 && got.empty(); ++i) engine::Player::Get().Step(0.016f);
    // The loop does not wait for the SDK's thread and may use up its 200 steps before any event is
    // raised. Waiting for idle and stepping once more settles it: whatever was raised must be
    // delivered by that one frame, and a second answer would show up too.
    AdSdk::Get().WaitIdle();
    engine::Player::Get().Step(0.016f);
    EXPECT_EQ(got, (std::vector<bool>{true}));
    EXPECT_FALSE(offMain);
}

// Banner loads are not merged: two calls give two full runs of events. For the Show row that means
// OnBannerAdLoad, BannerAd OnAdShow, then the same pair again.
TEST_F(Ads, ShowBannerTwiceMakesTwoLoads) {
    struct Row {
        engine::ads::BannerOutcome outcome;
        std::vector<std::string> toasts;
    };
    const Row rows[] = {
        {engine::ads::BannerOutcome::Show, {"OnBannerAdLoad", "BannerAd OnAdShow"}},
        {engine::ads::BannerOutcome::ClickThenDismiss,
         {"OnBannerAdLoad", "BannerAd OnAdShow", "BannerAd OnAdClicked", "BannerAd OnAdDismiss"}},
        {engine::ads::BannerOutcome::Error, {"OnError-- code : 20001--message : no fill"}},
    };
    for (const Row& r : rows) {
        // The facade is made directly, without SDKManager::Init, so no rewarded load mixes its
        // toasts into the banner's.
        auto ads = std::make_shared<GroMoreSDK>();
        AdBehaviour b;
        b.banner = r.outcome;
        AdSdk::Get().SetBehaviour(b);
        toasts.clear();
        ads->ShowBanner();
        ads->ShowBanner();
        Frame();
        std::vector<std::string> twice = r.toasts;
        twice.insert(twice.end(), r.toasts.begin(), r.toasts.end());
        EXPECT_EQ(toasts, twice) << int(r.outcome);
    }
    // The world is not reset between rows, so requests add up: three rows with two calls each make
    // 6.
    const auto& requests = AdSdk::Get().Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "load banner 102938476"), 6);
}

// Before Init the getters return null, while OnQuit needs the facades and throws without them.
// Callers may probe with a getter but must not quit before Init.
TEST_F(Ads, TheManagerBeforeAndAfterInit) {
    EXPECT_EQ(SDKManager::GetADManager(), nullptr);
    EXPECT_EQ(SDKManager::GetAnalysis(), nullptr);
    EXPECT_EQ(SDKManager::GetCorvidaSDK(), nullptr);
    EXPECT_THROW(SDKManager::OnQuit(), engine::NullReferenceException);
    SDKManager::Init(nullptr);
    EXPECT_NE(SDKManager::GetAnalysis(), nullptr);
    EXPECT_NO_THROW(SDKManager::OnQuit());
}

TEST_F(Ads, ASecondInitReplacesTheFacadesAndTheOldPublisherFacadeStopsForwarding) {
    SDKManager::Init(nullptr);
    // This pointer keeps the old facade alive past the second Init. A zero count for it therefore
    // shows that being replaced ended its forwarding, not that it was destroyed.
    auto first = SDKManager::GetCorvidaSDK();
    int firstCalls = 0, secondCalls = 0;
    first->SetExceptionBack([&](std::string, std::string, int32_t) { ++firstCalls; });
    SDKManager::Init(nullptr);
    auto second = SDKManager::GetCorvidaSDK();
    ASSERT_NE(first, second);
    second->SetExceptionBack([&](std::string, std::string, int32_t) { ++secondCalls; });
    engine::log::Info("after the second Init");
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(AdSdk::Get().Requests().size(), 2u) << "a second rewarded load starts";
    engine::Player::Get().Reset();  // the callbacks capture this test's locals
}
