// The frame itself, in its fixed order, and the world's start, reset and quit.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
constexpr float kMaxPhysicsCatchUp = 1.0f / 3;  // seconds of physics one frame may run
}

// Runs one frame. Destruction comes after the Draw callbacks, so objects waiting in
// pendingDestroy_ are still there for the frame's earlier stages, and the graveyard is released
// only after that.
void World::Step(float realDelta) {
    if (inFrame) throw InvalidOperationException("Player::Step called from inside a frame");
    inFrame = true;
    // Clears the flag on every way out, exceptions included; if it stayed set, each later Step and
    // Reset would throw.
    struct EndFrame {
        World& w;
        ~EndFrame() { w.inFrame = false; }
    } endFrame{*this};

    GameClock().BeginFrame(realDelta);
    Input::Get().BeginFrame();
    RunStarts();
    RunPhysics();
    RunFrameCallbacks(FrameSlot::Event);
    RunHookList(frames_, &SceneComponent::OnFrame);
    RunFrameCallbacks(FrameSlot::Update);
    RunInvokes();
    RunRoutines();
    RunContinuations();
    RunHookList(lates_, &SceneComponent::OnLateFrame);
    RunFrameCallbacks(FrameSlot::Draw);
    ProcessDestroys();
    ReleaseGraveyard();
    // Holes are closed here, when no walk over these lists is under way, because RunHookList
    // relies on positions staying put.
    starts_.Compact();
    frames_.Compact();
    lates_.Compact();
    physics_.Compact();
}

void World::RunHookList(ComponentList& list, void (SceneComponent::*hook)()) {
    // Components added during the walk wait for the next frame; removed ones leave holes.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        // Read from the list at each turn, not from a copy, so a component removed by an earlier
        // hook shows up as null.
        SceneComponent* c = list[i];
        if (!c) continue;
        ++hookDepth_;
        try {
            (c->*hook)();
        } catch (...) {
            LogHookException();
        }
        --hookDepth_;
    }
}

void World::RunStarts() {
    // Components enabled by an OnStarted start in this same pass.
    for (size_t i = 0; i < starts_.size(); ++i) {
        SceneComponent* c = starts_[i];
        if (!c) continue;
        // Taken off the list before the checks, so a component that is no longer live leaves it
        // without being started.
        starts_.Remove(c);
        if (c->started_ || !c->live_) continue;
        // Set before the hook runs, so an OnStarted that throws is not run a second time.
        c->started_ = true;
        Guard([c] { c->OnStarted(); });
    }
    starts_.Compact();
}

void World::RunPhysics() {
    Clock& clock = GameClock();
    float fixed = clock.FixedDeltaTime();
    // Written as a negation so that NaN is turned away along with zero and negative values; a step
    // of zero would keep the loop below from ending.
    if (!(fixed > 0)) return;
    // The cap stops a long frame from causing ever more steps: with a step of 0.02 the sum is held
    // to about 0.353, which is 17 steps at most.
    physicsAccumulator_ = std::min(physicsAccumulator_ + clock.DeltaTime(), kMaxPhysicsCatchUp + fixed);
    while (physicsAccumulator_ >= fixed) {
        physicsAccumulator_ -= fixed;
        clock.AdvanceFixed();
        RunHookList(physics_, &SceneComponent::OnPhysicsStep);
    }
}

// An empty function still gets an id, but its entry holds null and is erased by the next
// RunFrameCallbacks.
int World::AddFrameCallback(std::function<void()> cb, FrameSlot slot) {
    frameCallbacks_.push_back({nextFrameCallback_, slot, cb ? std::make_shared<const std::function<void()>>(std::move(cb)) : nullptr});
    return nextFrameCallback_++;
}

void World::RemoveFrameCallback(int id) {
    for (auto& f : frameCallbacks_)
        if (f.id == id) f.fn = nullptr;  // erased after the walk
}

void World::RunFrameCallbacks(FrameSlot slot) {
    // Goes by index up to a fixed count, because a callback may add others and make the vector
    // reallocate. Those added for this slot wait for its next run.
    for (size_t i = 0, n = frameCallbacks_.size(); i < n; ++i) {
        if (frameCallbacks_[i].slot != slot) continue;
        const auto fn = frameCallbacks_[i].fn;  // held: the callback may remove itself
        if (fn) Guard(*fn);
    }
    // Clears removed entries of every slot, not just the one that ran.
    std::erase_if(frameCallbacks_, [](const FrameCallback& f) { return !f.fn; });
}

// Hands timed destroys that are due to DestroyLater first, then empties pendingDestroy_.
void World::ProcessDestroys() {
    float now = GameClock().Time();
    std::erase_if(timedDestroys_, [&](TimedDestroy& t) {
        if (t.due > now) return false;
        DestroyLater(t.object.get());
        return true;
    });
    // OnDestroyed hooks may destroy more; those go in this same pass.
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        // Copied by value: the hooks may grow the vector, and the copy keeps the object alive
        // through its own destruction.
        auto o = pendingDestroy_[i];
        Guard([&] { DestroyNow(o.get()); });
    }
    pendingDestroy_.clear();
}

