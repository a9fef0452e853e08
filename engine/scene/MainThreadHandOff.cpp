/*
 * Two vectors trade places: Post fills pending_ under the mutex, and Pump takes it over and runs
 * it unlocked, so an event can Post again without deadlock.
 */
#include "engine/scene/MainThreadHandOff.h"

#include "engine/core/Log.h"
#include "engine/scene/Player.h"

namespace engine {

std::shared_ptr<MainThreadHandOff> MainThreadHandOff::Create() {
    std::shared_ptr<MainThreadHandOff> handOff(new MainThreadHandOff());
    // A strong capture would let the player's callback list keep the object alive, and the
    // destructor that removes the callback would not run.
    std::weak_ptr<MainThreadHandOff> weak = handOff;
    handOff->frameCallback_ = Player::Get().AddFrameCallback([weak] {
        if (auto h = weak.lock()) h->Pump();
    });
    return handOff;
}

MainThreadHandOff::~MainThreadHandOff() { Player::Get().RemoveFrameCallback(frameCallback_); }

void MainThreadHandOff::Post(std::function<void()> event) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(event));
}

void MainThreadHandOff::Pump() {
    std::vector<std::function<void()>> events;
    // Picks up the empty vector left by the last pump; the swap below gives its capacity to
    // pending_.
    events.swap(running_);
    {
        std::lock_guard lock(mutex_);
        events.swap(pending_);
    }
    for (auto& event : events) {
        try {
            event();
        } catch (const std::exception& e) {
            log::Exception(e, "handed-over event");
        }
    }
    events.clear();
    // Clearing destroys the events but keeps the storage, which goes back for the next pump.
    running_.swap(events);
}

void MainThreadHandOff::Clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace engine
