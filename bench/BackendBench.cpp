// What one frame of the renderer costs offscreen at the game's screen size: 300 flat-shaded
// meshes, 200 alpha-blended sprites and a full user interface (panels, nine-slices, fill bars,
// labels). Once queued on the renderer directly, once through the scene drawer from the render and
// user-interface models; the empty frame (clear only) is the floor to compare against. Drawing is
// timed up to the GPU's finish, the main thread's share apart (FrameTiming.h); reading the frame
// back (glReadPixels) is timed on its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Backend/SdlBackend.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderClasses.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "bench/FrameTiming.h"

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

// The same content as objects of a loaded scene: 300 mesh renderers, 200 sprite renderers over
// a sprite sheet in a temporary asset folder, and a canvas of panels, bars and labels.
class ModelScene {
public:
    ModelScene() {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / "kolvane-bench-assets";
        fs::create_directories(root_ / "Sprites");
        engine::WritePng({4, 4, std::vector<std::uint8_t>(64, 255)}, root_ / "Sprites" / "White.png");
        std::ofstream(root_ / "Sprites" / "White.json")
            << R"({"type": "engine.SpriteSheet", "image": "Sprites/White.png", "width": 4, "height": 4,
                  "pixelsPerUnit": 8, "sprites": {"white": {"rect": [0, 0, 4, 4]}}})";
        engine::RegisterRenderClasses();
        engine::AssetDatabase::SetRoot(root_);
        const auto* sheet = engine::AssetDatabase::Load<engine::SpriteSheet>("Sprites/White");

        engine::SceneObject* camera = engine::SceneObject::Create("Camera");
        camera->transform().SetPosition({0.f, 14.f, -16.f});
        camera->transform().SetRotation(engine::Euler({40.f, 0.f, 0.f}));
        camera->AddComponent<engine::Camera>();
        for (int i = 0; i < 300; ++i) {
            auto* mesh = engine::SceneObject::Create("Tile")->AddComponent<engine::MeshRenderer>();
            mesh->SetMesh(engine::MeshRef("Hexagon"));
            mesh->transform().SetPosition({float(i % 15) - 7.f, 0.f, float(i / 15) - 10.f});
            mesh->material().SetColor({.3f + .04f * float(i % 15), .6f, .3f, 1.f});
        }
        for (int i = 0; i < 200; ++i) {
            auto* sprite = engine::SceneObject::Create("Coin")->AddComponent<engine::SpriteRenderer>();
            sprite->SetSprite(engine::Sprite(sheet, "white"));
            sprite->SetColor({1.f, .8f, .2f, .6f});
            sprite->SetSortingOrder(i % 2);
            sprite->transform().SetPosition({float(i % 20) * .7f - 7.f, 1.f, float(i / 20) * 2.f - 10.f});
        }
        engine::SceneObject& canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::Canvas>()->gameObject();
        for (int i = 0; i < 30; ++i)
            Element(canvas, {20.f + float(i % 6) * 115.f, 20.f + float(i / 6) * 90.f}, {105.f, 80.f})
                .AddComponent<engine::Image>()->SetColor({.9f, .9f, .95f, .9f});
        for (int i = 0; i < 8; ++i) {
            auto* bar = Element(canvas, {40.f, 500.f + float(i) * 40.f}, {640.f, 24.f}).AddComponent<engine::Image>();
            bar->SetType(engine::ImageType::Filled);
            bar->SetFillAmount(float(i + 1) / 8.f);
        }
        for (int i = 0; i < 20; ++i)
            Element(canvas, {20.f + float(i % 2) * 360.f, 1110.f + float(i / 2) * 16.f}, {340.f, 20.f})
                .AddComponent<engine::Label>()
                ->SetText("Gold <color=#FFD040>1250</color>  Science <color=#60C0FF>75</color>");
    }
    ~ModelScene() {
        engine::Runtime::Reset();
        std::filesystem::remove_all(root_);
    }

private:
    static engine::SceneObject& Element(engine::SceneObject& parent, glm::vec2 at, glm::vec2 size) {
        engine::SceneObject* o = engine::SceneObject::Create("Element", &parent);
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect->SetPivot({0.f, 0.f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return *o;
    }
    std::filesystem::path root_;
};

enum class Content { Nothing, Direct, Models };

// An offscreen backend drawing `content` each frame; null (the run skipped) when no GL context can be made.
class Drawing {
public:
    Drawing(benchmark::State& state, Content content) {
        try {
            backend_ = std::make_unique<engine::SdlBackend>(engine::SdlOptions{engine::kDefaultScreenSize, true, "bench"});
        } catch (const engine::BackendError& e) {
            state.SkipWithError(e.what());
            return;
        }
        if (content == Content::Nothing) backend_->SetDrawer(nullptr);
        if (content == Content::Direct) {
            scene_ = std::make_unique<Scene>();
            backend_->SetDrawer([scene = scene_.get()](Renderer& r) { scene->Draw(r); });
        }
        if (content == Content::Models) {
            models_ = std::make_unique<ModelScene>();
            engine::Runtime::Step(1.f / 60.f);  // every component created, enabled and started
        }
    }
    engine::SdlBackend* backend() const { return backend_.get(); }

private:
    // Made first and dropped last: the others hold GPU objects of its GL context.
    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<const Scene> scene_;
    std::unique_ptr<ModelScene> models_;
};

void Draw(benchmark::State& state, Content content) {
    const Drawing drawing(state, content);
    if (engine::SdlBackend* backend = drawing.backend())
        bench::TimeFrames(state, [&] { backend->Present(); }, [&] { backend->renderer().Finish(); });
}

void DrawEmptyFrame(benchmark::State& state) { Draw(state, Content::Nothing); }
void DrawRendererScene(benchmark::State& state) { Draw(state, Content::Direct); }
void DrawModelScene(benchmark::State& state) { Draw(state, Content::Models); }

// The read-back alone, of a frame already drawn: the copy out of the GPU and the flip to rows from the top.
void ReadBackFrame(benchmark::State& state) {
    const Drawing drawing(state, Content::Direct);
    engine::SdlBackend* backend = drawing.backend();
    if (!backend) return;
    backend->Present();
    backend->renderer().Finish();
    for (auto _ : state) benchmark::DoNotOptimize(backend->ReadFrame().rgba.data());
}

BENCHMARK(DrawEmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawRendererScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawModelScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadBackFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
