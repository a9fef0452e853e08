#pragma once
// The advertising mediation SDK, as far as the shell calls it, run in-process with a settable
// behaviour. Load and banner events are queued under a lock and run in the SDK's own pass once a
// frame (a hand-off pumped by engine::Player); rewarded-video interaction events are raised on a
// worker thread of its own, as the phone's SDK raises them on the Android side's thread.
//
// Threads: every member is called on the main thread; the worker only calls the interaction
// listener of a show; the show queue is the one state both touch (behind mutex_).
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdBehaviour.h"
#include "engine/ads/AdInfo.h"
#include "engine/ads/AdListeners.h"
#include "engine/ads/AdSlot.h"
#include "engine/scene/MainThreadHandOff.h"

namespace engine::ads {

class AdSdk {
public:
    static AdSdk& Get();
    ~AdSdk();
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    void SetBehaviour(AdBehaviour behaviour) { behaviour_ = std::move(behaviour); }
    const AdBehaviour& Behaviour() const { return behaviour_; }
    // Told of every toast text; the SDK draws nothing.
    void SetToastObserver(std::function<void(const std::string&)> observer) { toastObserver_ = std::move(observer); }

    // Error, or loaded then cached a pass later.
    void LoadRewardVideo(const AdSlot& slot, std::shared_ptr<RewardVideoLoadListener> listener);
    // A cached video not shown since.
    bool IsRewardVideoReady() const { return ready_; }
    // Raises the show's events on the worker thread; a video must be ready.
    void ShowRewardVideo(std::shared_ptr<RewardInteractionListener> listener);
    ShownAdInfo ShownAd() const;
    void LoadBanner(const AdSlot& slot, std::shared_ptr<BannerLoadListener> load,
                    std::shared_ptr<BannerInteractionListener> interaction);
    void Toast(const std::string& text);

    // What the shell asked for, in order ("load reward 123456789", "show reward", "load banner
    // 987654321"), for tests and the terminal.
    const std::vector<std::string>& Requests() const { return requests_; }
    // Blocks until the worker has raised every event of the shows asked for so far.
    void WaitIdle();
    // Default behaviour, nothing queued, nothing cached, no observer, no requests; also run by
    // the frame driver's reset.
    void Reset();

private:
    AdSdk();
    void Work();

    AdBehaviour behaviour_;
    std::function<void(const std::string&)> toastObserver_;
    std::vector<std::string> requests_;
    bool ready_ = false;
    uint64_t generation_ = 0;  // bumped by Reset: passes queued before it do nothing

    std::shared_ptr<MainThreadHandOff> pass_;  // load and banner events for the next pass
    std::mutex mutex_;
    std::condition_variable workChanged_;
    std::deque<std::function<void()>> shows_;  // interaction runs for the worker
    bool working_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine::ads
