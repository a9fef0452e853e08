#pragma once
// The frame driver's state and the lifecycle rules every scene class shares: activation,
// hooks, destruction, delayed calls, routines and continuations. Internal to engine/scene;
// other code goes through Player, SceneObject, SceneComponent and the free functions.
#include <array>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Player.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/ResumableRoutine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class World {
public:
    World();
    ~World();

    // --- objects and components
    std::shared_ptr<SceneObject> NewObject(std::string name);  // in no scene, no hooks
    void PlaceRoot(const std::shared_ptr<SceneObject>& o, Scene* scene);
    void PlaceChild(const std::shared_ptr<SceneObject>& o, Transform* parent);
    void SetSceneRecursive(SceneObject& o, Scene* scene);
    void Unlink(SceneObject& o);  // out of its parent's children or its scene's roots
    // False for a transform whose object is destroyed or being destroyed.
    static bool CanParent(const Transform& t);
    void AttachComponent(SceneObject& o, const std::shared_ptr<SceneComponent>& c);
    void RefreshActive(SceneObject& o);
    void CreateAndEnable(SceneComponent* c);
    void Disable(SceneComponent* c);
    void SetEnabled(SceneComponent* c, bool value);

    // --- destruction
    void DestroyLater(Object* o);
    void DestroyAfter(Object* o, float seconds);  // game time
    void DestroyNow(Object* o);
    void DestroyObjectNow(SceneObject& root);
    void DestroyComponentNow(SceneComponent& c);
    void KeepOnLoad(SceneObject& o);
    void ReleaseGraveyardIfIdle();
    void ReleaseGraveyard();
    static void DropComponents(SceneObject& o);

    // --- cloning and scenes
    std::shared_ptr<SceneObject> CloneTree(const SceneObject& src);
    std::shared_ptr<SceneObject> CloneTreeInto(const SceneObject& src, CloneMap& map, std::vector<SceneComponent*>& clones);
    std::shared_ptr<Scene> OpenScene(const std::string& name, LoadSceneMode mode);  // null when unregistered
    void QueueSceneLoad(std::shared_ptr<AsyncOperation> op, std::string name, LoadSceneMode mode);
    void VisitLoaded(bool includeInactive, const std::function<bool(SceneObject&)>& visit);

    // --- delayed calls and routines
    void AddInvoke(SceneComponent* owner, const std::string& name, float delay, float rate);
    void CancelInvokes(SceneComponent* owner, const std::string* name);
    bool HasInvoke(const SceneComponent* owner, const std::string* name) const;
    RoutineHandle StartRoutine(SceneComponent* owner, ResumableRoutine routine);
    void StopRoutines(SceneComponent* owner, uint64_t id);  // id 0: all of the owner's

    // --- continuations
    void AddDelay(int milliseconds, std::coroutine_handle<> h, bool* canceled);
    void Post(std::function<void()> fn);

    // --- the frame
    void Step(float realDelta);
    void Reset();
    void Quit();
    int AddFrameCallback(std::function<void()> cb, FrameSlot slot);
    void RemoveFrameCallback(int id);
    bool inFrame = false;
    // Counts changes of parent-child links and of child or root order (never reset), so that
    // what is worked out from the hierarchy is worked out again only after one.
    uint64_t hierarchyChanges = 0;
    // Counts components added to or taken from objects (never reset), the same way.
    uint64_t componentChanges = 0;
    // Counts changes of transforms that kept world values (Transform::anyWorldChanges).
    uint64_t keptWorldChanges = 0;

    // Runs a hook (or any engine callback) with exceptions logged.
    template <class F>
    void Guard(F&& f);

    // --- registries (outlive Reset)
    std::map<std::string, std::vector<std::shared_ptr<ObjectTemplate>>, std::less<>> sceneDefs;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> builtins;
    std::array<std::string, 32> layerNames;

    // --- open scenes
    std::vector<std::shared_ptr<Scene>> scenes;
    std::shared_ptr<Scene> activeScene;
    std::shared_ptr<Scene> keptScene;  // objects kept across loads

private:
    struct InvokeEntry {
        uint64_t seq;
        SceneComponent* owner;
        std::string name;
        float due;
        float rate;  // <= 0: once
    };
    struct RoutineEntry {
        uint64_t id;
        SceneComponent* owner;
        ResumableRoutine routine;
        bool stopped = false;
        int running = 0;
    };
    struct DelayEntry {
        uint64_t seq;
        float due;  // unscaled time
        std::coroutine_handle<> handle;
        bool* canceled;
    };
    struct SceneLoad {
        std::shared_ptr<AsyncOperation> op;
        std::string name;
        LoadSceneMode mode;
    };
    struct FrameCallback {
        int id;
        FrameSlot slot;
        std::shared_ptr<const std::function<void()>> fn;  // shared: each run holds it without copying it
    };

    void RunHookList(ComponentList& list, void (SceneComponent::*hook)());
    void RunStarts();
    void RunPhysics();
    void RunFrameCallbacks(FrameSlot slot);
    void RunInvokes();
    void RunRoutines();
    void ResumeRoutine(RoutineEntry& e);
    void SweepRoutines();
    void RunContinuations();
    void ProcessDestroys();
    void ReleaseAll();
    void OpenEmptyScenes();
    void CollectTree(SceneObject& root, std::vector<std::shared_ptr<SceneObject>>& out);

    ComponentList starts_{0}, frames_{1}, lates_{2}, physics_{3};
    std::vector<std::shared_ptr<Object>> pendingDestroy_;
    struct TimedDestroy {
        float due;  // game time
        std::shared_ptr<Object> object;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::shared_ptr<Object>> graveyard_;  // released after the frame, so raw pointers stay valid
    int hookDepth_ = 0;
    float physicsAccumulator_ = 0;
    int nextSceneHandle_ = 1;

    std::vector<InvokeEntry> invokes_;
    uint64_t nextInvoke_ = 1;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextRoutine_ = 1;
    int routinePhase_ = 0;
    std::vector<DelayEntry> delays_;
    uint64_t nextDelay_ = 1;
    std::vector<SceneLoad> sceneLoads_;
    std::vector<FrameCallback> frameCallbacks_;
    int nextFrameCallback_ = 1;

    std::mutex postedMutex_;  // guards posted_, the only state other threads touch
    std::vector<std::function<void()>> posted_;
};

World& TheWorld();
void LogHookException();

template <class F>
void World::Guard(F&& f) {
    ++hookDepth_;
    try {
        f();
    } catch (...) {
        LogHookException();
    }
    --hookDepth_;
}

}  // namespace engine
