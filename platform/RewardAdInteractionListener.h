#pragma once
// The rewarded-video interaction listener. The SDK calls it on its own thread: each event is
// handed to the main thread before it touches its example.
//
// Threads: any; `example` is set at creation and only its hand-off is used off the main thread.
#include <memory>

#include "engine/ads/AdListeners.h"

class RewardVideoAdExample;

class RewardAdInteractionListener : public engine::ads::RewardInteractionListener {
public:
    explicit RewardAdInteractionListener(std::shared_ptr<RewardVideoAdExample> example) : example(std::move(example)) {}
    void OnAdShow() override;
    void OnViewRenderFail(int32_t code, const std::string& message) override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoError(int32_t code, const std::string& message) override;
    void OnRewardVerify(bool verified) override;
    void OnRewardVerify(bool verified, const engine::ads::RewardItem& info) override;
    void OnSkippedVideo() override;
    void OnWaterfallRitFillFail(const std::string& info) override;
    void OnAdShowFailed(int32_t code, const std::string& message) override;

    const std::shared_ptr<RewardVideoAdExample> example;

private:
    template <class F>
    void HandOff(F event);
};
