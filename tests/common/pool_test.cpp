/*
 * Tests the pools that ObjectPoolManager keeps by name for scene objects and by element type for
 * plain objects. Pooled scene objects are parked under an "ObjectPool" root below the object
 * called "GameManager", and the fixture builds that scene anew for each test. Both kinds work as
 * stacks, so the last object stored comes out first. They differ when empty: a named pool answers
 * null, a typed pool throws.
 */
#include <gtest/gtest.h>

#include "common/ObjectPoolManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"

using DOVoruruvod::GameObjectPool;
using DOVoruruvod::ObjectPool;
using DOVoruruvod::ObjectPoolManager;
using engine::SceneObject;

namespace {

// Both texts end in front of the pool name, which the expected messages append.
const char* kEmptyStack = "No object available & cannot grow pool: ";
const char* kEmptyPool = "No object available in pool. Consider setting fixedSize to false.: ";

class Pools : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Player::Get().Reset();
        gameManager = SceneObject::Create("GameManager");
        // The offset makes local and world positions differ. The root expected at local (100, 100,
        // 0) would be at world (105, 100, 0), so mixing up the two would show.
        gameManager->transform()->SetLocalPosition({5, 0, 0});
        manager = gameManager->AddComponent<ObjectPoolManager>();
        prefab = engine::ObjectTemplate::Create("Coin");
    }
    void TearDown() override { engine::Player::Get().Reset(); }

    // Looks the root up afresh on each call, because a test may destroy it and have the manager
    // make a new one.
    std::shared_ptr<engine::Transform> Root() const { return gameManager->transform()->Find("ObjectPool"); }

    std::shared_ptr<SceneObject> gameManager;
    std::shared_ptr<ObjectPoolManager> manager;
    std::shared_ptr<engine::ObjectTemplate> prefab;
};

}  // namespace

TEST_F(Pools, CreatedPoolHandsOutClonesLastFirstThenNone) {
    // Three clones are made at once. The 10 does not let the pool grow: the fourth Get below still
    // returns null.
    auto pool = manager->CreatePool("coins", 3, 10, prefab);
    auto root = Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->localPosition(), engine::Vector3(100, 100, 0));
    EXPECT_EQ(root->localScale(), engine::Vector3(1, 1, 1));
    ASSERT_EQ(root->childCount(), 3);
    // Holds on to the clones in creation order, so the order in which they are handed out can be
    // compared with it.
    const auto clones = root->children();
    EXPECT_EQ(clones[0]->GetName(), "Coin(Clone)");

    engine::LogCapture log;
    // Counts down from index 2 to 0, since the clone stored last is on top of the stack.
    for (int i = 2; i >= 0; --i) EXPECT_EQ(manager->Get("coins"), clones[size_t(i)]);
    EXPECT_EQ(manager->Get("coins"), nullptr);
    // One failed Get logs two warnings, first about the empty stack and then about the pool, both
    // with the pool's name.
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{kEmptyStack + std::string("coins"), kEmptyPool + std::string("coins")}));
    EXPECT_EQ(clones[0]->transformPtr()->parentPtr(), root.get()) << "handed out, still under the root";
    EXPECT_EQ(manager->GetPool("coins"), pool);
}

TEST_F(Pools, UnknownNameGetsAnEmptyPoolThatKeepsReleasedObjects) {
    engine::LogCapture log;
    // Asking for an unknown name registers an empty pool under it, which is why GetPool finds one
    // just below.
    EXPECT_EQ(manager->Get("fx"), nullptr);
    EXPECT_TRUE(log.Entries().empty()) << "no warning for a new pool";
    ASSERT_NE(manager->GetPool("fx"), nullptr);
    auto spark = SceneObject::Create("spark");
    spark->transform()->SetLocalPosition({1, 2, 3});
    // Release moves the object under the root but keeps its local position, so (1, 2, 3) now
    // counts from the root.
    manager->Release("fx", spark);
    EXPECT_EQ(spark->transformPtr()->parentPtr(), Root().get());
    EXPECT_EQ(spark->transform()->localPosition(), engine::Vector3(1, 2, 3)) << "parked at its local offset";
    EXPECT_EQ(manager->Get("fx"), spark);

    manager->Release("other", spark);  // creates "other" and stores there
    EXPECT_EQ(manager->GetPool("other")->availableObjStack.size(), 1u);
    // The name passed must match the pool's own. Here "fx" is handed an object for "other": it
    // logs the mismatch and stores nothing.
    manager->GetPool("fx")->ReturnObjectToPool("other", spark);
    EXPECT_TRUE(log.Contains("Trying to add object to incorrect pool fx "));
    EXPECT_TRUE(manager->GetPool("fx")->availableObjStack.empty());
}

