#pragma once
// How the in-process advertising SDK answers: whether loads fill, how a rewarded show ends and
// what a banner does.
#include <cstdint>
#include <string>

namespace engine::ads {

enum class ShowOutcome {
    CompleteThenClose,  // watched to the end, then closed
    Skip,               // skipped, then closed
    CloseEarly,         // closed before the end
    RenderFail,         // the view cannot render; nothing is shown
    VideoError,         // shown, then playback fails
    ShowFailed,         // the SDK cannot show it
};

enum class BannerOutcome {
    Show,                // loads and is shown
    ClickThenDismiss,    // loads, is shown, clicked and dismissed
    Error,               // the load fails
};

struct AdBehaviour {
    bool fill = true;
    int32_t noFillCode = 20001;
    std::string noFillMessage = "no fill";
    ShowOutcome show = ShowOutcome::CompleteThenClose;
    bool rewardVerified = true;  // the SDK reports the reward as verified
    int32_t failureCode = 40029;  // code and message of render, playback and show failures
    std::string failureMessage = "ad failed";
    BannerOutcome banner = BannerOutcome::Show;
};

}  // namespace engine::ads
