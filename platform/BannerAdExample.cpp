/*
 * Requests a banner from the ad SDK and reports what becomes of it. LoadBannerAd fills a slot from
 * the settings and hands over two listeners, one for loading and one for interaction. Both hold a
 * shared pointer to the configuration, which therefore lives at least as long as they do. Their
 * events end in log lines, mostly with a toast.
 */
#include "platform/BannerAdExample.h"

#include "engine/ads/AdSdk.h"
#include "engine/core/Exception.h"
#include "engine/core/SharedFrom.h"
#include "platform/AdToast.h"
#include "platform/BannerAdCallback.h"
#include "platform/BannerAdInteractionCallback.h"

using engine::LogLevel;

void BannerAdExample::LoadBannerAd() {
    // The listeners need shared ownership, so an instance on the stack or in a unique_ptr is
    // refused here, before any request is made.
    auto self = engine::SharedFrom(this);
    if (!self) throw engine::InvalidOperationException("an ad configuration must be shared to create its listeners");
    engine::ads::AdSlot slot;
    slot.placementId = settings_.bannerPlacementId;
    slot.width = 1080;
    slot.height = 100;
    engine::ads::AdSdk::Get().LoadBanner(slot, std::make_shared<BannerAdCallback>(self),
                                         std::make_shared<BannerAdInteractionCallback>(self));
}

void BannerAdCallback::OnError(int32_t code, const std::string& message) {
    LogAndToast(LogLevel::Error, "OnError-- code : " + std::to_string(code) + "--message : " + message);
}

void BannerAdCallback::OnBannerAdLoad(const std::shared_ptr<engine::ads::LoadedAd>&) {
    LogAndToast(LogLevel::Info, "OnBannerAdLoad");
}

// Logged without a toast, unlike a failure of the load itself in OnError.
void BannerAdCallback::OnWaterfallRitFillFail(const std::string& info) {
    engine::log::Info("OnWaterfallRitFillFail " + info);
}

void BannerAdInteractionCallback::OnAdClicked() { LogAndToast(LogLevel::Info, "BannerAd OnAdClicked"); }

void BannerAdInteractionCallback::OnAdShow() {
    LogAndToast(LogLevel::Info, "BannerAd OnAdShow");
    // The ad's details are read here because the banner has just been reported as shown.
    LogShownAd();
}

void BannerAdInteractionCallback::OnAdDismiss() { LogAndToast(LogLevel::Info, "BannerAd OnAdDismiss"); }
