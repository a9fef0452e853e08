#pragma once
// An ad unit as the advertising SDK builds it from a placement and its parameters.
#include <cstdint>
#include <string>

namespace engine::ads {

struct AdSlot {
    std::string placementId;
    int32_t width = 0;  // accepted image size in pixels
    int32_t height = 0;
    // Rewarded video only.
    std::string rewardName;
    int32_t rewardAmount = 0;
    std::string userId;
    bool muted = false;
};

}  // namespace engine::ads
