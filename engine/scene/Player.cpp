/*
 * Forwards the frame driver's calls to a single World, created with the player and kept through
 * Reset, which clears it in place. The reset hooks live apart in a process-wide list, so adding
 * one does not construct the player. Reset restores the world first and then runs the hooks, which
 * therefore see the fresh world.
 */
#include "engine/scene/Player.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Made on first use: hooks join from static initialisation, in any order of files.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

Player& Player::Get() {
    static Player player;
    return player;
}

Player::Player() : world_(std::make_unique<World>()) {}
Player::~Player() = default;

void Player::Step(float realDelta) { world_->Step(realDelta); }
bool Player::InFrame() const { return world_->inFrame; }
void Player::Reset() {
    world_->Reset();
    const auto hooks = ResetHooks();  // a hook may make a singleton that joins now
    // Hooks added as A, B, C run as C, B, A.
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
}

void Player::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }
void Player::Quit() { world_->Quit(); }
int Player::AddFrameCallback(std::function<void()> callback, FrameSlot slot) {
    return world_->AddFrameCallback(std::move(callback), slot);
}
void Player::RemoveFrameCallback(int id) { world_->RemoveFrameCallback(id); }

int Player::AddFrameCallback(const std::shared_ptr<Object>& owner, std::function<void()> callback, FrameSlot slot) {
    // The lambda needs the id to remove itself, but the id exists only once the lambda is
    // registered, so both share a cell that is filled in afterwards.
    auto id = std::make_shared<int>(0);
    *id = AddFrameCallback(
        [this, weak = std::weak_ptr<Object>(owner), id, callback = std::move(callback)] {
            // The locked pointer keeps the owner alive until the callback returns, even if the
            // callback drops the last other reference.
            if (auto alive = weak.lock()) return callback();
            // A dead owner is noticed only when the slot next runs, and the entry removes itself
            // then.
            RemoveFrameCallback(*id);
        },
        slot);
    return *id;
}
void Player::Post(std::function<void()> fn) { world_->Post(std::move(fn)); }

}  // namespace engine
