#pragma once
// The rewarded-video load listener; the SDK runs its events on the main thread.
#include <memory>

#include "engine/ads/AdListeners.h"

class RewardVideoAdExample;

class RewardVideoAdListener : public engine::ads::RewardVideoLoadListener {
public:
    explicit RewardVideoAdListener(std::shared_ptr<RewardVideoAdExample> example) : example(std::move(example)) {}
    void OnError(int32_t code, const std::string& message) override;
    void OnRewardVideoAdLoad(const std::shared_ptr<engine::ads::LoadedAd>& ad) override;
    void OnRewardVideoAdCached() override;

    const std::shared_ptr<RewardVideoAdExample> example;
};
