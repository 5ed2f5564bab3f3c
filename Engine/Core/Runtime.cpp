#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Initializers.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"

namespace engine {
namespace {
constexpr std::uint32_t kDefaultSeed = 1;
constexpr float kMaximumDeltaTime = 1.f / 3.f;

struct Clock {
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float time = 0.f;
    float unscaledTime = 0.f;
    float timeScale = 1.f;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0.f;
    int frameCount = 0;
    bool inFixedStep = false;
};

struct AppState {
    int targetFrameRate = -1;
    bool quitting = false;
    int vibrations = 0;
    std::string dataPath = ".";
};

struct State {
    Clock clock;
    AppState app;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems;
    bool started = false;
};

State& St() {
    static State state;
    return state;
}

std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

template <class Call>
void ForEachSystem(Call call) {
    // Systems may be created while others run; walk by index over a stable order.
    auto& systems = St().systems;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        System* s = systems[i].second.get();
        Guarded([&] { call(*s); });
    }
}
}  // namespace

System* Runtime::FindSystem(std::type_index type) {
    for (auto& [t, s] : St().systems)
        if (t == type) return s.get();
    return nullptr;
}

System& Runtime::AddSystem(std::type_index type, std::unique_ptr<System> system) {
    auto& systems = St().systems;
    const int order = system->Order();
    auto at = std::find_if(systems.begin(), systems.end(), [&](const auto& e) { return e.second->Order() > order; });
    return *systems.emplace(at, type, std::move(system))->second;
}

void Runtime::Start() {
    State& s = St();
    if (s.started) return;
    s.started = true;
    RunInitializers(LoadStage::Earliest);
}

void Runtime::Step(float dt) {
    Start();
    State& s = St();
    Clock& c = s.clock;
    c.frameCount += 1;
    c.unscaledDeltaTime = dt;
    c.unscaledTime += dt;
    c.deltaTime = std::min(dt, kMaximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;

    ForEachSystem([](System& sys) { sys.Input(); });
    detail::Lifecycle::RunStarts();

    const int maxSteps = static_cast<int>(std::ceil(kMaximumDeltaTime / c.fixedDeltaTime));
    for (int i = 0; i < maxSteps && c.fixedTime + c.fixedDeltaTime <= c.time; ++i) {
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        detail::ForEachStartedLive(&detail::Lifecycle::CallPhysicsTick);
        ForEachSystem([](System& sys) { sys.FixedStep(); });
        c.inFixedStep = false;
    }
    if (c.fixedTime + c.fixedDeltaTime <= c.time) c.fixedTime = c.time;  // drop steps we could not afford

    ForEachSystem([](System& sys) { sys.BeforeTick(); });
    detail::ForEachStartedLive(&detail::Lifecycle::CallTick);
    ForEachSystem([](System& sys) { sys.AfterTick(); });
    detail::ForEachStartedLive(&detail::Lifecycle::CallLateTick);
    ForEachSystem([](System& sys) { sys.Render(); });
    ForEachSystem([](System& sys) { sys.EndOfFrame(); });
    detail::Lifecycle::ProcessDestroyQueue();
    SceneManager::ProcessLoads();
}

void Runtime::OnReset(std::function<void()> reset) { ResetHooks().push_back(std::move(reset)); }

void Runtime::Reset() {
    SceneManager::Reset();
    detail::Lifecycle::ProcessDestroyQueue();
    auto& systems = St().systems;
    while (!systems.empty()) systems.pop_back();
    for (const auto& hook : ResetHooks()) Guarded(hook);
    detail::Lifecycle::ResetLists();
    const std::string dataPath = St().app.dataPath;
    St() = State{};
    St().app.dataPath = dataPath;
    Random::InitState(kDefaultSeed);
}

float Time::deltaTime() { return St().clock.inFixedStep ? St().clock.fixedDeltaTime : St().clock.deltaTime; }
float Time::unscaledDeltaTime() { return St().clock.unscaledDeltaTime; }
float Time::time() { return St().clock.inFixedStep ? St().clock.fixedTime : St().clock.time; }
float Time::unscaledTime() { return St().clock.unscaledTime; }
float Time::timeScale() { return St().clock.timeScale; }
void Time::SetTimeScale(float scale) { St().clock.timeScale = std::max(0.f, scale); }
float Time::fixedDeltaTime() { return St().clock.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) { St().clock.fixedDeltaTime = std::max(step, 0.0001f); }
float Time::fixedTime() { return St().clock.fixedTime; }
int Time::frameCount() { return St().clock.frameCount; }
bool Time::inFixedStep() { return St().clock.inFixedStep; }

int Application::targetFrameRate() { return St().app.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { St().app.targetFrameRate = fps; }

void Application::SetPaused(bool paused) {
    detail::ForEachLiveComponent([paused](Component& c) { detail::Lifecycle::CallPaused(c, paused); });
}

void Application::Quit() {
    St().app.quitting = true;
    detail::ForEachLiveComponent([](Component& c) { detail::Lifecycle::CallQuitting(c); });
}

bool Application::isQuitting() { return St().app.quitting; }
const std::string& Application::persistentDataPath() { return St().app.dataPath; }
void Application::SetPersistentDataPath(std::string path) { St().app.dataPath = std::move(path); }
void Application::Vibrate() { ++St().app.vibrations; }
int Application::vibrationCount() { return St().app.vibrations; }

}  // namespace engine
