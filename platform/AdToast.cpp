/*
 * Writes ad diagnostics for the ad listeners. LogAndToast logs a text and then toasts it, while
 * LogShownAd only logs.
 */
#include "platform/AdToast.h"

#include "engine/ads/AdSdk.h"

void LogAndToast(engine::LogLevel level, const std::string& text) {
    engine::log::Write(level, text);
    engine::ads::AdSdk::Get().Toast(text);
}

// Asks the SDK which ad is showing at the moment of the call, so it belongs in a shown event.
void LogShownAd() {
    const auto info = engine::ads::AdSdk::Get().ShownAd();
    engine::log::Info("ecpm:" + info.preEcpm + " adNetworkRitId:" + info.adNetworkRitId + " adNetworkName:" + info.adNetworkName);
}
