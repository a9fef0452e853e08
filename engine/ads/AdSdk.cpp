/*
 * Plays out ad loads, shows and banners in-process, as the current AdBehaviour dictates. A request
 * is logged and copies that behaviour, then turns it into listener calls. Load and banner calls
 * are posted to the main-thread hand-off, while a show becomes a closure that the worker takes
 * from a queue. Reset drains the worker first and then returns the shared state to its defaults.
 */
#include "engine/ads/AdSdk.h"

#include "engine/scene/Player.h"


namespace engine::ads {

AdSdk& AdSdk::Get() {
    static AdSdk sdk;
    return sdk;
}

AdSdk::AdSdk() : pass_(MainThreadHandOff::Create()) {
    Player::AddResetHook([this] { Reset(); });
    // Started last, when the mutex, the queue and the flags that Work reads already exist.
    worker_ = std::thread([this] { Work(); });
}

AdSdk::~AdSdk() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep. A show in progress finishes; those still queued are dropped.
        stopping_ = true;
    }
    workChanged_.notify_all();
    worker_.join();
}

void AdSdk::LoadRewardVideo(const AdSlot& slot, std::shared_ptr<RewardVideoLoadListener> listener) {
    requests_.push_back("load reward " + slot.placementId);
    // A copy, so a later SetBehaviour does not alter a request already on its way.
    const AdBehaviour b = behaviour_;
    const uint64_t generation = generation_;
    if (!b.fill) {
        pass_->Post([listener, b] { listener->OnError(b.noFillCode, b.noFillMessage); });
        return;
    }
    auto ad = std::make_shared<LoadedAd>(LoadedAd{slot.placementId});
    pass_->Post([this, listener, ad, generation] {
        listener->OnRewardVideoAdLoad(ad);
        // Cached one pass after the load.
        pass_->Post([this, listener, generation] {
            // Reset clears the hand-off, but a listener that resets the SDK from its load event
            // does so before this step is posted. The stale generation then keeps ready_ from
            // being set after the reset.
            if (generation != generation_) return;
            // Set before the call, so a listener that asks from within it already finds the video
            // ready.
            ready_ = true;
            listener->OnRewardVideoAdCached();
        });
    });
}

void AdSdk::ShowRewardVideo(std::shared_ptr<RewardInteractionListener> listener) {
    requests_.push_back("show reward");
    // Used up at the request, not when the worker gets to it, so a second show needs a new load.
    ready_ = false;
    const AdBehaviour b = behaviour_;
    auto run = [listener, b] {
        RewardInteractionListener& l = *listener;
        const int32_t code = b.failureCode;
        const std::string& message = b.failureMessage;
        RewardItem reward{"金币", 3, "standin-trade", b.rewardVerified, b.rewardVerified, "standin", "", 0, "", 0, 1.0f};
        // Both overloads are called, so a listener that implements both hears of one reward twice.
        auto verify = [&] {
            l.OnRewardVerify(b.rewardVerified);
            l.OnRewardVerify(b.rewardVerified, reward);
        };
        // These two outcomes end before OnAdShow, and no close event follows them.
        switch (b.show) {
            case ShowOutcome::RenderFail: l.OnViewRenderFail(code, message); return;
            case ShowOutcome::ShowFailed: l.OnAdShowFailed(code, message); return;
            default: break;
        }
        l.OnAdShow();
        switch (b.show) {
            case ShowOutcome::CompleteThenClose:
                l.OnVideoComplete();
                verify();
                l.OnAdClose();
                break;
            case ShowOutcome::Skip:
                l.OnSkippedVideo();
                // A skipped video reports a reward only if it is verified, whereas a completed one
                // also reports a failed verification.
                if (b.rewardVerified) verify();
                l.OnAdClose();
                break;
            case ShowOutcome::CloseEarly: l.OnAdClose(); break;
            case ShowOutcome::VideoError: l.OnVideoError(code, message); break;
            default: break;
        }
    };
    {
        std::lock_guard lock(mutex_);
        shows_.push_back(std::move(run));
    }
    // The worker and WaitIdle wait on the same condition variable, so waking a single waiter could
    // pick the wrong one.
    workChanged_.notify_all();
}

void AdSdk::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        workChanged_.wait(lock, [this] { return stopping_ || !shows_.empty(); });
        if (stopping_) return;
        auto run = std::move(shows_.front());
        shows_.pop_front();
        // Raised before the lock is released; otherwise WaitIdle could see an empty queue and
        // return while this run is still raising events.
        working_ = true;
        // Listener code runs without the lock, so the main thread can queue further shows
        // meanwhile.
        lock.unlock();
        run();
        run = nullptr;  // the listener is released off the lock too
        lock.lock();
        working_ = false;
        workChanged_.notify_all();
    }
}

// Must not be called from an interaction listener: working_ stays true until that listener
// returns, so the wait would never end.
void AdSdk::WaitIdle() {
    std::unique_lock lock(mutex_);
    workChanged_.wait(lock, [this] { return shows_.empty() && !working_; });
}

ShownAdInfo AdSdk::ShownAd() const { return {"12.50", "standin-rit-1", "standin"}; }

void AdSdk::LoadBanner(const AdSlot& slot, std::shared_ptr<BannerLoadListener> load,
                       std::shared_ptr<BannerInteractionListener> interaction) {
    requests_.push_back("load banner " + slot.placementId);
    const AdBehaviour b = behaviour_;
    // A failing banner uses the no-fill code and message, and the fill flag is not consulted for
    // banners.
    if (b.banner == BannerOutcome::Error) {
        pass_->Post([load, b] { load->OnError(b.noFillCode, b.noFillMessage); });
        return;
    }
    auto ad = std::make_shared<LoadedAd>(LoadedAd{slot.placementId});
    pass_->Post([load, interaction, ad, b] {
        load->OnBannerAdLoad(ad);
        interaction->OnAdShow();
        if (b.banner == BannerOutcome::ClickThenDismiss) {
            interaction->OnAdClicked();
            interaction->OnAdDismiss();
        }
    });
}

void AdSdk::Toast(const std::string& text) {
    if (toastObserver_) toastObserver_(text);
}

void AdSdk::Reset() {
    // Comes first so that no show is still raising events while the state below is replaced.
    WaitIdle();
    pass_->Clear();
    behaviour_ = {};
    toastObserver_ = nullptr;
    requests_.clear();
    ready_ = false;
    ++generation_;
}

}  // namespace engine::ads
