// Costs of the utilities scripts call often: a pool round trip, a formatted log entry, the
// number conversions, a touch test over a few panels, and a sequence of commands.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/CompositeCommand.h"
#include "common/GDebug.h"
#include "common/ObjectPoolManager.h"
#include "common/Util.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Player.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGraphic.h"

namespace {

using DOVoruruvod::Util;

// Each object goes back before the next is requested, so at most one is out of the pool at a time.
// Creating the pool is left out of the measurement.
void BM_ScenePoolGetRelease(benchmark::State& state) {
    engine::Player::Get().Reset();
    auto gm = engine::SceneObject::Create("GameManager");
    auto pools = gm->AddComponent<DOVoruruvod::ObjectPoolManager>();
    auto prefab = engine::ObjectTemplate::Create("coin");
    pools->CreatePool("coins", 16, 0, prefab);
    for (auto _ : state) {
        auto go = pools->Get("coins");
        pools->Release("coins", go);
    }
    engine::Player::Get().Reset();
}
BENCHMARK(BM_ScenePoolGetRelease);

void BM_LogWithFormat(benchmark::State& state) {
    const engine::text::FormatArg args[] = {42, 3.5, "hero"};
    // The hook reads the finished message, so the formatted text has a consumer. It is removed
    // after the loop because it would otherwise also receive the entries logged by later
    // benchmarks.
    int hook = engine::log::AddHook([](const engine::LogEntry& e) { benchmark::DoNotOptimize(e.message.size()); });
    for (auto _ : state) GDebug::Log(engine::text::FormatArg("hp {0} speed {1:N2} of {2}"), args);
    engine::log::RemoveHook(hook);
}
BENCHMARK(BM_LogWithFormat);

void BM_IntAndFloat(benchmark::State& state) {
    // Both values are converted to the parameter type up front, so the loop measures the
    // conversion to a number and not the building of a string. The text case has spaces on both
    // sides of its digits.
    const Util::Convertible number = 2.5, text = std::string(" 1234 ");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::Int(number));
        benchmark::DoNotOptimize(Util::Int(text));
        benchmark::DoNotOptimize(Util::Float(number));
    }
}
BENCHMARK(BM_IntAndFloat);

// The argument is the number of panels, each with 8 images: 4 gives 32 images and 32 gives 256.
void BM_TouchTest(benchmark::State& state) {
    engine::Player::Get().Reset();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    std::shared_ptr<engine::SceneObject> last;
    for (int i = 0; i < state.range(0); ++i) {
        auto panel = engine::SceneObject::Create("panel");
        Util::SetOrder(panel->transform(), i);
        for (int k = 0; k < 8; ++k) {
            last = engine::SceneObject::Create("image", panel->transformPtr());
            // Places each image at the very point tested below, so the work grows with the panel
            // count. The object asked about is the last image of the panel with the highest order
            // value.
            last->transform()->SetPosition({500, 500, 0});
            last->AddComponent<engine::UIRect>();
            last->AddComponent<engine::UIGraphic>();
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(Util::CheckTouchOnGameObject({500, 500}, last));
    engine::Player::Get().Reset();
}
BENCHMARK(BM_TouchTest)->Arg(4)->Arg(32);

// Items that complete inside their own Execute: a sequence runs through in one call chain.
class Immediate : public AbstractCommand {
public:
    void Execute() override { InvokeComplete(); }
};

void BM_SequenceOfImmediateCommands(benchmark::State& state) {
    // The items are shared by all iterations, which works because Immediate keeps no state of its
    // own. Only the composite is new each time, so its executed count starts afresh.
    std::vector<std::shared_ptr<AbstractCommand>> items;
    for (int i = 0; i < 100; ++i) items.push_back(std::make_shared<Immediate>());
    for (auto _ : state) {
        auto run = std::make_shared<CompositeCommand>(CompositeCommandMode::SEQUENCE);
        for (auto& item : items) run->AddCommand(item);
        run->Execute();
        benchmark::DoNotOptimize(run->GetExecutedCount());
    }
}
BENCHMARK(BM_SequenceOfImmediateCommands);

}  // namespace
