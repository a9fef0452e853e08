/*
 * Steps the player by chosen time spans and compares the hook calls made on scene components with
 * exact expected sequences. Recorder components and the tests' own callbacks append to the
 * fixture's one shared journal, so the order of its entries is the result under test. Entries made
 * while a test sets itself up land there too, which is why several tests clear the journal before
 * stepping. The remaining tests read the game clock, the captured log or a flag set inside a hook.
 */
#include "SceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Destroy.h"

using namespace engine;
using namespace scenetest;

namespace {

// Uses each way of scheduling work from a component, so that one journal shows where in the frame
// each kind runs. Ping is registered by name because Invoke looks it up by string.
class Busy : public Recorder {
public:
    using Recorder::Recorder;
    Busy(Journal* j, std::string label) : Recorder(j, std::move(label)) {
        physics = true;
        RegisterMethod("Ping", &Busy::Ping);
    }
    void OnStarted() override {
        Recorder::OnStarted();
        // A zero delay does not mean an immediate call: "invoke" appears after OnFrame and the
        // tweens of the same frame. StartRoutine does run at once, up to the first co_await, so
        // "routine begins" directly follows OnStarted.
        Invoke("Ping", 0);
        StartRoutine(Waiter());
    }
    void OnFrame() override {
        Recorder::OnFrame();
        // The frame count limits this to frame 1; otherwise "posted" would turn up in each later
        // frame as well.
        if (GameClock().FrameCount() == 1) Player::Get().Post([this] { Note("posted"); });
    }
    void Ping() { Note("invoke"); }
    ResumableRoutine Waiter() {
        Note("routine begins");
        co_await NextFrame();
        Note("routine resumes");
    }
};

}  // namespace

