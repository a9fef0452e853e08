// Delayed calls by name, routines and continuations: the parts of the frame that run code
// scheduled earlier.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace engine {

// Queues a call by method name for RunInvokes. A destroyed owner is ignored without an error,
// while an owner outside a scene throws.
void World::AddInvoke(SceneComponent* owner, const std::string& name, float delay, float rate) {
    if (owner->IsDestroyed()) return;
    if (!owner->owner_ || !owner->owner_->scene())
        throw InvalidOperationException("Invoke needs a component on a scene object in a scene");
    // The due time is in game time. With Time() at 10 and a delay of 2 the entry is due at 12 and
    // runs in the first frame whose time has reached that.
    invokes_.push_back({nextInvoke_++, owner, name, GameClock().Time() + delay, rate});
}

// A null name drops every delayed call of the owner; otherwise each entry with that name goes,
// however often it was added.
void World::CancelInvokes(SceneComponent* owner, const std::string* name) {
    std::erase_if(invokes_, [&](const InvokeEntry& e) { return e.owner == owner && (!name || e.name == *name); });
}

bool World::HasInvoke(const SceneComponent* owner, const std::string* name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return e.owner == owner && (!name || e.name == *name); });
}

// Works from a snapshot of (due, seq) pairs, so calls run by due time and ties run in the order
// they were added. A call added by an invoked method waits for the next frame, even with a delay
// of zero.
void World::RunInvokes() {
    float now = GameClock().Time();
    std::vector<std::pair<float, uint64_t>> due;
    for (auto& e : invokes_)
        if (e.due <= now) due.emplace_back(e.due, e.seq);
    std::sort(due.begin(), due.end());
    for (auto& [when, seq] : due) {
        // Looked up again by seq because an earlier call in this pass may have added or erased
        // entries, which shifts positions in invokes_.
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [seq = seq](const InvokeEntry& e) { return e.seq == seq; });
        if (it == invokes_.end()) continue;  // canceled by an earlier call
        SceneComponent* owner = it->owner;
        std::string name = it->name;
        // The entry is advanced or erased before the method runs, so the method can cancel its own
        // repeat. The next due time builds on the old one, not on now: due 1.0 with rate 0.5 at
        // time 2.2 runs once and becomes 1.5, so missed repeats catch up one per frame.
        if (it->rate > 0) it->due += it->rate;
        else invokes_.erase(it);
        Guard([&] {
            if (!owner->CallMethod(name))
                log::Error("Trying to Invoke method: " + name + " couldn't be called: no parameterless method of that name is registered on '" +
                           owner->GetName() + "'");
        });
    }
}

RoutineHandle World::StartRoutine(SceneComponent* owner, ResumableRoutine routine) {
    if (!routine.valid() || routine.done()) return {};
    if (owner->IsDestroyed() || !owner->owner_ || !owner->owner_->activeInHierarchy()) {
        log::Error("Routine couldn't be started because the scene object '" + owner->GetName() + "' is inactive!");
        return {};
    }
    // Entries are held by pointer so that e stays valid when the routine starts others and
    // routines_ grows.
    routines_.push_back(std::make_unique<RoutineEntry>(RoutineEntry{nextRoutine_++, owner, std::move(routine)}));
    RoutineEntry& e = *routines_.back();
    // The id is copied because the sweep below may destroy the entry if the routine has already
    // finished.
    uint64_t id = e.id;
    ResumeRoutine(e);  // runs at once up to its first wait
    SweepRoutines();
    return {id};
}

void World::ResumeRoutine(RoutineEntry& e) {
    // A count above zero keeps SweepRoutines from destroying a coroutine that is still executing,
    // for instance one that stops itself.
    ++e.running;
    ++hookDepth_;
    try {
        e.routine.Resume();  // the routine's own exceptions are logged by its promise
    } catch (...) {
        LogHookException();
    }
    --hookDepth_;
    --e.running;
    if (e.routine.done()) e.stopped = true;
}

// Only marks the entries; SweepRoutines destroys them once they are not running and no RunRoutines
// pass is walking the list.
void World::StopRoutines(SceneComponent* owner, uint64_t id) {
    bool any = false;
    for (auto& e : routines_)
        if (e->owner == owner && (id == 0 || e->id == id)) e->stopped = any = true;
    if (any) SweepRoutines();
}

void World::SweepRoutines() {
    if (routinePhase_ > 0) return;  // the phase sweeps when it ends
    // Destroying a routine runs its locals' destructors, which may stop other routines.
    std::vector<std::unique_ptr<RoutineEntry>> dead;
    for (auto& e : routines_)
        if (e->stopped && e->running == 0) dead.push_back(std::move(e));
    // The moved-from slots are removed before dead is cleared, since a destructor that calls
    // StopRoutines walks routines_ and would otherwise meet null entries.
    std::erase(routines_, nullptr);
    dead.clear();
}

void World::RunRoutines() {
    ++routinePhase_;
    // The count is fixed at the start: routines started during the pass have already run to their
    // first wait and are polled from the next frame on.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.stopped || e.running) continue;
        bool ready = false;
        try {
            ready = e.routine.ReadyToResume();
        } catch (...) {  // a failing wait condition ends its routine
            LogHookException();
            e.stopped = true;
        }
        if (ready) ResumeRoutine(e);
    }
    --routinePhase_;
    SweepRoutines();
}

// Uses unscaled time, so 250 milliseconds is 0.25 s whatever the game's time scale. The canceled
// flag must stay valid while the entry waits, as ReleaseAll writes through it.
void World::AddDelay(int milliseconds, std::coroutine_handle<> h, bool* canceled) {
    delays_.push_back({nextDelay_++, GameClock().UnscaledTime() + milliseconds / 1000.0f, h, canceled});
}

void World::Post(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

// Runs posted functions, then due delays, then scene loads. Work can therefore pass down within
// one call: a load queued by a resumed delay still opens in this pass.
void World::RunContinuations() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        // Swapped out so that the functions run without the lock; one that calls Post again would
        // otherwise deadlock, and its new function waits for the next pass.
        posted.swap(posted_);
    }
    for (auto& fn : posted) Guard(fn);

    float now = GameClock().UnscaledTime();
    // Due entries are copied out and erased before the first resume, because a resumed coroutine
    // may call AddDelay and change delays_.
    std::vector<DelayEntry> due;
    for (auto& d : delays_)
        if (d.due <= now) due.push_back(d);
    std::erase_if(delays_, [now](const DelayEntry& d) { return d.due <= now; });
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (auto& d : due) Guard([&] { d.handle.resume(); });

    auto loads = std::move(sceneLoads_);
    sceneLoads_.clear();
    for (auto& l : loads) {
        Guard([&] { OpenScene(l.name, l.mode); });
        // Progress and completion follow even when OpenScene failed, so code waiting on the
        // operation is not left hanging.
        l.op->SetProgress(1);
        Guard([&] { l.op->Complete(); });
    }
}

}  // namespace engine
