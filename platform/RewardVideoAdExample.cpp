/*
 * Loads and shows rewarded videos and tells the caller's callback whether the reward was earned.
 * LoadRewardAd hands the SDK a load listener that sets rewardVideoAdLoadSuccess once a video is
 * cached; ShowRewardAd then uses up that flag, stores the callback and passes an interaction
 * listener whose events arrive at the On methods here. Those record the result in earned_ and
 * answer the callback through Settle or EndShow. Both listeners hold a shared reference to this
 * object, so it must itself be owned by a shared_ptr before a load or a show.
 */
#include "platform/RewardVideoAdExample.h"

#include <utility>

#include "engine/ads/AdSdk.h"
#include "engine/core/Exception.h"
#include "engine/core/SharedFrom.h"
#include "platform/AdToast.h"
#include "platform/RewardAdInteractionListener.h"
#include "platform/RewardVideoAdListener.h"

using engine::LogLevel;
using engine::ads::AdSdk;

namespace {
constexpr const char* kNotReady = "请先加载广告或等广告加载完成";

// With "OnVideoError", 5 and "x" this gives "OnVideoError-- code : 5--message : x".
std::string CodeAndMessage(const char* event, int32_t code, const std::string& message) {
    return std::string(event) + "-- code : " + std::to_string(code) + "--message : " + message;
}

// Throws when no shared_ptr owns the object, since a listener could not then keep it alive for
// later events.
template <class T>
std::shared_ptr<T> Self(T* p) {
    auto self = engine::SharedFrom(p);
    if (!self) throw engine::InvalidOperationException("an ad configuration must be shared to create its listeners");
    return self;
}
}  // namespace

RewardVideoAdExample::RewardVideoAdExample(AdSettings settings)
    : settings_(std::move(settings)), handOff_(engine::MainThreadHandOff::Create()) {}

void RewardVideoAdExample::LoadNormalRewardAdV() {
    engine::log::Info("LoadNormalRewardAdV: load a normal rewarded video, vertical");
    LoadRewardAd(settings_.rewardPlacementId);
}

void RewardVideoAdExample::LoadRewardAd(const std::string& unitID) {
    engine::ads::AdSlot slot;
    slot.placementId = unitID;
    slot.width = 1080;
    slot.height = 1920;
    slot.rewardName = "金币";
    slot.rewardAmount = 3;
    slot.userId = settings_.rewardUserId;
    slot.muted = true;
    AdSdk::Get().LoadRewardVideo(slot, std::make_shared<RewardVideoAdListener>(Self(this)));
}

// Needs both our own cached event and the SDK's present answer; without the flag the SDK is not
// asked.
bool RewardVideoAdExample::HasAD() { return rewardVideoAdLoadSuccess && AdSdk::Get().IsRewardVideoReady(); }

void RewardVideoAdExample::ShowRewardAd(CallBack cb) {
    if (HasAD()) {
        // A video cached while another is on screen replaces it; its caller is answered now.
        ReplaceCallBack(std::move(cb));
        onScreen_ = true;
        // Clears the result of the previous show, which OnAdClose would otherwise report for this
        // one.
        earned_ = false;
        AdSdk::Get().ShowRewardVideo(std::make_shared<RewardAdInteractionListener>(Self(this)));
        // One cached video serves one show: the next needs a new cached event first.
        rewardVideoAdLoadSuccess = false;
        return;
    }
    LogAndToast(LogLevel::Info, kNotReady);
    if (onScreen_) {
        // The newer callback gets the outcome of the video on screen; the one it replaces is
        // answered now, so that no caller waits for ever.
        ReplaceCallBack(std::move(cb));
        return;
    }
    // Nothing is on screen, so no later event would answer this caller.
    if (cb) cb(false);
}

// The new callback is stored before the old one runs, so an old callback that calls ShowRewardAd
// again finds the new one in place.
void RewardVideoAdExample::ReplaceCallBack(CallBack cb) {
    CallBack replaced = std::exchange(callBack, std::move(cb));
    if (replaced) replaced(false);
}

// Empties callBack before calling it: a second Settle in the same show does nothing, and a
// callback that starts another show does not have its new callback wiped afterwards.
void RewardVideoAdExample::Settle(bool earned) {
    if (!callBack) return;
    CallBack cb = std::exchange(callBack, CallBack());
    cb(earned);
}

// The show is marked as over first, so a ShowRewardAd made from inside the callback does not count
// this video as still on screen.
void RewardVideoAdExample::EndShow(bool earned) {
    onScreen_ = false;
    Settle(earned);
}

void RewardVideoAdExample::OnAdShow() {
    LogAndToast(LogLevel::Info, "expressRewardAd show");
    LogShownAd();
    rewardVideoAdLoadSuccess = false;
}

void RewardVideoAdExample::OnViewRenderFail(int32_t code, const std::string& message) {
    LogAndToast(LogLevel::Info, "code : " + std::to_string(code) + "--message = " + message);
    EndShow(false);
}

void RewardVideoAdExample::OnAdVideoBarClick() { LogAndToast(LogLevel::Info, "expressRewardAd bar click"); }

void RewardVideoAdExample::OnAdClose() {
    LogAndToast(LogLevel::Info, "expressRewardAd close");
    rewardVideoAdLoadSuccess = false;
    // After a completed video the callback is already gone and this only ends the show; a callback
    // stored since then still gets true through earned_.
    EndShow(earned_);
}

void RewardVideoAdExample::OnVideoComplete() {
    LogAndToast(LogLevel::Info, "expressRewardAd complete");
    earned_ = true;
    Settle(true);
}

void RewardVideoAdExample::OnVideoError(int32_t code, const std::string& message) {
    LogAndToast(LogLevel::Error, CodeAndMessage("OnVideoError", code, message));
    EndShow(false);
}

void RewardVideoAdExample::OnRewardVerify(bool verified) {
    LogAndToast(LogLevel::Info, std::string("verify:") + (verified ? "True" : "False"));
    // Only noted here and answered at the close; a false verification does not take back an
    // earlier true.
    if (verified) earned_ = true;
}

void RewardVideoAdExample::OnRewardVerify(bool verified, const engine::ads::RewardItem& r) {
    auto flag = [](bool b) { return b ? std::string("True") : std::string("False"); };
    engine::log::Info("OnRewardVerify rewardName:" + r.rewardName + " amount:" + std::to_string(r.amount) +
                      " tradeId:" + r.tradeId + " verify:" + flag(r.verified) + " serverVerify:" + flag(r.serverVerified) +
                      " adNetworkName:" + r.adNetworkName + " reason:" + r.reason + " errorCode:" + std::to_string(r.errorCode) +
                      " errorMsg:" + r.errorMessage + " rewardType:" + std::to_string(r.rewardType) +
                      " rewardProposal:" + std::to_string(r.rewardProposal));
    if (verified) earned_ = true;
}

void RewardVideoAdExample::OnSkippedVideo() { LogAndToast(LogLevel::Info, "expressrewardAd OnSkippedVideo for Android"); }

void RewardVideoAdExample::OnWaterfallRitFillFail(const std::string& info) {
    engine::log::Info("OnWaterfallRitFillFail " + info);
}

void RewardVideoAdExample::OnAdShowFailed(int32_t code, const std::string& message) {
    engine::log::Info(CodeAndMessage("OnAdShowFailed", code, message));
    EndShow(false);
}
