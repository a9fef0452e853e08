#pragma once
// The banner's interaction listener; its events change nothing and do not reach the scripts.
#include <memory>

#include "engine/ads/AdListeners.h"

class BannerAdExample;

class BannerAdInteractionCallback : public engine::ads::BannerInteractionListener {
public:
    explicit BannerAdInteractionCallback(std::shared_ptr<BannerAdExample> example) : example(std::move(example)) {}
    void OnAdClicked() override;
    void OnAdShow() override;
    void OnAdDismiss() override;

    const std::shared_ptr<BannerAdExample> example;
};
