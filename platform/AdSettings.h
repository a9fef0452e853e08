#pragma once
// The ad configuration: placement ids and the reward user id.
#include <string>

struct AdSettings {
    std::string rewardPlacementId = "102938475";
    std::string bannerPlacementId = "102938476";
    std::string rewardUserId = "qmr2026user01A";
};
