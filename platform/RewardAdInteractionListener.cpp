/*
 * Passes rewarded-ad events from the SDK on to the RewardVideoAdExample. Each override packs its
 * arguments into a small function, and the private HandOff template posts that to the example's
 * own queue, where the method of the same name is called. The listener keeps no state of its own
 * about the ad.
 */
#include "platform/RewardAdInteractionListener.h"

#include "platform/RewardVideoAdExample.h"

template <class F>
void RewardAdInteractionListener::HandOff(F event) {
    // The closure captures a copy of example instead of this, so running it does not depend on the
    // listener still existing.
    example->HandOff().Post([example = example, event = std::move(event)] { event(*example); });
}

void RewardAdInteractionListener::OnAdShow() {
    HandOff([](RewardVideoAdExample& e) { e.OnAdShow(); });
}
void RewardAdInteractionListener::OnViewRenderFail(int32_t code, const std::string& message) {
    // The message is captured by value, since the SDK's reference need not be valid when the
    // posted function runs.
    HandOff([code, message](RewardVideoAdExample& e) { e.OnViewRenderFail(code, message); });
}
void RewardAdInteractionListener::OnAdVideoBarClick() {
    HandOff([](RewardVideoAdExample& e) { e.OnAdVideoBarClick(); });
}
void RewardAdInteractionListener::OnAdClose() {
    HandOff([](RewardVideoAdExample& e) { e.OnAdClose(); });
}
void RewardAdInteractionListener::OnVideoComplete() {
    HandOff([](RewardVideoAdExample& e) { e.OnVideoComplete(); });
}
void RewardAdInteractionListener::OnVideoError(int32_t code, const std::string& message) {
    HandOff([code, message](RewardVideoAdExample& e) { e.OnVideoError(code, message); });
}
void RewardAdInteractionListener::OnRewardVerify(bool verified) {
    HandOff([verified](RewardVideoAdExample& e) { e.OnRewardVerify(verified); });
}
// Posts to the overload that takes the reward item, with its own copy of the item; the shorter
// form above stays a separate event.
void RewardAdInteractionListener::OnRewardVerify(bool verified, const engine::ads::RewardItem& info) {
    HandOff([verified, info](RewardVideoAdExample& e) { e.OnRewardVerify(verified, info); });
}
void RewardAdInteractionListener::OnSkippedVideo() {
    HandOff([](RewardVideoAdExample& e) { e.OnSkippedVideo(); });
}
void RewardAdInteractionListener::OnWaterfallRitFillFail(const std::string& info) {
    HandOff([info](RewardVideoAdExample& e) { e.OnWaterfallRitFillFail(info); });
}
void RewardAdInteractionListener::OnAdShowFailed(int32_t code, const std::string& message) {
    HandOff([code, message](RewardVideoAdExample& e) { e.OnAdShowFailed(code, message); });
}
