/*
 * Pins down when destruction happens, which hooks it runs and what it releases. Destroy queues an
 * object or component for the end of a frame, or for a later game time, while DestroyImmediate
 * acts before it returns. Tests hold shared pointers to see the destroyed state and weak pointers
 * to see that memory is freed. Local references are therefore dropped on purpose before a weak
 * pointer is checked.
 */
#include "SceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using namespace scenetest;

TEST_F(SceneTest, DeferredDestroyWaitsForTheEndOfTheFrame) {
    struct SelfDestroyer : Recorder {
        using Recorder::Recorder;
        bool sawAliveAfterDestroy = false;
        void OnFrame() override {
            Recorder::OnFrame();
            Destroy(gameObject());
            // Evaluated right after the request: the object and its component list must stay
            // usable for the rest of the frame.
            sawAliveAfterDestroy = !gameObject()->IsDestroyed() && GetComponent<SelfDestroyer>() != nullptr;
        }
    };
    auto o = SceneObject::Create("A");
    auto child = SceneObject::Create("child", o->transformPtr());
    auto c = o->AddComponent<SelfDestroyer>(&journal, "a");
    auto cr = child->AddComponent<Recorder>(&journal, "child");
    // Drops the notes made while the components were added, so the comparison starts with the
    // first frame.
    journal.clear();
    player.Step(0.1f);
    EXPECT_TRUE(c->sawAliveAfterDestroy);
    // Each phase visits parent and child before the next phase begins. The whole hierarchy is
    // disabled before any part of it gets OnDestroyed, so no component is torn down while another
    // is still enabled.
    EXPECT_EQ(journal, (Journal{"a:OnStarted", "child:OnStarted", "a:OnFrame", "child:OnFrame", "a:OnLateFrame",
                                "child:OnLateFrame", "a:OnDisabled", "child:OnDisabled", "a:OnDestroyed", "child:OnDestroyed"}));
    // Destroyed but still referenced: allocated, reporting itself destroyed, out of the scene.
    EXPECT_TRUE(o->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_TRUE(c->IsDestroyed());
    EXPECT_FALSE(IsAlive(cr));
    EXPECT_EQ(o->GetName(), "A");
    EXPECT_EQ(SceneObject::Find("A"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
    // Further frames must not call anything on the destroyed components, even though c and cr
    // still hold them.
    journal.clear();
    player.Step(0.1f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneTest, DestroyImmediateActsAtOnceAndReleasesWhenUnreferenced) {
    auto o = SceneObject::Create("A");
    o->AddComponent<Recorder>(&journal, "a");
    std::weak_ptr<SceneObject> weak = o;
    journal.clear();
    DestroyImmediate(o);
    EXPECT_EQ(journal, (Journal{"a:OnDisabled", "a:OnDestroyed"}));
    EXPECT_TRUE(o->IsDestroyed());
    o.reset();
    EXPECT_TRUE(weak.expired()) << "nothing else holds a destroyed object";
}

TEST_F(SceneTest, AComponentNamingAnAncestorDoesNotKeepADestroyedHierarchyAlive) {
    // A field holding the root (a target object, a panel above) closes a cycle through the
    // component list; destruction must still free the hierarchy.
    struct Holder : SceneComponent {
        std::shared_ptr<SceneObject> root;
    };
    struct Case {
        const char* name;
        bool deferred;
        bool holdComponent;
    };
    for (auto c : {Case{"deferred", true, false}, Case{"immediate", false, false}, Case{"component still held", true, true}}) {
        SCOPED_TRACE(c.name);
        auto root = SceneObject::Create("root");
        auto child = SceneObject::Create("child", root->transformPtr());
        auto holder = child->AddComponent<Holder>();
        // Closes the cycle: root owns child, child owns the component, and the component owns
        // root. Reference counts alone would never reach zero.
        holder->root = root;
        std::weak_ptr<SceneObject> weakRoot = root, weakChild = child;
        std::weak_ptr<Holder> weakHolder = holder;
        // Only the references inside the hierarchy may remain, or the weak pointers below would
        // stay valid because of the test itself.
        child.reset();
        if (!c.holdComponent) holder.reset();
        if (c.deferred) {
            Destroy(root);
            // Dropped before the frame runs, so the pending destroy has to work without the
            // caller's reference.
            root.reset();
            player.Step(0.1f);
        } else {
            DestroyImmediate(root);
            root.reset();
        }
        if (c.holdComponent) {
            // A component held from outside still owns the root through its field, so the test
            // clears that field by hand before asking for its object.
            holder->root.reset();
            EXPECT_EQ(holder->gameObject(), nullptr) << "a released component points at no object";
        }
        // Holds in all three cases: a component kept from outside does not keep the object it sat
        // on.
        EXPECT_TRUE(weakChild.expired());
        if (c.holdComponent) {
            EXPECT_FALSE(weakHolder.expired());
        } else {
            EXPECT_TRUE(weakRoot.expired());
            EXPECT_TRUE(weakHolder.expired());
        }
    }
}

TEST_F(SceneTest, DestroyingAComponentKeepsTheObject) {
    auto o = SceneObject::Create("A");
    auto r = o->AddComponent<Recorder>(&journal, "a");
    // Due after 1 s and so still pending when the component goes after 0.1 s. Destruction has to
    // drop it, which the IsInvoking check below confirms.
    r->Invoke("Nothing", 1);
    journal.clear();
    Destroy(r);
    EXPECT_NE(o->GetComponent<Recorder>(), nullptr) << "still there until the end of the frame";
    player.Step(0.1f);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(r->IsDestroyed());
    EXPECT_FALSE(o->IsDestroyed());
    EXPECT_FALSE(r->IsInvoking());
    EXPECT_EQ(r->gameObject(), nullptr);
    EXPECT_EQ(journal.back(), "a:OnDestroyed");
    // An object cannot exist without its transform, so destroying the transform alone is refused.
    EXPECT_THROW(DestroyImmediate(o->transform()), InvalidOperationException);
}

TEST_F(SceneTest, ComponentDestroyingItselfImmediatelyInItsHookIsSafe) {
    struct Vanisher : SceneComponent {
        int frames = 0;
        void OnFrame() override {
            ++frames;
            // Destroys the object whose hook is running. No member is touched after this line.
            DestroyImmediate(gameObject());
        }
    };
    auto o = SceneObject::Create("A");
    auto v = o->AddComponent<Vanisher>();
    // A second component of the same kind makes the frame go on to another hook after the first
    // one has removed itself.
    SceneObject::Create("B")->AddComponent<Vanisher>();
    o.reset();
    std::weak_ptr<Vanisher> weak = v;
    // With o and v gone, only the engine can keep the component alive during its own hook, and it
    // must let go by the end of the frame.
    v.reset();
    player.Step(0.1f);
    EXPECT_TRUE(weak.expired());
    player.Step(0.1f);
}

TEST_F(SceneTest, OnCreatedIsWhatDestroyedNeeds) {
    // A component that never became active gets no OnDestroyed (it never had OnCreated).
    auto o = SceneObject::Create("A");
    // Deactivated before the component is added, so OnCreated does not run. Since OnDestroyed is
    // its counterpart, it must not run either, and the journal stays empty.
    o->SetActive(false);
    o->AddComponent<Recorder>(&journal, "a");
    DestroyImmediate(o);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneTest, AddingToADestroyedObjectFails) {
    auto o = SceneObject::Create("A");
    DestroyImmediate(o);
    EXPECT_THROW(o->AddComponent<Recorder>(), InvalidOperationException);
}

TEST_F(SceneTest, NothingJoinsAnObjectWhileItIsBeingDestroyed) {
    struct Clinger : SceneComponent {
        bool refused = false;
        void OnDestroyed() override {
            try {
                // Parenting to an object that is being torn down throws. If it were accepted, the
                // new child would join a hierarchy whose destruction is already under way.
                SceneObject::Create("late child", transformPtr());
            } catch (const ArgumentException&) {
                refused = true;
            }
        }
        Transform* transformPtr() const { return sceneObject()->transformPtr(); }
    };
    auto o = SceneObject::Create("A");
    auto c = o->AddComponent<Clinger>();
    DestroyImmediate(o);
    // True only if OnDestroyed ran and the creation was refused, so this checks both.
    EXPECT_TRUE(c->refused);
    EXPECT_EQ(o->transform()->childCount(), 0);
}

TEST_F(SceneTest, DelayedDestroyWaitsForGameTime) {
    struct Case {
        float delay, timeScale;
        int framesAlive;  // frames of 0.1 s that end with the object still alive (-1: never destroyed in 10)
    };
    // At 0.25 s and scale 1 the object survives the frames ending at 0.1 and 0.2 and goes in the
    // third. At scale 0.5 a frame adds 0.05 s, so 0.22 is passed in the fifth, after four alive. A
    // delay of zero or less ends with the first frame, and at scale 0 the time never comes.
    for (auto c : {Case{0.25f, 1, 2}, Case{0.1f, 1, 0}, Case{0, 1, 0}, Case{-1, 1, 0}, Case{0.22f, 0.5f, 4}, Case{0.25f, 0, -1}}) {
        player.Reset();
        GameClock().SetTimeScale(c.timeScale);
        auto o = SceneObject::Create("A");
        auto comp = o->AddComponent<Recorder>(&journal, "a");
        Destroy(o, c.delay);
        int alive = 0;
        // The limit of ten frames ends the case in which the object is never destroyed.
        while (alive < 10) {
            player.Step(0.1f);
            if (o->IsDestroyed()) break;
            ++alive;
        }
        EXPECT_EQ(alive, c.framesAlive < 0 ? 10 : c.framesAlive) << c.delay << " at scale " << c.timeScale;
        EXPECT_EQ(comp->IsDestroyed(), o->IsDestroyed());
    }
    // A delayed component destroy keeps its object; a pending one does not survive a reset.
    player.Reset();
    auto o = SceneObject::Create("B");
    auto comp = o->AddComponent<Recorder>(&journal, "b");
    Destroy(comp, 0.05f);
    player.Step(0.1f);
    EXPECT_TRUE(comp->IsDestroyed());
    EXPECT_FALSE(o->IsDestroyed());
    std::weak_ptr<SceneObject> weak = o;
    // Due in 5 s, far beyond any frame run here. After the reset neither the scene nor the pending
    // request may still hold the object.
    Destroy(o, 5);
    o.reset(), comp.reset();
    player.Reset();
    EXPECT_TRUE(weak.expired());
}
