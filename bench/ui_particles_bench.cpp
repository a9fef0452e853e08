// The UI particle graphic's mesh rebuild at 15 and at 1,000 live particles, against writing the
// same quads (same corner maths, same vertex and index layout) into reserved vectors. Both
// run in each iteration, so the ratio compares them under the same machine state. Heap
// allocations during the rebuilds are counted after a warm-up rebuild: the goal is none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/AllocationCount.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIVertexBuffer.h"
#include "ui/screen/UIParticleSystem.h"

namespace {

using Clock = std::chrono::steady_clock;

// The same corners as the graphic's, written into plain vectors.
void PlainQuads(const std::vector<engine::Particle>& live, std::vector<engine::UIVertex>& verts, std::vector<int>& indices) {
    // Clearing keeps the capacity, so with the caller's reserve of 4 vertices and 6 indices per
    // particle no push reallocates.
    verts.clear();
    indices.clear();
    for (const auto& p : live) {
        // Degrees become radians with the sign flipped, so positive rotation turns clockwise with
        // y up. s is half the side, because the corners lie one s either way from the centre. With
        // rotation 90 and size 10, right is about (0, -5) and up about (5, 0).
        const float r = p.rotation * -0.017453292f, r90 = r + 1.5707964f, s = p.startSize * 0.5f;
        const engine::Vector2 c{p.position.x, p.position.y};
        const engine::Vector2 right = engine::Vector2{std::cos(r), std::sin(r)} * s;
        const engine::Vector2 up = engine::Vector2{std::cos(r90), std::sin(r90)} * s;
        // The corner order must match uv below. Unrotated with s = 5, the offsets run (-5, -5),
        // (-5, 5), (5, 5), (5, -5), pairing with (0, 0), (0, 1), (1, 1), (1, 0).
        const engine::Vector2 corners[4] = {c - right - up, c - right + up, c + right + up, c + right - up};
        const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Read before the four pushes, so it is the index of this quad's first vertex.
        const int base = static_cast<int>(verts.size());
        for (int k = 0; k < 4; ++k) {
            engine::UIVertex v = engine::UIVertex::simpleVert();
            v.color = p.startColor;
            v.uv0 = {uv[k][0], uv[k][1], 0, 0};
            v.position = {corners[k].x, corners[k].y, 0};
            verts.push_back(v);
        }
        // Two triangles share the diagonal from corner 0 to corner 2; the second particle, with
        // base 4, gives 4, 5, 6, 6, 7, 4.
        for (int k : {0, 1, 2, 2, 3, 0}) indices.push_back(base + k);
    }
}

void BM_MeshRebuildOverPlainQuads(benchmark::State& state) {
    // The particle count comes from the registration below, 15 or 1,000. It sets both particle
    // limits and the size of the live list.
    const int count = static_cast<int>(state.range(0));
    engine::Player::Get().Reset();
    auto canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto o = engine::SceneObject::Create("fx", canvas->transformPtr());
    auto ps = o->AddComponent<engine::ParticleSystem>();
    ps->main().SetMaxParticles(count);
    ps->main().playOnStart = false;
    // Created by hand so that its particle limit is already set when it joins the object.
    auto ui = std::make_shared<UIParticleSystem>();
    ui->maxParticleCount = count;
    o->AddComponent(ui);
    // The fixed seed gives every run with the same count the same particles.
    engine::Random rng(3);
    std::vector<engine::Particle> live(static_cast<size_t>(count));
    for (auto& p : live) {
        p.position = rng.insideUnitSphere() * 200.0f;
        p.rotation = rng.Range(1.0f, 359.0f);
        p.startSize = rng.Range(4.0f, 20.0f);
        p.startColor = {255, 200, 100, 255};
        // Half of the lifetime is left, so the particles count as live.
        p.startLifetime = 2, p.remainingLifetime = 1;
    }
    ps->SetParticles(live);
    engine::UIVertexBuffer vb;
    std::vector<engine::UIVertex> verts;
    std::vector<int> indices;
    verts.reserve(live.size() * 4);
    indices.reserve(live.size() * 6);
    ui->OnMeshRebuild(vb);  // warm-up: the buffer's storage grows once
    Clock::duration graphicTime{}, plainTime{};
    long allocations = 0;
    for (auto _ : state) {
        // The counter is read just outside the a to b interval, so reading it adds nothing to the
        // graphic's time.
        long before = qmbench::Allocations();
        auto a = Clock::now();
        ui->OnMeshRebuild(vb);
        auto b = Clock::now();
        allocations += qmbench::Allocations() - before;
        // Starts at b, where the graphic's time ends, and works from the same list that was handed
        // to the particle system.
        PlainQuads(live, verts, indices);
        auto c = Clock::now();
        graphicTime += b - a;
        plainTime += c - b;
        benchmark::DoNotOptimize(verts.data());
        // Compares only the vertex counts, not positions. It catches a graphic that drew fewer or
        // more quads than the plain loop, which would make the ratio meaningless.
        if (vb.vertexCount() != static_cast<int>(verts.size())) state.SkipWithError("the two meshes disagree");
    }
    const double n = static_cast<double>(state.iterations());
    // Divided by iterations and then by particles, so the runs at 15 and 1,000 can be compared
    // directly. The benchmark's own reported time covers both passes together, so the separate
    // costs are found only in these counters.
    state.counters["graphic_ns_per_particle"] = std::chrono::duration<double, std::nano>(graphicTime).count() / n / count;
    state.counters["plain_ns_per_particle"] = std::chrono::duration<double, std::nano>(plainTime).count() / n / count;
    state.counters["ratio"] = static_cast<double>(graphicTime.count()) / static_cast<double>(plainTime.count());
    // Allocations are reported as a mean per rebuild; a nonzero value does not fail the run.
    state.counters["allocs_per_rebuild"] = static_cast<double>(allocations) / n;
    engine::Player::Get().Reset();
}
BENCHMARK(BM_MeshRebuildOverPlainQuads)->Arg(15)->Arg(1000);

}  // namespace
