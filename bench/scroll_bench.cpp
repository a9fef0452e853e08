// The scroll views' per-frame and per-event costs against plain loops doing the same writes and
// reads, measured in the same run; the counter "ratio" is the component's time over the
// baseline's.
//
// Pager: one coasting frame (OnLateFrame with a pull onto a page and a value-changed listener)
// at 3 and 100 pages, each iteration starting from the same state (one anchored-position write),
// beside a loop that writes the content's anchored position and reads its four world corners as
// often as the frame does ("sets" and "corner_reads").
// Carousel: one drag event (turn, layout, drawing order) at 8, 32 and 128 items beside a loop
// that computes the same sines and cosines and writes as many positions and scales.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "ui/scroll/CircleList.h"
#include "ui/scroll/RangeScrollRect.h"

namespace {

using namespace engine;

template <class F>
double NsPerCall(int reps, F f) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < reps; ++r) {
        f();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / reps;
}

// Counts the anchored-position writes a frame makes.
class CountingPager : public RangeScrollRect {
public:
    int sets = 0;
    void SetContentAnchoredPosition(Vector2 position) override {
        ++sets;
        RangeScrollRect::SetContentAnchoredPosition(position);
    }
};

void BM_CoastingPagerFrame(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    Player::Get().Reset();
    auto view = SceneObject::Create("View");
    view->AddComponent<UIRect>()->SetSizeDelta({200, 100});
    auto content = SceneObject::Create("Content", view->transformPtr());
    auto contentRect = content->AddComponent<UIRect>();
    contentRect->SetSizeDelta({0, 100});
    auto page = SceneObject::Create("Page", view->transformPtr());
    page->AddComponent<UIRect>()->SetSizeDelta({200, 100});
    auto pager = view->AddComponent<CountingPager>();
    pager->m_Content = contentRect;
    pager->templateRect = page->GetComponent<UIRect>();
    pager->OnValueChangedEvent = std::make_shared<RangeScrollRect::ValueChangedEvent>();
    float heard = 0;
    pager->OnValueChangedEvent->AddListener([&](Vector2 v) { heard += v.x; });
    pager->Init(1, pages);
    Player::Get().Step(0.02f);  // the unscaled frame time the step reads
    const Vector2 start(150, 0);
    auto frame = [&] {
        contentRect->SetAnchoredPosition(start);
        pager->m_Velocity = {-800, 0};
        pager->OnLateFrame();
    };
    frame();
    const int sets = pager->sets + 1;  // the reset's write, then the frame's
    constexpr int kCornerReads = 4;    // the bounds at the step's start and after the move, the two normalised reads
    std::array<Vector3, 4> corners{};
    const double baseline = NsPerCall(20000, [&] {
        for (int i = 0; i < sets; ++i) contentRect->SetAnchoredPosition(start + Vector2(float(i), 0));
        for (int i = 0; i < kCornerReads; ++i) corners = contentRect->GetWorldCorners();
        benchmark::DoNotOptimize(corners);
    });
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
                      double(state.iterations());
    state.counters["sets"] = sets;
    state.counters["corner_reads"] = kCornerReads;
    state.counters["baseline_ns"] = baseline;
    state.counters["ratio"] = ns / baseline;
    benchmark::DoNotOptimize(heard);
    Player::Get().Reset();
}
BENCHMARK(BM_CoastingPagerFrame)->Arg(3)->Arg(100)->Unit(benchmark::kNanosecond);

void BM_CarouselDragEvent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Player::Get().Reset();
    auto object = SceneObject::Create("Carousel");
    object->AddComponent<UIRect>()->SetSizeDelta({1000, 600});
    auto list = object->AddComponent<CircleList>();
    std::vector<std::shared_ptr<UIRect>> items;
    for (int i = 0; i < n; ++i) items.push_back(SceneObject::Create("Item")->AddComponent<UIRect>());
    list->BatchAddItem(items);
    auto e = std::make_shared<UIPointerEvent>();
    e->position = {0, 150};
    e->delta = {3, 0};

    const float phi = list->OriginalRotation;
    float angle = 0;
    const double baseline = NsPerCall(20000, [&] {
        angle += 0.0045f;
        const float sinPhi = std::sin(phi), cosPhi = std::cos(phi);
        for (int i = 0; i < n; ++i) {
            const float a = angle + 0.1f * float(i);
            const float c = std::cos(a), s = std::sin(a);
            items[i]->SetAnchoredPosition({c * 150 * sinPhi + s * 400 * cosPhi, c * 150 * cosPhi - s * 400 * sinPhi});
            items[i]->sceneObject()->transformPtr()->SetLocalScale({a, a, a});
        }
    });
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) list->OnDragged(e);
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
                      double(state.iterations());
    state.counters["baseline_ns"] = baseline;
    state.counters["ratio"] = ns / baseline;
    Player::Get().Reset();
}
BENCHMARK(BM_CarouselDragEvent)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kNanosecond);

}  // namespace