// Single mode first destroys the objects of all scenes in the scenes list, while other modes add
// to them. An unregistered name returns before anything is closed.
std::shared_ptr<Scene> World::OpenScene(const std::string& name, LoadSceneMode mode) {
    auto def = sceneDefs.find(name);
    if (def == sceneDefs.end()) {
        log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        return nullptr;
    }
    // A copy, so the loop below is unaffected if hooks run by the new objects change the
    // registration.
    auto templates = def->second;
    if (mode == LoadSceneMode::Single) {
        // The scene list and each root list are copied because destroying objects can change the
        // originals during the walk.
        auto open = scenes;
        for (auto& s : open) {
            auto roots = s->roots_;
            for (auto& r : roots) DestroyObjectNow(*r);
            s->loaded_ = false;
        }
        scenes.clear();
    }
    auto scene = std::make_shared<Scene>(name, nextSceneHandle_++);
    scenes.push_back(scene);
    // A scene opened alongside others becomes active only when there is no loaded active scene.
    // This is settled before the first root is placed, so activation hooks already see it.
    if (mode == LoadSceneMode::Single || !activeScene || !activeScene->loaded_) activeScene = scene;
    for (auto& t : templates) {
        if (!t || t->IsDestroyed()) continue;
        // Each root is cloned, placed and activated before the next one is cloned, so the hooks of
        // an early root do not find later roots in the scene.
        auto root = CloneTree(*t->root());
        PlaceRoot(root, scene.get());
        RefreshActive(*root);
    }
    // Loading may happen inside a hook or a frame, where raw pointers to destroyed objects must
    // remain valid, hence the conditional release.
    ReleaseGraveyardIfIdle();
    return scene;
}

void World::QueueSceneLoad(std::shared_ptr<AsyncOperation> op, std::string name, LoadSceneMode mode) {
    sceneLoads_.push_back({std::move(op), std::move(name), mode});
}

void World::ReleaseAll() {
    // Every object goes without hooks; nothing may point at a component afterwards.
    for (auto& d : delays_) *d.canceled = true;
    // Waiting coroutines are resumed with their canceled flags already set, rather than dropped,
    // so that they can run to their end. The list is moved out first because they may touch
    // delays_.
    auto delays = std::move(delays_);
    delays_.clear();
    for (auto& d : delays) Guard([&] { d.handle.resume(); });
    // Moved out before destruction, so a routine's destructors that call StopRoutines find an
    // empty list.
    auto routines = std::move(routines_);
    routines_.clear();
    routines.clear();
    invokes_.clear();
    starts_.Clear();
    frames_.Clear();
    lates_.Clear();
    physics_.Clear();
    // Holds a reference to every object, so none is freed while the scenes are dropped and
    // components are still being marked.
    std::vector<std::shared_ptr<SceneObject>> all;
    std::vector<std::shared_ptr<Scene>> open = scenes;
    open.push_back(keptScene);
    for (auto& s : open) {
        for (auto& r : s->roots_) CollectTree(*r, all);
        s->loaded_ = false;
    }
    for (auto& o : all) {
        MarkObjectDestroyed(*o);
        o->activeInHierarchy_ = false;
        o->scene_ = nullptr;
        for (auto& c : o->components_) {
            c->live_ = false;
            MarkObjectDestroyed(*c);
        }
    }
    pendingDestroy_.clear();
    timedDestroys_.clear();
    sceneLoads_.clear();
    {
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
    scenes.clear();
    activeScene.reset();
    keptScene.reset();
    // Components are dropped only after every object and component is marked destroyed, so a
    // component's destructor that looks at another one finds it marked.
    for (auto& o : all) DropComponents(*o);
    ++hierarchyChanges;
    all.clear();
    ReleaseGraveyard();
}

void World::Reset() {
    if (inFrame) throw InvalidOperationException("Player::Reset called from inside a frame");
    // Goes first, so that the remaining objects and routines are torn down before the runtime and
    // input are reset.
    ReleaseAll();
    physicsAccumulator_ = 0;
    Runtime::Get().Reset();
    Input::Get().Reset();
    Random::Shared().InitState(Random::kDefaultSeed);
    OpenEmptyScenes();
}

// Works in two passes: every OnAppQuit runs before the first object is destroyed, so those hooks
// can still reach other objects.
void World::Quit() {
    App().Quit();
    std::vector<std::shared_ptr<SceneObject>> all;
    std::vector<std::shared_ptr<Scene>> open = scenes;
    open.push_back(keptScene);
    for (auto& s : open)
        for (auto& r : s->roots_) CollectTree(*r, all);
    for (auto& o : all) {
        // A copy, as a hook may add or remove components; IsDestroyed is tested right before each
        // call because an earlier hook may have destroyed this one.
        auto comps = o->components_;
        for (auto& c : comps)
            if (c.get() != o->transform_.get() && !c->IsDestroyed()) Guard([&c] { c->OnAppQuit(); });
    }
    for (auto& s : open) {
        auto roots = s->roots_;
        for (auto& r : roots) DestroyObjectNow(*r);
    }
    ReleaseGraveyardIfIdle();
}

}  // namespace engine
