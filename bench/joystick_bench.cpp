// One after-frame update of 1,000 tracking joysticks on a camera canvas (screen point to the
// background's local space through the camera, clamp, angle, arrow) against a plain loop doing
// the same arithmetic on the same transforms, with the matrices taken from the same transforms
// and camera each frame. Both run in each iteration, so the ratio compares them under the same
// machine state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPointerEvent.h"
#include "engine/ui/UIRect.h"
#include "ui/screen/Joystick.h"

namespace {

using namespace engine;

// One joystick's object tree. The same shape feeds both sides: its parts are wired into a Joystick
// component, or the plain loop writes to them directly.
struct Stick {
    std::shared_ptr<UIRect> background, knob, arrowParent;
    std::shared_ptr<SceneObject> arrow;
};

std::shared_ptr<UIRect> MakeRect(Transform* parent, const char* name, Vector2 size) {
    auto r = SceneObject::Create(name, parent)->AddComponent<UIRect>();
    r->SetSizeDelta(size);
    return r;
}

// The knob and arrowParent hang under the background, so a point in the background's local space
// can be written straight to the knob, and turning arrowParent carries the arrow with it.
Stick MakeStick(Transform* canvas, float x) {
    Stick s;
    s.background = MakeRect(canvas, "background", {200, 200});
    s.background->SetAnchoredPosition({x, 0});
    s.knob = MakeRect(s.background->sceneObject()->transformPtr(), "knob", {40, 40});
    s.arrowParent = MakeRect(s.background->sceneObject()->transformPtr(), "arrowParent", {10, 10});
    s.arrow = SceneObject::Create("arrow", s.arrowParent->sceneObject()->transformPtr());
    return s;
}

void BM_JoystickUpdateOverPlainLoop(benchmark::State& state) {
    constexpr int kCount = 1000;
    Player::Get().Reset();
    auto cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto camera = cameraObject->AddComponent<Camera>();
    auto canvasObject = SceneObject::Create("Canvas");
    auto canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    // Runs after the render mode and camera are assigned, so the layout sees both.
    canvas->ApplyRootLayout();

    auto pointer = std::make_shared<UIPointerEvent>();
    // Both loops use this one position and it never changes, so every iteration repeats the same
    // work.
    pointer->position = {560, 1000};
    pointer->pressEventCamera = camera;
    std::vector<std::shared_ptr<Joystick>> sticks;
    std::vector<Stick> plain;
    for (int i = 0; i < kCount; ++i) {
        Stick s = MakeStick(canvasObject->transformPtr(), 0);
        auto j = s.background->gameObject()->AddComponent<Joystick>();
        j->joyBackground = s.background, j->joyCenter = s.knob, j->joystickRect = s.background, j->joystickArrow = s.arrow;
        sticks.push_back(j);
        plain.push_back(MakeStick(canvasObject->transformPtr(), 0));
    }
    Player::Get().Step(0.016f);  // starts them
    // The press comes before the timing so that each joystick has a pointer to follow in
    // OnLateFrame.
    for (auto& j : sticks) j->OnPointerPressed(pointer);
    // One radius serves all the plain sticks because every background is built with the same size.
    const float radius = sticks[0]->radius();

    using Clock = std::chrono::steady_clock;
    Clock::duration stickTime{}, plainTime{};
    float sink = 0;
    for (auto _ : state) {
        auto a = Clock::now();
        // Called directly instead of through Player::Step, which keeps other frame work out of the
        // measured time.
        for (auto& j : sticks) j->OnLateFrame();
        auto b = Clock::now();
        for (auto& s : plain) {
            const Transform& t = *s.background->sceneObject()->transformPtr();
            const Matrix4x4 toLocal = t.worldToLocalMatrix();
            const Ray ray = camera->ScreenPointToRay(Vector3(pointer->position.x, pointer->position.y, 0));
            const Plane plane(t.rotation() * Vector3::back(), t.position());
            float enter = 0;
            // A ray that misses the plane yields zero, which puts the knob at the centre.
            Vector2 local = plane.Raycast(ray, enter) ? static_cast<Vector2>(toLocal.MultiplyPoint3x4(ray.GetPoint(enter))) : Vector2::zero();
            const float distance = local.magnitude();
            const Vector2 dir = local.normalized();
            // Beyond the radius only the direction is kept: with radius 100, local (300, 400) has
            // length 500 and direction (0.6, 0.8), so the knob goes to (60, 80).
            s.knob->SetAnchoredPosition(distance <= radius ? local : dir * radius);
            // Degrees counter-clockwise from straight up: direction (0, 1) gives 0, (-1, 0) gives
            // 90, and (1, 0) gives -90, which the next line wraps to 270.
            float angle = std::atan2(-dir.x, dir.y) * 57.29578f;
            if (angle < 0) angle += 360;
            s.arrowParent->sceneObject()->transformPtr()->SetEulerAngles(Vector3(0, 0, angle));
            if (0.4f * radius < distance) s.arrow->SetActive(true);
            sink += angle;
        }
        auto c = Clock::now();
        stickTime += b - a;
        plainTime += c - b;
        // Consuming the summed angles stops the compiler from dropping the arithmetic behind them.
        benchmark::DoNotOptimize(sink);
    }
    const double n = static_cast<double>(state.iterations());
    // Mean time for a pass over all kCount sticks, not for a single one.
    state.counters["joystick_us"] = std::chrono::duration<double, std::micro>(stickTime).count() / n;
    state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / n;
    state.counters["ratio"] = static_cast<double>(stickTime.count()) / static_cast<double>(plainTime.count());
    Player::Get().Reset();
}
// The benchmark's own time spans both loops; the counters tell them apart.
BENCHMARK(BM_JoystickUpdateOverPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
