#pragma once
// The frame driver: owns the scenes, the objects in them and everything that runs per frame.
// One per process (Get()); tests start from a fresh world with Reset(). Each Step runs, in
// this order:
//   1. the clock's new frame (engine::Runtime::Get().clock, BeginFrame with the real delta),
//      then the input injected since the last frame (engine::Input)
//   2. OnStarted for components that have not had their first frame
//   3. physics: scaled delta accumulated, OnPhysicsStep once per fixed interval
//   4. event callbacks (the UI input module's slot: pointer hooks), then OnFrame for every
//      enabled component of an active object
//   5. frame callbacks (the tween engine's slot), delayed calls (Invoke), routines, then
//      main-thread continuations (posted functions, finished delays, async scene loads)
//   6. OnLateFrame, then draw callbacks (canvases lay out their draw order)
//   7. deferred destroys
// An exception escaping any of these is logged with its stack and the frame goes on.
// Main thread only, except Post.
#include <functional>
#include <memory>

namespace engine {

class Object;

// Where in the frame a callback runs (see the steps above).
enum class FrameSlot { Event, Update, Draw };

class World;

class Player {
public:
    static Player& Get();

    // One frame of `realDelta` seconds (scaled by the clock's time scale for game time).
    // Calling it from inside a frame raises InvalidOperationException.
    void Step(float realDelta);
    bool InFrame() const;

    // A fresh world: every object is released without hooks, pending calls, routines and
    // continuations are dropped (pending delays are canceled), engine::Runtime and engine::Input
    // are reset, the shared Random is reseeded and one empty active scene is open; then the
    // reset hooks run, last added first. Registries (scenes, built-in resources, layer names)
    // and frame callbacks stay.
    void Reset();

    // Process state outside the world joins the reset through a hook: every singleton and
    // every static of the system (and each one added later) puts itself back to its first
    // state there, through engine::ResetSlot or a hook of its own. A test then starts from a
    // fresh process without clearing anything by hand, and the runner's last reset releases
    // the script environment before static destruction. Callable before main (from static
    // initialisation) and from a hook; a hook added during a reset first runs at the next.
    static void AddResetHook(std::function<void()> hook);

    // Application quit: OnAppQuit on every component, then every object is destroyed with its
    // hooks. Sets engine::App().quitRequested.
    void Quit();

    // Per-frame callbacks for engine services such as the tween engine; run in registration
    // order in step 5. Returns an id for RemoveFrameCallback.
    // `slot` picks step 4's event callbacks or step 6's draw callbacks instead.
    int AddFrameCallback(std::function<void()> callback, FrameSlot slot = FrameSlot::Update);
    void RemoveFrameCallback(int id);
    // The same for a callback that belongs to `owner`: it runs only while the owner lives and
    // leaves the list once the owner is released (also when a Reset releases it unhooked).
    int AddFrameCallback(const std::shared_ptr<Object>& owner, std::function<void()> callback, FrameSlot slot);

    // Runs `fn` on the main thread during the next continuation phase (step 5). Safe from any
    // thread; functions posted while the phase runs wait for the next frame.
    void Post(std::function<void()> fn);

    World& world() { return *world_; }

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

private:
    Player();
    std::unique_ptr<World> world_;
};

// Joins the reset from a static's initialiser, for statics that live in a class:
//   inline static const bool joinsReset_ = engine::JoinsReset([] { field = {}; });
inline bool JoinsReset(std::function<void()> hook) {
    Player::AddResetHook(std::move(hook));
    return true;
}

}  // namespace engine
