#include "engine/scene/Player.h"

#include "engine/scene/World.h"

namespace engine {

Player& Player::Get() {
    static Player player;
    return player;
}

Player::Player() : world_(std::make_unique<World>()) {}
Player::~Player() = default;

void Player::Step(float realDelta) { world_->Step(realDelta); }
bool Player::InFrame() const { return world_->inFrame; }
void Player::Reset() { world_->Reset(); }
void Player::Quit() { world_->Quit(); }
int Player::AddFrameCallback(std::function<void()> callback) { return world_->AddFrameCallback(std::move(callback)); }
void Player::RemoveFrameCallback(int id) { world_->RemoveFrameCallback(id); }
void Player::Post(std::function<void()> fn) { world_->Post(std::move(fn)); }

}  // namespace engine