TEST_F(Pools, ReplacedPoolAndClearAll) {
    manager->CreatePool("coins", 2, 0, prefab);
    manager->CreatePool("coins", 1, 0, prefab);  // the first pool's two clones stay parked
    manager->CreatePool("gems", 1, 0, prefab);
    // 2 clones from the replaced pool, 1 from its successor and 1 from "gems" make 4. Replacing a
    // pool drops its registration but leaves its clones in the scene.
    EXPECT_EQ(Root()->childCount(), 4);
    manager->ClearAll();
    // One frame is run before counting, so that destroys which wait for a frame have taken effect.
    engine::Player::Get().Step(0.016f);
    EXPECT_EQ(Root()->childCount(), 2) << "only the registered pools' objects are destroyed";
    EXPECT_EQ(manager->Get("coins"), nullptr);
    // ClearAll empties the pools but keeps them registered.
    EXPECT_NE(manager->GetPool("gems"), nullptr);
}

TEST_F(Pools, FailuresAndRootPlacement) {
    EXPECT_THROW(manager->CreatePool("bad", 1, 0, nullptr), engine::ArgumentException);
    // The missing template is refused before the pool is registered, so the failed call leaves no
    // half-made entry.
    EXPECT_EQ(manager->GetPool("bad"), nullptr);
    // A destroyed root is made again under "GameManager".
    engine::DestroyImmediate(Root()->gameObject());
    manager->CreatePool("coins", 1, 0, prefab);
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(Root()->childCount(), 1);

    // The reset removes "GameManager" from the scene. The new manager then finds no parent for its
    // root, and CreatePool throws.
    engine::Player::Get().Reset();
    auto lone = SceneObject::Create("NoManagerHere");
    auto orphan = lone->AddComponent<ObjectPoolManager>();
    EXPECT_THROW(orphan->CreatePool("x"), engine::NullReferenceException);
}

TEST_F(Pools, NoneOrDestroyedIsRefusedBeforeItBecomesADeadEntry) {
    auto dead = SceneObject::Create("dead");
    engine::DestroyImmediate(dead);
    EXPECT_THROW(manager->Release("fx", nullptr), engine::NullReferenceException);
    EXPECT_THROW(manager->Release("fx", dead), engine::NullReferenceException);
    // The refused Release has still registered "fx", so the pool can be read here, and its stack
    // is empty. A dead object on the stack would otherwise be handed out by a later Get.
    EXPECT_TRUE(manager->GetPool("fx")->availableObjStack.empty());
    EXPECT_EQ(manager->Get("fx"), nullptr);
}

namespace {
// Two types share the simple name Bullet so that the last part of the next test can ask for a
// typed pool under a clashing name.
struct Bullet : engine::Object {};
namespace other {
struct Bullet : engine::Object {};
}  // namespace other
}  // namespace

// Traces two elements: a is stored, its second release is refused, and b is stored on top. The
// gets then give b and a, and the third one throws. The refused release does not run the callback,
// so releases ends at 2 and not 3.
TEST_F(Pools, TypedPoolRefusesTheSecondReleaseOfTheTopElement) {
    int gets = 0, releases = 0;
    auto pool = manager->CreatePool<Bullet>([&](auto&) { ++gets; }, [&](auto&) { ++releases; });
    auto a = std::make_shared<Bullet>(), b = std::make_shared<Bullet>();
    engine::LogCapture log;
    manager->Release(a);
    manager->Release(a);  // already on top: logged, not stored again
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{"Internal error. Trying to destroy object that is already released to pool."});
    EXPECT_EQ(pool->countInactive(), 1);
    manager->Release(b);
    EXPECT_EQ(manager->Get<Bullet>(), b);
    EXPECT_EQ(manager->Get<Bullet>(), a);
    EXPECT_THROW(manager->Get<Bullet>(), engine::InvalidOperationException) << "two users never share one element";
    EXPECT_EQ(gets, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(pool->countAll(), 0);
    EXPECT_THROW(pool->Release(nullptr), engine::ArgumentNullException);

    // Same simple name, other element type.
    EXPECT_THROW(manager->GetPool<other::Bullet>(), engine::InvalidCastException);
    // No typed pool was made for this type, so both calls answer null. That differs from a pool
    // that exists but is empty, whose Get throws.
    EXPECT_EQ(manager->GetPool<engine::Object>(), nullptr);
    EXPECT_EQ(manager->Get<engine::Object>(), nullptr);
}
