/*
 * Runs the frame loop and holds the state behind Runtime, Time and Application. Step advances the
 * clock, then alternates walks over the system slots with lifecycle passes over the components,
 * and ends with destruction and scene loads. Clock, settings, systems and enabled lists share one
 * static State. Reset ends scenes first, then systems, and only then replaces that State, so
 * teardown still finds it intact.
 */
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/EnabledList.h"
#include "Engine/Core/Initializers.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"

namespace engine {
namespace {
// Reset returns the random generator to this seed, so whatever runs after a reset draws the same
// numbers each time.
constexpr std::uint32_t kDefaultSeed = 1;
// Longest stretch of time, before scaling, that one frame may add to the scaled clock.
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

struct SystemEntry {
    std::unique_ptr<System> system;
    // Set together with the system. A type_info lives until the program ends, so a plain pointer
    // is enough.
    const std::type_info* type = nullptr;
};

struct State {
    Clock clock;
    AppState app;
    // Node-based, so a list stays where it is while a walk over it makes the list of a new kind.
    std::unordered_map<std::type_index, detail::ComponentList> enabled;
    std::array<SystemEntry, static_cast<std::size_t>(SystemSlot::Count)> systems;
    bool started = false;
};

State& St() {
    static State state;
    return state;
}

// A function-local static is built on first use, so registrations from static storage work
// whatever order the source files are initialised in. Hooks stay registered after a reset and run
// again on the next one.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

SystemEntry& EntryOf(SystemSlot slot) { return St().systems[static_cast<std::size_t>(slot)]; }

// Slots never move: a system created during the walk leaves the others where they are.
template <class Call>
void ForEachSystem(Call call) {
    for (SystemEntry& entry : St().systems)
        if (System* s = entry.system.get()) Guarded([&] { call(*s); });
}

// Last slot first. A destructor may create a system again: repeat until every slot is empty.
void DropSystems() {
    auto& systems = St().systems;
    const auto lastFilled = [&] {
        return std::find_if(systems.rbegin(), systems.rend(), [](const SystemEntry& e) { return e.system != nullptr; });
    };
    for (auto it = lastFilled(); it != systems.rend(); it = lastFilled()) {
        const std::unique_ptr<System> dropped = std::move(it->system);  // the slot is empty while it ends
        it->type = nullptr;
    }
}
}  // namespace

// GetSystem casts the result to its own class without a check, so the stored type must match
// exactly; a mismatch throws here instead of yielding a wrong cast.
System* Runtime::FindSystem(SystemSlot slot, const std::type_info& type) {
    const SystemEntry& entry = EntryOf(slot);
    if (!entry.system) return nullptr;
    if (*entry.type != type)
        throw std::logic_error(std::string("Two system classes fill one slot: ") + entry.type->name() + " and " +
                               type.name());
    return entry.system.get();
}

System& Runtime::AddSystem(SystemSlot slot, const std::type_info& type, std::unique_ptr<System> system) {
    SystemEntry& entry = EntryOf(slot);
    entry = SystemEntry{std::move(system), &type};
    return *entry.system;
}

// The first request for a kind creates its empty list. The reference survives the adding of other
// kinds, but not Runtime::Reset, which replaces the map.
detail::ComponentList& detail::EnabledListOf(const std::type_info& kind) { return St().enabled[kind]; }

void Runtime::Start() {
    State& s = St();
    if (s.started) return;
    // Set before the initialisers run, so one that calls Start or Step does not run them a second
    // time.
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
    // The cap applies before the scale: a dt of 0.5 at scale 2 adds about 0.667, not 1. The
    // unscaled clock above still takes the full 0.5.
    c.deltaTime = std::min(dt, kMaximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;

    ForEachSystem([](System& sys) { sys.Input(); });
    detail::Lifecycle::RunStarts();

    // Enough steps for a capped frame at scale 1: with a step of 0.02, 0.333 / 0.02 is rounded up
    // to 17.
    const int maxSteps = static_cast<int>(std::ceil(kMaximumDeltaTime / c.fixedDeltaTime));
    // Only whole steps run and the remainder waits: from zero, with time at 0.05 and a step of
    // 0.02, two steps bring fixedTime to 0.04 and 0.01 is left for later frames.
    for (int i = 0; i < maxSteps && c.fixedTime + c.fixedDeltaTime <= c.time; ++i) {
        c.fixedTime += c.fixedDeltaTime;
        // While this is set, Time::deltaTime and Time::time answer with the fixed clock, so the
        // same component code works in either kind of tick.
        c.inFixedStep = true;
        detail::Lifecycle::RunPhysicsTicks();
        ForEachSystem([](System& sys) { sys.FixedStep(); });
        c.inFixedStep = false;
    }
    // At scale 2 a capped first frame reaches 0.34 of 0.667 after 17 steps; jumping to 0.667 keeps
    // the backlog from burdening the next frame.
    if (c.fixedTime + c.fixedDeltaTime <= c.time) c.fixedTime = c.time;  // drop steps we could not afford

    ForEachSystem([](System& sys) { sys.BeforeTick(); });
    detail::Lifecycle::RunTicks();
    ForEachSystem([](System& sys) { sys.AfterTick(); });
    detail::Lifecycle::RunLateTicks();
    ForEachSystem([](System& sys) { sys.Render(); });
    ForEachSystem([](System& sys) { sys.EndOfFrame(); });
    // Destruction and loads come after the last phase, so no walk of this frame has the scene
    // replaced under it.
    detail::Lifecycle::ProcessDestroyQueue();
    SceneManager::ProcessLoads();
}

void Runtime::OnReset(std::function<void()> reset) { ResetHooks().push_back(std::move(reset)); }

void Runtime::Reset() {
    SceneManager::Reset();
    // Handles what is still queued while the systems exist; DropSystems follows.
    detail::Lifecycle::ProcessDestroyQueue();
    DropSystems();
    for (const auto& hook : ResetHooks()) Guarded(hook);
    detail::Lifecycle::ResetLists();
    // Copied out because the data path is the one setting that outlives the replacement of State.
    const std::string dataPath = St().app.dataPath;
    // Also clears started, so the next Step runs the earliest initialisers again.
    St() = State{};
    St().app.dataPath = dataPath;
    Random::InitState(kDefaultSeed);
}

float Time::deltaTime() { return St().clock.inFixedStep ? St().clock.fixedDeltaTime : St().clock.deltaTime; }
float Time::unscaledDeltaTime() { return St().clock.unscaledDeltaTime; }
float Time::time() { return St().clock.inFixedStep ? St().clock.fixedTime : St().clock.time; }
float Time::unscaledTime() { return St().clock.unscaledTime; }
float Time::timeScale() { return St().clock.timeScale; }
// A negative scale becomes 0, which stops the scaled clock while the unscaled one runs on.
void Time::SetTimeScale(float scale) { St().clock.timeScale = std::max(0.f, scale); }
float Time::fixedDeltaTime() { return St().clock.fixedDeltaTime; }
// The lower bound keeps the division in Step away from zero and lets every fixed step move the
// clock forward.
void Time::SetFixedDeltaTime(float step) { St().clock.fixedDeltaTime = std::max(step, 0.0001f); }
float Time::fixedTime() { return St().clock.fixedTime; }
int Time::frameCount() { return St().clock.frameCount; }
bool Time::inFixedStep() { return St().clock.inFixedStep; }

int Application::targetFrameRate() { return St().app.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { St().app.targetFrameRate = fps; }

void Application::SetPaused(bool paused) { detail::Lifecycle::NotifyPaused(paused); }

void Application::Quit() {
    // Set before the notification, so code that it calls already sees isQuitting return true.
    St().app.quitting = true;
    detail::Lifecycle::NotifyQuitting();
}

bool Application::isQuitting() { return St().app.quitting; }
const std::string& Application::persistentDataPath() { return St().app.dataPath; }
void Application::SetPersistentDataPath(std::string path) { St().app.dataPath = std::move(path); }
void Application::Vibrate() { ++St().app.vibrations; }
int Application::vibrationCount() { return St().app.vibrations; }

}  // namespace engine
