/*
 * Checks how object trees are cloned from templates, found by name, tag, layer or type, and
 * brought in by loading scenes. MakePanel supplies a template whose components differ in how well
 * they survive cloning, and Recorder entries in the shared journal show which objects came to life
 * and when. A cloned Recorder writes to the same journal with a prime after its label, so "bar'"
 * is a clone and "bar" the original. Registered resources and registered scenes are kept outside
 * the objects, and the tests that add them clear them at the end.
 */
#include "SceneFixture.h"

#include "engine/core/Log.h"
#include "engine/scene/BuiltinResources.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using namespace scenetest;

namespace {

// Overrides the copy hook, so its value survives cloning. The cast relies on the clone having the
// same type as the source.
struct Counter : SceneComponent {
    int value = 0;
    void CopyFieldsTo(SceneComponent& clone) const override { static_cast<Counter&>(clone).value = value; }
};
struct Plain : SceneComponent {
    int value = 0;  // not copied: the default clone copies nothing but the type
};
// Cannot be built without an argument, so cloning has no way to create one and Instantiate throws
// NotSupportedException.
struct NoDefault : SceneComponent {
    explicit NoDefault(int) {}
};

// Builds the tree Panel > Bar > Hidden, where Hidden is switched off before its Recorder is added.
// The journal is held by pointer, in the clones as well, so it must outlive them all.
std::shared_ptr<ObjectTemplate> MakePanel(Journal* j) {
    auto t = ObjectTemplate::Create("Panel");
    auto root = t->root();
    root->SetTag("Player");
    root->transform()->SetLocalPosition({1, 2, 3});
    root->AddComponent<Counter>()->value = 42;
    root->AddComponent<Plain>()->value = 7;
    auto bar = SceneObject::Create("Bar", root->transformPtr());
    bar->AddComponent<Recorder>(j, "bar");
    auto hidden = SceneObject::Create("Hidden", bar->transformPtr());
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(j, "hidden");
    return t;
}

}  // namespace

