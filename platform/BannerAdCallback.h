#pragma once
// The banner's load listener; its events change nothing and do not reach the scripts.
#include <memory>

#include "engine/ads/AdListeners.h"

class BannerAdExample;

class BannerAdCallback : public engine::ads::BannerLoadListener {
public:
    explicit BannerAdCallback(std::shared_ptr<BannerAdExample> example) : example(std::move(example)) {}
    void OnError(int32_t code, const std::string& message) override;
    void OnBannerAdLoad(const std::shared_ptr<engine::ads::LoadedAd>& ad) override;
    void OnWaterfallRitFillFail(const std::string& info) override;

    const std::shared_ptr<BannerAdExample> example;
};
