#pragma once
// The advertising bridge for scripts: rewarded videos (load, readiness, show with a completion
// callback) and a banner. Main thread only.
#include <memory>

#include "engine/core/Object.h"
#include "platform/BannerAdExample.h"
#include "platform/RewardVideoAdExample.h"

class GroMoreSDK : public engine::Object {
public:
    GroMoreSDK();

    void Init() { _rewardVideoAD->LoadNormalRewardAdV(); }
    void LoadAD() { _rewardVideoAD->LoadNormalRewardAdV(); }
    bool HasRewardAD() { return _rewardVideoAD->HasAD(); }
    // The callback receives true when the reward is earned.
    void ShowAD(RewardVideoAdExample::CallBack callBack) { _rewardVideoAD->ShowRewardAd(std::move(callBack)); }
    void ShowBanner() { bannerAdExample->LoadBannerAd(); }

    const std::shared_ptr<RewardVideoAdExample> _rewardVideoAD;
    const std::shared_ptr<BannerAdExample> bannerAdExample;
};
