#include "App/Launch/Game.h"

#include <csignal>
#include <memory>
#include <random>
#include <string>

#include "App/Launch/DataFolder.h"
#include "App/Launch/FramePacer.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Backend/BackendSystem.h"
#include "Engine/Backend/HeadlessBackend.h"
#include "Engine/Backend/SdlBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"

namespace kolvane {
namespace {

volatile std::sig_atomic_t interrupted = 0;
void OnInterrupt(int) { interrupted = 1; }

// Headless draws nothing, except when a screenshot is asked for: then the frames are drawn offscreen.
std::unique_ptr<engine::Backend> MakeBackend(const Options& o) {
    if (o.headless && !o.screenshot) return std::make_unique<engine::HeadlessBackend>();
    engine::SdlOptions sdl;
    sdl.offscreen = o.headless;
    return std::make_unique<engine::SdlBackend>(sdl);
}

// Runs until the frames are done, the window closes, a signal arrives, the game quits or a scene
// fails to build; then the application quits through the engine (the save slot is written).
void RunFrames(const Options& o, const std::string& sceneFailure) {
    // A run of a given number of frames is a script: as fast as it goes. Otherwise real time.
    FramePacer pacer;
    for (int frame = 0; !o.frames || frame < *o.frames; ++frame) {
        if (interrupted || engine::BackendSystem::closeRequested() || engine::Application::isQuitting()) break;
        engine::Runtime::Step(FrameLength());
        if (!sceneFailure.empty()) break;
        if (!o.frames) pacer.Wait(FrameRate());
    }
    if (!engine::Application::isQuitting()) engine::Application::Quit();
}

}  // namespace

int RunGame(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.assets) engine::AssetDatabase::SetRoot(*o.assets);
    const std::filesystem::path sceneFile = engine::AssetDatabase::Root() / "Scenes" / (o.scene + ".json");
    if (!std::filesystem::is_regular_file(sceneFile)) {
        err << "kolvane: --scene " << o.scene << ": there is no " << sceneFile.string() << "\n";
        return 2;
    }
    try {
        engine::Application::SetPersistentDataPath(PrepareDataFolder(o.data).string());
        engine::BackendSystem::Use(MakeBackend(o));
    } catch (const engine::NoDisplayError&) {
        err << kNoDisplayMessage << "\n";
        return 1;
    } catch (const std::exception& e) {
        err << "kolvane: " << e.what() << "\n";
        return 1;
    }
    engine::Random::InitState(o.seed ? *o.seed : std::random_device{}());
    interrupted = 0;
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    std::string sceneFailure;
    engine::SceneManager::SetLoadFailureHandler(
        [&sceneFailure](const std::string&, const std::string& reason) { sceneFailure = reason; });
    engine::SceneManager::LoadScene(o.scene);
    RunFrames(o, sceneFailure);

    int code = 0;
    if (!sceneFailure.empty()) {
        err << "kolvane: " << sceneFailure << "\n";
        code = 1;
    }
    if (o.screenshot) {
        try {
            engine::WritePng(engine::BackendSystem::Current()->ReadFrame(), *o.screenshot);
            out << "wrote " << o.screenshot->string() << "\n";
        } catch (const std::exception& e) {
            err << "kolvane: " << e.what() << "\n";
            code = 1;
        }
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    engine::Runtime::Reset();  // scenes, the load-failure handler, then the backend and its window
    return code;
}

}  // namespace kolvane
