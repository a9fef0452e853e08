// Script-level tests of the scroll views and the carousel: the scene is built here (the objects
// a game's templates would hold), the scripts configure, drive and hear them through pointer
// input.
#include <gtest/gtest.h>

#include "tests/support/PointerCanvas.h"

#include "tests/support/ScriptHarness.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/BindingBuilder.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScrollView.h"
#include "kernel/AutoStaticCodeRegister.h"
#include "ui/scroll/CircleList.h"
#include "ui/scroll/GCustomDragEventDispatcher.h"
#include "ui/scroll/GDragEventDispatcher.h"
#include "ui/scroll/RangeScrollRect.h"
#include "ui/scroll/UIScrollRectSetting.h"

using namespace engine;

namespace {

// Hands the scene's pieces to the scripts.
struct ScrollScene : Object {};

// Creates the object under its parent first and then sets a world position, so nested boxes can
// share the coordinates of the box around them. With `image` set the box also gets a UIImage,
// which gives the pointer something to hit; contents and templates go without.
std::shared_ptr<SceneObject> Box(const char* name, const std::shared_ptr<SceneObject>& parent, Vector2 at, Vector2 size,
                                 bool image = false) {
    auto o = SceneObject::Create(name, parent->transformPtr());
    o->transform()->SetPosition({at.x, at.y, 0});
    o->AddComponent<UIRect>()->SetSizeDelta(size);
    if (image) o->AddComponent<UIImage>();
    return o;
}

// Looks an object up by name and dereferences it unchecked, so it works only while the scene from
// BuildScene is alive. Names given to it should be unique in the scene, while a missing component
// comes back as null.
template <class T>
std::shared_ptr<T> Find(const char* name) {
    return SceneObject::Find(name)->GetComponent<T>();
}

void BuildScene() {
    Player::Get().Reset();
    App().platform = RuntimePlatform::Android;
    auto canvas = qmtest::MakePointerCanvas();

    // A pager, 200 x 100 at (300, 1500), whose page template holds an item with its own
    // vertical list and a custom dispatcher.
    auto pager = Box("Pager", canvas, {300, 1500}, {200, 100}, true);
    // Starts with no width and no children. The page template is placed under the pager itself,
    // not in this content.
    auto pagerContent = Box("PagerContent", pager, {300, 1500}, {0, 100});
    auto page = Box("Page", pager, {300, 1500}, {200, 100});
    auto pageItem = Box("PageItem", page, {300, 1500}, {100, 100}, true);
    auto pageList = Box("PageList", pageItem, {300, 1500}, {100, 300});
    // The list is 300 high in a 100 high view, which leaves 200 to scroll vertically. Horizontal
    // scrolling is off, so sideways drags are left for the pager.
    auto pageItemView = pageItem->AddComponent<UIScrollView>();
    pageItemView->content = pageList->GetComponent<UIRect>();
    pageItemView->horizontal = false;
    // Shares the object with the item's own scroll view, since this dispatcher chooses between
    // that view and the pager above it.
    pageItem->AddComponent<GCustomDragEventDispatcher>();
    auto range = pager->AddComponent<RangeScrollRect>();
    range->m_Content = pagerContent->GetComponent<UIRect>();
    // The template is handed over as a rect, so the page has to be complete with its item, list
    // and dispatcher before a script makes the pager use it.
    range->templateRect = page->GetComponent<UIRect>();

    // A horizontal outer view at (700, 700) holding a vertical list with arbitration, and in
    // the list an item with a plain dispatcher.
    auto outer = Box("Outer", canvas, {700, 700}, {400, 400}, true);
    auto outerContent = Box("OuterContent", outer, {700, 700}, {800, 400});
    // The two views scroll on different axes: the outer one has 800 of content in 400 of width,
    // the inner list 900 in 300 of height. A drag on the list can therefore be meant for either of
    // them.
    auto outerView = outer->AddComponent<UIScrollView>();
    outerView->content = outerContent->GetComponent<UIRect>();
    outerView->vertical = false;
    auto list = Box("List", outerContent, {700, 700}, {200, 300}, true);
    auto listContent = Box("ListContent", list, {700, 700}, {200, 900});
    auto listView = list->AddComponent<UIScrollView>();
    listView->content = listContent->GetComponent<UIRect>();
    listView->horizontal = false;
    list->AddComponent<UIScrollRectSetting>();
    // Placed 100 above the list's position, inside its 300 high view, so the pointer can reach it
    // before anything has scrolled.
    Box("ListItem", listContent, {700, 800}, {100, 50}, true)->AddComponent<GDragEventDispatcher>();

    // A carousel at (500, 300) that takes the pointer over 1000 x 600.
    auto carousel = Box("Carousel", canvas, {500, 300}, {1000, 500}, true);
    carousel->AddComponent<CircleList>();
}

// Adds the regular bindings and then the test's own type. The methods look their objects up when a
// script calls them, so the binding keeps no pointers into a scene that is reset between tests.
void Register(ScriptEnv& env) {
    StaticBindings::AutoStaticCodeRegister::Register(env);
    env.AddLazyBindingLoader(TypeOf<ScrollScene>("qmtest.ScrollScene"), [] {
        return BindingBuilder<ScrollScene>()
            .StaticMethod("Canvas", [] { return SceneObject::Find("Canvas"); })
            .StaticMethod("Pager", [] { return Find<RangeScrollRect>("Pager"); })
            .StaticMethod("PageItem", [] { return Find<GCustomDragEventDispatcher>("PageItem"); })
            .StaticMethod("OuterView", [] { return Find<UIScrollView>("Outer"); })
            .StaticMethod("ListView", [] { return Find<UIScrollView>("List"); })
            .StaticMethod("ListSetting", [] { return Find<UIScrollRectSetting>("List"); })
            .StaticMethod("ListItem", [] { return Find<GDragEventDispatcher>("ListItem"); })
            .StaticMethod("Carousel", [] { return Find<CircleList>("Carousel"); })
            .StaticMethod("NewItem", [](std::string name) {
                // The new object has no parent; it joins the scene's hierarchy once the script
                // passes its rect to a pager or carousel.
                return SceneObject::Create(std::move(name))->AddComponent<UIRect>();
            })
            .Build();
    });
}

// The scene has to exist before the script starts, because the script's first call may already ask
// for one of its objects. The closing reset removes it along with what the script added.
void RunScrollScript(const std::string& path) {
    BuildScene();
    qmtest::ExpectScriptPasses(path, &Register);
    Player::Get().Reset();
}

// Each of these tests builds the whole scene anew, so scroll offsets and added items do not carry
// over from one script to the next.
TEST(ScrollScripts, PagerDragsAndMoves) { RunScrollScript("ui/scroll_pager.js"); }
TEST(ScrollScripts, NestedListsAndDispatchers) { RunScrollScript("ui/scroll_nested.js"); }
TEST(ScrollScripts, Carousel) { RunScrollScript("ui/scroll_carousel.js"); }
TEST(ScrollScripts, PagerBuiltByTheScript) { RunScrollScript("ui/scroll_by_type.js"); }

}  // namespace