TEST_F(SceneTest, HookOrderOfFramesAsOneTable) {
    GameClock().SetFixedDeltaTime(0.02f);
    int cb = player.AddFrameCallback([&] { journal.push_back("tweens"); });
    auto o = SceneObject::Create("A");
    o->AddComponent<Busy>(&journal, "a");
    journal.push_back("-- frame 1");
    player.Step(0.02f);
    journal.push_back("-- frame 2");
    player.Step(0.02f);
    // Destruction is deferred. The object still gets OnFrame and OnLateFrame in frame 3, and
    // OnDisabled and OnDestroyed come at the end of that frame.
    Destroy(o);
    journal.push_back("-- frame 3");
    player.Step(0.01f);  // below the fixed step: no physics
    player.RemoveFrameCallback(cb);

    const Journal expected = {
        "a:OnCreated", "a:OnEnabled",
        "-- frame 1",
        "a:OnStarted", "a:routine begins", "a:OnPhysicsStep", "a:OnFrame", "tweens", "a:invoke", "a:posted", "a:OnLateFrame",
        "-- frame 2",
        "a:OnPhysicsStep", "a:OnFrame", "tweens", "a:routine resumes", "a:OnLateFrame",
        "-- frame 3",
        "a:OnFrame", "tweens", "a:OnLateFrame", "a:OnDisabled", "a:OnDestroyed",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneTest, ActivationDrivesEnableDisableAndDefersCreation) {
    auto parent = SceneObject::Create("P");
    parent->SetActive(false);
    auto child = SceneObject::Create("C", parent->transformPtr());
    auto r = child->AddComponent<Recorder>(&journal, "c");
    EXPECT_TRUE(journal.empty()) << "no hooks on an inactive object";
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // The second call changes nothing and must not log another OnDisabled. The step that follows
    // runs with the component disabled, so OnStarted waits until the step after SetEnabled(true).
    r->SetEnabled(false);
    r->SetEnabled(false);
    player.Step(0.1f);
    r->SetEnabled(true);
    player.Step(0.1f);
    child->SetActive(false);
    player.Step(0.1f);
    const Journal expected = {"c:OnCreated", "c:OnEnabled", "c:OnDisabled", "c:OnEnabled",
                              "c:OnStarted", "c:OnFrame",   "c:OnLateFrame", "c:OnDisabled"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneTest, ExceptionInOneHookDoesNotStopTheOthers) {
    // Sits between two recorders and fails in two hooks with two kinds of exception, one from the
    // engine and one from the standard library. Both must be caught per component for "after" to
    // run.
    struct Thrower : SceneComponent {
        void OnFrame() override { throw InvalidOperationException("boom in OnFrame"); }
        void OnLateFrame() override { throw std::runtime_error("plain failure"); }
    };
    LogCapture log;
    auto o = SceneObject::Create("A");
    o->AddComponent<Recorder>(&journal, "before");
    o->AddComponent<Thrower>();
    o->AddComponent<Recorder>(&journal, "after");
    journal.clear();
    player.Step(0.1f);
    player.Step(0.1f);
    const Journal expected = {"before:OnStarted", "after:OnStarted", "before:OnFrame", "after:OnFrame",
                              "before:OnLateFrame", "after:OnLateFrame", "before:OnFrame", "after:OnFrame",
                              "before:OnLateFrame", "after:OnLateFrame"};
    EXPECT_EQ(journal, expected);
    auto errors = log.Entries();
    // Two failing hooks over two frames make four entries, in the order they were thrown. The
    // assertion is fatal because the lines below index into the list.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].level, LogLevel::Error);
    EXPECT_EQ(errors[0].message, "boom in OnFrame");
    EXPECT_FALSE(errors[0].stack.empty());
    EXPECT_EQ(errors[1].message, "plain failure");
}

TEST_F(SceneTest, TimeScaleZeroFreezesGameTimeButNotUnscaledTime) {
    GameClock().SetFixedDeltaTime(0.02f);
    auto o = SceneObject::Create("A");
    o->AddComponent<Recorder>(&journal, "a")->physics = true;
    player.Step(0.1f);
    GameClock().SetTimeScale(0);
    float frozen = GameClock().Time();
    journal.clear();
    for (int i = 0; i < 5; ++i) player.Step(0.1f);
    EXPECT_FLOAT_EQ(GameClock().Time(), frozen);
    EXPECT_FLOAT_EQ(GameClock().DeltaTime(), 0);
    // One step at normal speed and five frozen ones, 0.1 each, add up to 0.6 of unscaled time.
    EXPECT_NEAR(GameClock().UnscaledTime(), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(GameClock().UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:OnPhysicsStep"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:OnFrame"), 5);
}

TEST_F(SceneTest, PhysicsStepsFollowTheFixedInterval) {
    GameClock().SetFixedDeltaTime(0.02f);
    auto o = SceneObject::Create("A");
    o->AddComponent<Recorder>(&journal, "a")->physics = true;
    struct Case {
        float delta;
        int steps;
    } cases[] = {{0.01f, 0}, {0.01f, 1}, {0.05f, 2}, {0.012f, 1}, {0.0f, 0}};
    // The cases share one accumulator, so their order matters. With an interval of 0.02: 0.01
    // gives no step, the next 0.01 completes one, 0.05 gives two and leaves 0.01, 0.012 brings
    // that to 0.022 for one step, and a zero delta adds nothing.
    for (auto c : cases) {
        journal.clear();
        player.Step(c.delta);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:OnPhysicsStep"), c.steps) << c.delta;
    }
}

TEST_F(SceneTest, ComponentsAddedDuringAFrameStartOnTheNext) {
    struct Spawner : SceneComponent {
        Journal* j;
        explicit Spawner(Journal* jj) : j(jj) {}
        void OnFrame() override {
            if (!spawned) gameObject()->AddComponent<Recorder>(j, "late");
            spawned = true;
        }
        bool spawned = false;
    };
    auto o = SceneObject::Create("A");
    o->AddComponent<Spawner>(&journal);
    player.Step(0.1f);
    // Creation and enabling happen inside AddComponent, and the new component already takes part
    // in this frame's OnLateFrame. OnStarted waits for the next frame, so the first OnLateFrame
    // comes before it.
    EXPECT_EQ(journal, (Journal{"late:OnCreated", "late:OnEnabled", "late:OnLateFrame"}));
    journal.clear();
    player.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"late:OnStarted", "late:OnFrame", "late:OnLateFrame"}));
}

TEST_F(SceneTest, QuitRaisesAppQuitThenDestroysEverything) {
    auto o = SceneObject::Create("A");
    auto r = o->AddComponent<Recorder>(&journal, "a");
    journal.clear();
    player.Quit();
    // Quit does all this before it returns; no further step is needed to finish the destruction.
    EXPECT_EQ(journal, (Journal{"a:OnAppQuit", "a:OnDisabled", "a:OnDestroyed"}));
    EXPECT_TRUE(App().quitRequested);
    EXPECT_TRUE(r->IsDestroyed());
}

TEST_F(SceneTest, StepInsideAFrameIsRefused) {
    struct Nested : SceneComponent {
        bool refused = false;
        void OnFrame() override {
            // The exception has to be caught here, inside the hook: one that escapes is logged by
            // the player and would not reach the test.
            try {
                Player::Get().Step(0.1f);
            } catch (const InvalidOperationException&) {
                refused = true;
            }
        }
    };
    auto n = SceneObject::Create("A")->AddComponent<Nested>();
    player.Step(0.1f);
    EXPECT_TRUE(n->refused);
}
