// Per-frame costs of the user interface and render model: hit testing a panel-sized canvas, and
// simulating a thousand particles on the CPU.
#include <benchmark/benchmark.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

using namespace engine;

namespace {
// A canvas with `count` small images spread over the screen, nested two deep.
void BuildPanel(int count) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) group = SceneObject::Create("group", canvas);
        SceneObject* o = SceneObject::Create("image", group);
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetSizeDelta({60.f, 60.f});
        rect->SetAnchoredPosition({static_cast<float>(i % 10) * 70.f - 315.f, static_cast<float>(i / 10) * 60.f - 600.f});
        o->AddComponent<Image>();
    }
}

void HitTestPanel(benchmark::State& state) {
    Runtime::Reset();
    BuildPanel(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast({40.f, 40.f}));
    Runtime::Reset();
}
BENCHMARK(HitTestPanel)->Arg(50)->Arg(200);

void SimulateParticles(benchmark::State& state) {
    Runtime::Reset();
    auto* particles = SceneObject::Create("smoke")->AddComponent<ParticleSystem>();
    particles->Stop();
    particles->SetMaxParticles(1000);
    for (auto _ : state) {
        state.PauseTiming();
        particles->Clear();
        particles->Emit(1000);
        state.ResumeTiming();
        particles->Simulate(1.f / 60.f);
    }
    Runtime::Reset();
}
BENCHMARK(SimulateParticles);
}  // namespace
