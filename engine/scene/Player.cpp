#include "engine/scene/Player.h"

#include "engine/core/Object.h"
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
int Player::AddFrameCallback(std::function<void()> callback, FrameSlot slot) {
    return world_->AddFrameCallback(std::move(callback), slot);
}
void Player::RemoveFrameCallback(int id) { world_->RemoveFrameCallback(id); }

int Player::AddFrameCallback(const std::shared_ptr<Object>& owner, std::function<void()> callback, FrameSlot slot) {
    auto id = std::make_shared<int>(0);
    *id = AddFrameCallback(
        [this, weak = std::weak_ptr<Object>(owner), id, callback = std::move(callback)] {
            if (auto alive = weak.lock()) return callback();
            RemoveFrameCallback(*id);
        },
        slot);
    return *id;
}
void Player::Post(std::function<void()> fn) { world_->Post(std::move(fn)); }

}  // namespace engine
