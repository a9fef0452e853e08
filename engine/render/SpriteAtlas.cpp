/*
 * Hands out copies of an atlas's sprites and passes requests for absent atlases to subscribed
 * handlers. The handlers sit in one table shared by all atlases, and each is removed by the id its
 * subscription returned.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> out;
    out.reserve(sprites_.size());
    // Null entries are skipped, so the result can be shorter than spriteCount().
    for (auto& s : sprites_)
        if (s) out.push_back(s->Clone());
    return out;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    // With duplicate names the first entry wins.
    for (auto& s : sprites_)
        if (s && s->GetName() == name) return s->Clone();
    return nullptr;
}

bool SpriteAtlas::CanBindTo(const std::shared_ptr<Sprite>& sprite) const {
    if (!sprite) return false;
    return std::any_of(sprites_.begin(), sprites_.end(), [&](auto& s) { return s == sprite || (s && s->GetName() == sprite->GetName()); });
}

namespace {
struct LateRequestTable {
    std::vector<std::pair<int, SpriteAtlas::LateRequestHandler>> handlers;
    int nextId = 1;
};
LateRequestTable& LateRequests() {
    static LateRequestTable table;
    return table;
}
}  // namespace

int SpriteAtlas::AddLateRequestHandler(LateRequestHandler handler) {
    auto& t = LateRequests();
    t.handlers.emplace_back(t.nextId, std::move(handler));
    // Ids start at 1 and only count up, so removing a handler does not free its id for another.
    return t.nextId++;
}

void SpriteAtlas::RemoveLateRequestHandler(int id) {
    auto& h = LateRequests().handlers;
    h.erase(std::remove_if(h.begin(), h.end(), [id](auto& e) { return e.first == id; }), h.end());
}

bool SpriteAtlas::RequestLateAtlas(const std::string& tag, AtlasCallback answer) {
    auto handlers = LateRequests().handlers;  // a handler may unsubscribe while it runs
    for (auto& [id, h] : handlers) h(tag, answer);
    // True means handlers were called, not that one of them answered.
    return !handlers.empty();
}

}  // namespace engine
