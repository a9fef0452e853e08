#pragma once
// The rewarded-video configuration and its handling of the SDK's events. A show is on screen
// from the accepted ShowRewardAd until its close, render failure, playback error or failed
// show; the script's callback is settled once per show: true once the video completed, or at
// the close when the reward was verified; false at a failure, at a close without either, and
// for a callback replaced while waiting.
//
// Threads: main thread only. Interaction events come in on the SDK's thread and reach this
// object only through its hand-off (RewardAdInteractionListener).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/AdInfo.h"
#include "engine/core/Object.h"
#include "engine/script/Delegate.h"
#include "platform/AdSettings.h"
#include "engine/scene/MainThreadHandOff.h"

class RewardVideoAdExample : public engine::Object {
public:
    using CallBack = engine::Delegate<void(bool)>;

    explicit RewardVideoAdExample(AdSettings settings = {});

    void LoadNormalRewardAdV();
    void LoadRewardAd(const std::string& unitID);
    bool HasAD();
    void ShowRewardAd(CallBack callBack = {});

    CallBack callBack;
    bool rewardVideoAdLoadSuccess = false;

    // The interaction events, on the main thread.
    void OnAdShow();
    void OnViewRenderFail(int32_t code, const std::string& message);
    void OnAdVideoBarClick();
    void OnAdClose();
    void OnVideoComplete();
    void OnVideoError(int32_t code, const std::string& message);
    void OnRewardVerify(bool verified);
    void OnRewardVerify(bool verified, const engine::ads::RewardItem& info);
    void OnSkippedVideo();
    void OnWaterfallRitFillFail(const std::string& info);
    void OnAdShowFailed(int32_t code, const std::string& message);

    engine::MainThreadHandOff& HandOff() { return *handOff_; }
    bool OnScreen() const { return onScreen_; }

private:
    void ReplaceCallBack(CallBack cb);
    void Settle(bool earned);
    void EndShow(bool earned);

    AdSettings settings_;
    std::shared_ptr<engine::MainThreadHandOff> handOff_;
    bool onScreen_ = false;
    bool earned_ = false;  // the video on screen completed or its reward was verified
};
