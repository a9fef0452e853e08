// One frame of 10,000 movers on root objects (4,000 straight ones with a linear time curve,
// 4,000 Bezier ones with the default record, 2,000 spirals) through Player::Step, against a
// plain loop over arrays doing the same maths on the same curves and writing the same
// positions, scales and rotations. Each iteration times both back to back, so a change of machine load falls on
// both; ratio = frame time / plain loop time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "motion/BezierMoveInfo.h"
#include "motion/CustomBezierMoveToDestination.h"
#include "motion/CustomMoveToDestination.h"
#include "motion/CustomSpiralMoveToDestination.h"

namespace {

using engine::Vector3;

constexpr int kStraight = 4000, kBezier = 4000, kSpiral = 2000;
constexpr float kDelta = 0.001f;
constexpr float kPi = 3.1415927f;

// Long moves, so none ends while the benchmark runs.
constexpr float kStraightTime = 1e6f, kBezierSpeed = 1e-6f, kSpiralW = 5, kSpiralRounds = 1e6f;

Vector3 Start(int i) { return {float(i % 100), float(i / 100), 0}; }
Vector3 Destination(int i) { return {float(i % 100) + 5, float(i / 100), 2}; }

// `sharedRecord`: every Bezier mover uses one record (as objects of one template may), or each
// its own (its curves apart in memory).
void Populate(std::vector<std::shared_ptr<engine::SceneObject>>& keep, bool sharedRecord) {
    engine::Player::Get().Reset();
    auto linear = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, 1));
    for (int i = 0; i < kStraight; ++i) {
        auto o = engine::SceneObject::Create("straight");
        o->transform()->SetPosition(Start(i));
        auto m = o->AddComponent<CustomMoveToDestination>();
        m->destinationPosition = Destination(i);
        m->timeCurve = linear;
        m->totalTime = kStraightTime;
        m->DOMove();
        keep.push_back(std::move(o));
    }
    auto shared = std::make_shared<BezierMoveInfo>();
    shared->speed = kBezierSpeed;
    for (int i = 0; i < kBezier; ++i) {
        auto o = engine::SceneObject::Create("bezier");
        o->transform()->SetPosition(Start(i));
        auto m = o->AddComponent<CustomBezierMoveToDestination>();
        auto info = sharedRecord ? shared : std::make_shared<BezierMoveInfo>();
        info->speed = kBezierSpeed;
        m->movementInfo = {info};
        m->DOMove(0, Destination(i));
        keep.push_back(std::move(o));
    }
    for (int i = 0; i < kSpiral; ++i) {
        auto o = engine::SceneObject::Create("spiral");
        o->transform()->SetPosition(Start(i));
        auto m = o->AddComponent<CustomSpiralMoveToDestination>();
        m->w = kSpiralW;
        m->m_Round = kSpiralRounds;
        m->DOMove();
        keep.push_back(std::move(o));
    }
    engine::Player::Get().Step(kDelta);  // everyone has started
}

// The same state and maths, in arrays.
struct Plain {
    struct Straight {
        Vector3 start, dest;
        float time = 0, total = kStraightTime;
    };
    // The cubic a t^3 + b t^2 + c t + p0 of handles at the ends' own heights (heights 0).
    struct Bezier {
        float time = 0, total;
        Vector3 p0, a, b, c;
        Bezier(Vector3 s, Vector3 d) : total(Vector3::Distance(s, d) / kBezierSpeed), p0(s) {
            c = Vector3::zero();
            b = (d - s) * 3 - c;
            a = d - s - c - b;
        }
    };
    struct Spiral {
        Vector3 start;
        float time = 0;
    };
    engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The pace and scale curves: one pair for all, or a pair per mover, as the movers have them.
    std::vector<engine::AnimationCurve> paces, scales_;
    std::vector<Straight> straight;
    std::vector<Bezier> bezier;
    std::vector<Spiral> spiral;
    std::vector<Vector3> positions, scales;
    std::vector<engine::Quaternion> rotations;

    explicit Plain(bool sharedCurves) {
        const BezierMoveInfo defaults;
        paces.assign(sharedCurves ? 1 : kBezier, *defaults.speedCurve);
        scales_.assign(sharedCurves ? 1 : kBezier, *defaults.scaleCurve);
        for (int i = 0; i < kStraight; ++i) straight.push_back({Start(i), Destination(i)});
        for (int i = 0; i < kBezier; ++i) bezier.emplace_back(Start(i), Destination(i));
        for (int i = 0; i < kSpiral; ++i) spiral.push_back({Start(i)});
        positions.resize(kStraight + kBezier + kSpiral);
        scales.resize(kBezier);
        rotations.resize(kSpiral);
    }

    void Frame(float delta) {
        size_t at = 0;
        for (auto& s : straight) {
            const float t = s.time / s.total;
            const float f = std::fmin(std::fmax(linear.Evaluate(t), 0.0f), 1.0f);
            positions[at++] = s.start + (s.dest - s.start) * f;
            s.time += delta;
        }
        for (size_t i = 0; i < bezier.size(); ++i) {
            auto& b = bezier[i];
            const float t = b.time / b.total;
            const size_t c = paces.size() == 1 ? 0 : i;
            const float u = paces[c].Evaluate(t), k = scales_[c].Evaluate(t);
            const float u2 = u * u, u3 = u2 * u;
            positions[at++] = b.p0 + b.b * u2 + b.a * u3 + b.c * u;
            scales[i] = {k, k, k};
            b.time += delta;
        }
        for (size_t i = 0; i < spiral.size(); ++i) {
            auto& s = spiral[i];
            s.time += delta * 6;
            const float a = kSpiralW * s.time, r = 0.1f * s.time;
            positions[at++] = {s.start.x + r * std::cos(a), s.start.y + r * std::sin(a), 0};
            rotations[i] = engine::Quaternion::Euler(0, 0, a * 180 / kPi);
        }
        benchmark::ClobberMemory();
    }
};

template <class F>
double SecondsFor(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_MoversFrameVsPlainLoop(benchmark::State& state) {
    std::vector<std::shared_ptr<engine::SceneObject>> keep;
    Populate(keep, state.range(0) != 0);
    Plain plain(state.range(0) != 0);
    auto& player = engine::Player::Get();
    double frameSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const double frame = SecondsFor([&] { player.Step(kDelta); });
        plainSeconds += SecondsFor([&] { plain.Frame(kDelta); });
        frameSeconds += frame;
        state.SetIterationTime(frame);
    }
    const double movers = double(state.iterations()) * (kStraight + kBezier + kSpiral);
    state.counters["frame_ns_per_mover"] = frameSeconds / movers * 1e9;
    state.counters["plain_ns_per_mover"] = plainSeconds / movers * 1e9;
    state.counters["ratio"] = frameSeconds / plainSeconds;
    keep.clear();
    player.Reset();
}

}  // namespace

BENCHMARK(BM_MoversFrameVsPlainLoop)->ArgName("sharedRecord")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
