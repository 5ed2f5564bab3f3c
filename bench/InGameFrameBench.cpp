// One frame of the game in play, offscreen on the GL in use: the first level's board under the main
// scene, booted from the loader as the executable boots it, waiting for the human's first move.
// InGameFrame times a whole step of the frame loop (the game's logic, then the frame drawn);
// DrawInGameFrame the drawing of that same scene alone. Both run up to the GPU's finish, with the
// main thread's share apart (FrameTiming.h).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "App/GameClasses/GameClasses.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Backend/BackendSystem.h"
#include "Engine/Backend/SdlBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Scripts/Board/Level.h"
#include "Scripts/UI/IngamePanel.h"
#include "bench/FrameTiming.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
// Booting takes a few seconds of game time (the loader's progress bar); a minute means it is stuck.
constexpr int kMaxBootFrames = 60 * 60;

bool LevelInPlay() {
    const auto managers = engine::SceneManager::FindObjectsOfType<Quarn::Base::Runtime::UI::UIManager>();
    Quarn::Kolvane::UI::IngamePanel* panel = nullptr;
    return !engine::SceneManager::FindObjectsOfType<Quarn::Kolvane::Level>().empty() && !managers.empty() &&
           managers.front()->TryGetCurrentPanel(panel);
}

// The game booted offscreen into its first level, with a save folder of its own; the backend is
// null (the run skipped) when no GL context can be made or the level never comes.
class Game {
public:
    explicit Game(benchmark::State& state)
        : data_(std::filesystem::temp_directory_path() / ("kolvane-bench-ingame-" + std::to_string(getpid()))) {
        kolvane::RegisterGameClasses();
        engine::Runtime::Reset();
        engine::AssetDatabase::SetRoot(KOLVANE_ASSETS_DIR);
        std::filesystem::create_directories(data_);
        engine::Application::SetPersistentDataPath(data_.string());
        try {
            auto backend = std::make_unique<engine::SdlBackend>(engine::SdlOptions{engine::kDefaultScreenSize, true, "bench"});
            backend_ = backend.get();
            engine::BackendSystem::Use(std::move(backend));
        } catch (const engine::BackendError& e) {
            state.SkipWithError(e.what());
            return;
        }
        engine::Random::InitState(1);
        engine::SceneManager::LoadScene("Loader");
        for (int frame = 0; frame < kMaxBootFrames && !LevelInPlay(); ++frame) engine::Runtime::Step(kFrame);
        if (!LevelInPlay()) {
            state.SkipWithError("the first level did not come into play");
            backend_ = nullptr;
        }
    }
    // The scenes, then the backend and its GL context.
    ~Game() {
        engine::Runtime::Reset();
        std::filesystem::remove_all(data_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::SdlBackend* backend() const { return backend_; }

private:
    std::filesystem::path data_;
    engine::SdlBackend* backend_ = nullptr;  // owned by the frame loop's backend system
};

void InGameFrame(benchmark::State& state) {
    const Game game(state);
    if (engine::SdlBackend* backend = game.backend())
        bench::TimeFrames(state, [] { engine::Runtime::Step(kFrame); }, [&] { backend->renderer().Finish(); });
}

void DrawInGameFrame(benchmark::State& state) {
    const Game game(state);
    if (engine::SdlBackend* backend = game.backend())
        bench::TimeFrames(state, [&] { backend->Present(); }, [&] { backend->renderer().Finish(); });
}

BENCHMARK(InGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawInGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
