// Frames per second of the renderer at the game's screen size offscreen: 300 flat-shaded meshes,
// 200 alpha-blended sprites and a full user interface (panels, nine-slices, fill bars, labels).
// The empty frame (clear, show, read nothing) is the floor to compare against.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Backend/SdlBackend.h"

namespace {

using engine::Color;
using engine::gl::Renderer;

struct Scene {
    engine::gl::Mesh cube{*engine::Meshes::Find("Cube")};
    std::vector<engine::TextRun> label =
        engine::RichText::Parse("Gold <color=#FFD040>1250</color>  Science <color=#60C0FF>75</color>", Color::White(), nullptr);

    void Draw(Renderer& r) const {
        const glm::mat4 view = glm::lookAtLH(glm::vec3(0.f, 14.f, -16.f), glm::vec3(0.f), glm::vec3(0.f, 1.f, 0.f));
        // The engine is left-handed: x right, y up, z forward.
        r.SetCamera(view, glm::perspectiveLH_NO(glm::radians(50.f), 720.f / 1280.f, .1f, 100.f));
        for (int i = 0; i < 300; ++i) {
            const glm::vec3 at{float(i % 15) - 7.f, 0.f, float(i / 15) - 10.f};
            const Color colour{.3f + .04f * float(i % 15), .6f, .3f + .03f * float(i / 15), 1.f};
            r.DrawMesh(cube, glm::scale(glm::translate(glm::mat4(1.f), at), glm::vec3(.9f, .3f, .9f)), colour);
        }
        for (int i = 0; i < 200; ++i) {
            const glm::vec3 at{float(i % 20) * .7f - 7.f, 1.f + float(i % 3) * .3f, float(i / 20) * 2.f - 10.f};
            r.DrawBillboard(at, .5f, {1.f, .8f, .2f, .6f}, nullptr, i % 2);
        }
        for (int i = 0; i < 40; ++i) r.DrawLine({float(i) - 20.f, .2f, -10.f}, {float(i) - 20.f, .2f, 10.f}, {1, 1, 1, 1});

        engine::gl::UiImage panel;
        panel.rect = {{0.f, 1100.f}, {720.f, 180.f}};
        panel.colour = {.1f, .1f, .2f, .85f};
        r.DrawImage(panel);
        for (int i = 0; i < 30; ++i) {
            engine::gl::UiImage card;
            card.rect = {{20.f + float(i % 6) * 115.f, 20.f + float(i / 6) * 90.f}, {105.f, 80.f}};
            card.colour = {.9f, .9f, .95f, .9f};
            card.border = {8.f, 8.f, 8.f, 8.f};
            r.DrawImage(card);
        }
        for (int i = 0; i < 8; ++i) {
            engine::gl::UiImage bar;
            bar.rect = {{40.f, 500.f + float(i) * 40.f}, {640.f, 24.f}};
            bar.colour = {.2f, .8f, .3f, 1.f};
            bar.fillAmount = float(i + 1) / 8.f;
            r.DrawImage(bar);
        }
        for (int i = 0; i < 20; ++i)
            r.DrawText(label, {{{20.f + float(i % 2) * 360.f, 1110.f + float(i / 2) * 16.f}, {340.f, 20.f}}, 14.f});
    }
};

void Frame(benchmark::State& state, bool full) {
    std::unique_ptr<engine::SdlBackend> backend;
    try {
        backend = std::make_unique<engine::SdlBackend>(engine::SdlOptions{engine::kDefaultScreenSize, true, "bench"});
    } catch (const engine::BackendError& e) {
        state.SkipWithError(e.what());
        return;
    }
    const Scene scene;
    if (full) backend->SetDrawer([&](Renderer& r) { scene.Draw(r); });
    for (auto _ : state) {
        backend->Present();
        // Wait for the GPU, so that each iteration is one whole frame.
        benchmark::DoNotOptimize(backend->ReadFrame().rgba.data());
    }
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EmptyFrame(benchmark::State& state) { Frame(state, false); }
void BM_FullFrame(benchmark::State& state) { Frame(state, true); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
