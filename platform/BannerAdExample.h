#pragma once
// The banner configuration. Every load is a new request with its own pair of listeners; the
// SDK shows the banner once loaded. Main thread only.
#include "engine/core/Object.h"
#include "platform/AdSettings.h"

class BannerAdExample : public engine::Object {
public:
    explicit BannerAdExample(AdSettings settings = {}) : settings_(std::move(settings)) {}
    void LoadBannerAd();

private:
    AdSettings settings_;
};
