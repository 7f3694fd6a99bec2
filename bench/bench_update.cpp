// Update cost of a frame without drawing: 2,000 objects each with a small component, 500 of
// them moved by running tweens. Reported per frame (the benchmark's time is one World::Tick).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace {

// The smallest useful behaviour: a counter advanced every frame.
class Spinner : public gp::Component {
    GP_COMPONENT(Spinner)
    void Update(float dt) override { angle += 90 * dt; }
    float angle = 0;
};

void BM_UpdateWithTweens(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    gp::Log::SetQuiet(true);
    gp::World world("/nonexistent");
    std::vector<gp::SceneObject*> all;
    all.reserve(objects);
    // A shallow tree like a place scene: groups of 20 under 100 parents.
    gp::SceneObject* group = nullptr;
    for (int i = 0; i < objects; ++i) {
        if (i % 20 == 0) group = world.CreateObject("group" + std::to_string(i / 20));
        gp::SceneObject* o = world.CreateObject("o" + std::to_string(i), group);
        o->AddComponent<Spinner>();
        all.push_back(o);
    }
    for (int i = 0; i < tweens; ++i) {
        gp::SceneObject* o = all[(i * 4) % objects];
        auto ease = static_cast<gp::Ease>(i % 25);
        if (i % 2 == 0)
            world.tweens()
                .Move(o, {float(i % 7), float(i % 5)}, 1.0f + (i % 3))
                .SetEase(ease)
                .SetLoops(-1, gp::LoopType::Yoyo);
        else
            world.tweens().Scale(o, 1.2f, 0.5f).SetEase(ease).SetLoops(-1, gp::LoopType::Restart);
    }
    world.Tick(1.0f / 60);  // Start everything
    for (auto _ : state) {
        world.Tick(1.0f / 60);
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = static_cast<double>(world.tweens().ActiveCount());
    gp::Log::SetQuiet(false);
}
BENCHMARK(BM_UpdateWithTweens)->Args({2000, 500})->Unit(benchmark::kMillisecond);

}  // namespace
