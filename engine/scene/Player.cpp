#include "engine/scene/Player.h"

#include <vector>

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
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
}

void Player::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }
void Player::Quit() { world_->Quit(); }
int Player::AddFrameCallback(std::function<void()> callback) { return world_->AddFrameCallback(std::move(callback)); }
void Player::RemoveFrameCallback(int id) { world_->RemoveFrameCallback(id); }
void Player::Post(std::function<void()> fn) { world_->Post(std::move(fn)); }

}  // namespace engine
