/*
 * Reports the load events by log and toast, and on the cached event sets the flag that
 * RewardVideoAdExample::HasAD requires.
 */
#include "platform/RewardVideoAdListener.h"

#include "platform/AdToast.h"
#include "platform/RewardVideoAdExample.h"

using engine::LogLevel;

void RewardVideoAdListener::OnError(int32_t code, const std::string& message) {
    LogAndToast(LogLevel::Error, "OnRewardVideoAdLoadError-- code : " + std::to_string(code) + "--message : " + message);
}

void RewardVideoAdListener::OnRewardVideoAdLoad(const std::shared_ptr<engine::ads::LoadedAd>&) {
    // Loaded is not yet showable here: the flag waits for the cached event.
    LogAndToast(LogLevel::Info, "OnRewardVideoAdLoad");
}

void RewardVideoAdListener::OnRewardVideoAdCached() {
    LogAndToast(LogLevel::Info, "OnRewardVideoCached");
    example->rewardVideoAdLoadSuccess = true;
}
