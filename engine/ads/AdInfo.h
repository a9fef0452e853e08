#pragma once
// What the advertising SDK tells about an ad that is shown, and about an earned reward.
#include <cstdint>
#include <string>

namespace engine::ads {

struct ShownAdInfo {
    std::string preEcpm;
    std::string adNetworkRitId;
    std::string adNetworkName;
};

struct RewardItem {
    std::string rewardName;
    int32_t amount = 0;
    std::string tradeId;
    bool verified = false;
    bool serverVerified = false;
    std::string adNetworkName;
    std::string reason;
    int32_t errorCode = 0;
    std::string errorMessage;
    int32_t rewardType = 0;
    float rewardProposal = 0;
};

}  // namespace engine::ads
