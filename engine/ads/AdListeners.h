#pragma once
// The listener interfaces through which the advertising SDK reports its events. Load and banner
// events arrive on the main thread (the SDK's per-frame pass); rewarded-video interaction
// events arrive on the SDK's own thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/AdInfo.h"

namespace engine::ads {

// A loaded rewarded video or banner as an SDK object; nothing of it is read here.
struct LoadedAd {
    std::string placementId;
};

class RewardVideoLoadListener {
public:
    virtual ~RewardVideoLoadListener() = default;
    virtual void OnError(int32_t code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(const std::shared_ptr<LoadedAd>& ad) = 0;
    virtual void OnRewardVideoAdCached() = 0;
};

class RewardInteractionListener {
public:
    virtual ~RewardInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnViewRenderFail(int32_t code, const std::string& message) = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError(int32_t code, const std::string& message) = 0;
    virtual void OnRewardVerify(bool verified) = 0;
    virtual void OnRewardVerify(bool verified, const RewardItem& info) = 0;
    virtual void OnSkippedVideo() = 0;
    virtual void OnWaterfallRitFillFail(const std::string& info) = 0;
    virtual void OnAdShowFailed(int32_t code, const std::string& message) = 0;
};

class BannerLoadListener {
public:
    virtual ~BannerLoadListener() = default;
    virtual void OnError(int32_t code, const std::string& message) = 0;
    virtual void OnBannerAdLoad(const std::shared_ptr<LoadedAd>& ad) = 0;
    virtual void OnWaterfallRitFillFail(const std::string& info) = 0;
};

class BannerInteractionListener {
public:
    virtual ~BannerInteractionListener() = default;
    virtual void OnAdClicked() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdDismiss() = 0;
};

}  // namespace engine::ads