TEST_F(SceneTest, TemplatesCloneTheirTreeUnderAParent) {
    auto t = MakePanel(&journal);
    EXPECT_TRUE(journal.empty()) << "template components never run";
    EXPECT_FALSE(t->root()->activeInHierarchy());

    auto uiRoot = SceneObject::Create("UIRoot");
    auto clone = Instantiate(*t, uiRoot->transformPtr());
    EXPECT_EQ(clone->GetName(), "Panel(Clone)");
    EXPECT_EQ(clone->transform()->parent().get(), uiRoot->transformPtr());
    EXPECT_EQ(clone->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(clone->tag(), "Player");
    // 42 arrives through CopyFieldsTo. Plain was set to 7 but has no such override, so its clone
    // shows the initial 0.
    EXPECT_EQ(clone->GetComponent<Counter>()->value, 42);
    EXPECT_EQ(clone->GetComponent<Plain>()->value, 0);
    EXPECT_NE(clone->GetComponent<Counter>(), t->root()->GetComponent<Counter>());
    EXPECT_EQ(clone->transform()->Find("Bar/Hidden")->gameObject()->GetName(), "Hidden");
    // Hidden is cloned in its inactive state, so its Recorder gets no hooks. The same state
    // explains the two counts below: one recorder by default, two when inactive objects are
    // included.
    EXPECT_EQ(journal, (Journal{"bar':OnCreated", "bar':OnEnabled"}));
    EXPECT_EQ(clone->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(clone->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(clone->transform()->Find("Bar")->gameObject()->GetComponentInParent<Counter>(), clone->GetComponent<Counter>());

    auto placed = Instantiate(*t, Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0), uiRoot->transformPtr());
    EXPECT_EQ(placed->transform()->position(), Vector3(5, 0, 0));

    // A live object can be cloned like a template. The copy gets a second suffix and no parent,
    // although its source sits under UIRoot.
    auto second = Instantiate(*clone);
    EXPECT_EQ(second->GetName(), "Panel(Clone)(Clone)");
    EXPECT_EQ(second->transform()->parent(), nullptr);

    // The border of a template holds both ways: nothing from the scene can be moved in, and no
    // part of the template can be moved out.
    EXPECT_THROW(clone->transform()->SetParent(t->root()->transformPtr()), InvalidOperationException);
    EXPECT_THROW(t->root()->transform()->GetChild(0)->SetParent(nullptr), InvalidOperationException);

    auto odd = ObjectTemplate::Create("Odd");
    odd->root()->AddComponent<NoDefault>(1);
    EXPECT_THROW(Instantiate(*odd), NotSupportedException);
}

TEST_F(SceneTest, BuiltinResourcesByName) {
    auto t = MakePanel(&journal);
    BuiltinResources::Register("BootstrapPanel", t);
    EXPECT_EQ(BuiltinResources::Load<ObjectTemplate>("BootstrapPanel"), t);
    // Asking for an existing name with the wrong type gives null, just as a missing name does,
    // instead of an exception.
    EXPECT_EQ(BuiltinResources::Load<AsyncOperation>("BootstrapPanel"), nullptr);
    EXPECT_EQ(BuiltinResources::Load("Missing"), nullptr);
    player.Reset();
    EXPECT_EQ(BuiltinResources::Load("BootstrapPanel"), t) << "the registry outlives a reset";
    BuiltinResources::Clear();
    EXPECT_EQ(BuiltinResources::Load("BootstrapPanel"), nullptr);
}

TEST_F(SceneTest, FindByNameTagLayerAndType) {
    auto cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto ui = SceneObject::Create("UIRoot");
    auto canvas = SceneObject::Create("Canvas", ui->transformPtr());
    canvas->SetLayer(SceneObject::NameToLayer("UI"));
    canvas->AddComponent<Counter>();
    auto off = SceneObject::Create("Off");
    // Off shares its tag with the camera but is inactive, so the tag lookups below must see one
    // object, not two.
    off->SetTag("MainCamera");
    off->AddComponent<Plain>();
    off->SetActive(false);

    EXPECT_EQ(SceneObject::Find("Canvas"), canvas);
    EXPECT_EQ(SceneObject::Find("UIRoot/Canvas"), canvas);
    EXPECT_EQ(SceneObject::Find("Off"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("MainCamera"), cam);
    EXPECT_EQ(SceneObject::FindGameObjectsWithTag("MainCamera").size(), 1u);
    EXPECT_EQ(FindObjectOfType<Counter>(), canvas->GetComponent<Counter>());
    EXPECT_EQ(FindObjectOfType<Plain>(), nullptr);
    EXPECT_NE(FindObjectOfType<Plain>(true), nullptr);
    EXPECT_EQ(canvas->layer(), 5);

    // Names without a layer, the empty one included, map to -1. The way back from number to name
    // is checked for the real layers only.
    struct Layer {
        const char* name;
        int index;
    } layers[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"HUD", 8}, {"Nope", -1}, {"", -1}};
    for (auto l : layers) {
        EXPECT_EQ(SceneObject::NameToLayer(l.name), l.index) << l.name;
        if (l.index >= 0) {
            EXPECT_EQ(SceneObject::LayerToName(l.index), l.name);
        }
    }
    EXPECT_EQ(SceneObject::LayerToName(3), "");
    EXPECT_EQ(SceneObject::LayerToName(40), "");
    // A layer number out of range is an error when set, while LayerToName(40) above just answers
    // with an empty name.
    EXPECT_THROW(canvas->SetLayer(32), ArgumentException);
    EXPECT_EQ(canvas->GetOrAddComponent<Counter>(), canvas->GetComponent<Counter>());
    // Counter and the component that comes with the object itself. A third entry would mean that
    // GetOrAddComponent had added a second Counter.
    EXPECT_EQ(canvas->GetComponents<SceneComponent>().size(), 2u);
}

TEST_F(SceneTest, ScenesLoadByNameReplacingOrAdded) {
    auto level = ObjectTemplate::Create("LevelRoot");
    level->root()->AddComponent<Recorder>(&journal, "level");
    SceneManager::RegisterScene("Level1", {level});
    auto boot = SceneObject::Create("Boot");
    boot->AddComponent<Recorder>(&journal, "boot");
    auto temp = SceneObject::Create("Temp");
    temp->AddComponent<Recorder>(&journal, "temp");
    DontDestroyOnLoad(boot);
    journal.clear();

    SceneManager::LoadScene("Level1");
    // The old objects are gone before the new ones are created. boot leaves no entry because
    // DontDestroyOnLoad took it out of the scene being replaced.
    EXPECT_EQ(journal, (Journal{"temp:OnDisabled", "temp:OnDestroyed", "level':OnCreated", "level':OnEnabled"}));
    EXPECT_TRUE(temp->IsDestroyed());
    EXPECT_FALSE(boot->IsDestroyed());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level1");
    EXPECT_EQ(SceneObject::Find("LevelRoot")->GetName(), "LevelRoot") << "scene objects keep their names";

    journal.clear();
    auto op = SceneManager::LoadSceneAsync("Level1", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    bool completed = false;
    // The flag takes its value from the operation, so it ends up true only if the listener ran and
    // the operation already counted as done by then.
    op->AddCompletedListener([&](AsyncOperation& o) { completed = o.isDone(); });
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0);
    player.Step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level1");
    EXPECT_EQ(SceneManager::GetSceneAt(0)->rootCount(), 1);

    LogCapture log;
    // An unknown scene is logged as an error, without an exception. The asynchronous form returns
    // null, so callers have to test the result, and the loaded scenes stay as they were.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    SceneManager::ClearRegisteredScenes();
}

TEST_F(SceneTest, KeepingAcrossLoadsNeedsARoot) {
    LogCapture log;
    auto root = SceneObject::Create("root");
    auto child = SceneObject::Create("child", root->transformPtr());
    DontDestroyOnLoad(child);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    // The call on the child only warned. Made on the root, here through its transform, it moves
    // the whole tree, so the child changes scene too.
    DontDestroyOnLoad(root->transform());
    EXPECT_EQ(root->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(child->scene(), root->scene());
}
