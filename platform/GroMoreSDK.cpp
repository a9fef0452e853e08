/*
 * Creates both ad configurations with default settings, as shared objects because LoadBannerAd
 * throws without a shared owner.
 */
#include "platform/GroMoreSDK.h"

GroMoreSDK::GroMoreSDK()
    : _rewardVideoAD(std::make_shared<RewardVideoAdExample>()), bannerAdExample(std::make_shared<BannerAdExample>()) {}
