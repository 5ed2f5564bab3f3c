/*
 * Queues scene loads and carries them out in ProcessLoads, which replaces the active scene and
 * leaves the persistent one alone. A load destroys the old roots, installs an empty scene and lets
 * a registered function, or else the fallback builder, fill it. Both scenes, the builders and the
 * queue live in one static Scenes, which exists from first use and is renewed by Reset.
 */
#include "Engine/Core/Scene.h"

#include <map>

#include "Engine/Core/Guarded.h"
#include "Engine/Core/Initializers.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {
constexpr int kAsyncLoadFrames = 3;

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain load
    int framesLeft = 0;
};

struct Scenes {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("SurvivesSceneLoads");
    std::map<std::string, std::function<void()>> registered;
    SceneManager::Builder builder;
    SceneManager::FailureHandler onFailure;
    std::vector<PendingLoad> pending;
    bool firstLoadDone = false;
};

Scenes& S() {
    static Scenes scenes;
    return scenes;
}

// Rereads the list on each pass, so roots added during teardown are destroyed too. The loop relies
// on DestroyNow taking the root out of the scene.
void DestroyRoots(Scene& scene) {
    while (!scene.rootObjects().empty()) detail::Lifecycle::DestroyNow(*scene.rootObjects().back());
}

// Builds the named scene into the active scene; the reason when it fails, logged, else empty.
std::string Build(Scenes& s, const std::string& name) {
    // Exceptions end here as a reason, so one bad scene does not stop the loads queued behind it.
    // Objects built before the throw are not removed here.
    try {
        if (auto it = s.registered.find(name); it != s.registered.end()) {
            it->second();
            return {};
        }
        // A builder that returns false falls through to the reason below, just as when no builder
        // is set.
        if (s.builder && s.builder(name)) return {};
    } catch (const std::exception& e) {
        Log::Exception(e);
        return e.what();
    } catch (...) {
        Log::Exception(std::current_exception());
        return "unknown exception";
    }
    const std::string reason = "Scene '" + name + "' couldn't be loaded: it is not registered or has no file";
    Log::Error(reason);
    return reason;
}
}  // namespace

struct SceneAccess {
    static void SetProgress(AsyncOperation& op, float progress, bool done) {
        op.progress_ = progress;
        op.done_ = done;
    }
};

void SceneManager::SetBuilder(Builder builder) { S().builder = std::move(builder); }

void SceneManager::RegisterScene(const std::string& name, std::function<void()> build) {
    S().registered[name] = std::move(build);
}

void SceneManager::SetLoadFailureHandler(FailureHandler handler) { S().onFailure = std::move(handler); }

void SceneManager::LoadScene(const std::string& name) { S().pending.push_back({name, nullptr, 0}); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back({name, op, kAsyncLoadFrames});
    return op;
}

Scene& SceneManager::ActiveScene() { return *S().active; }
Scene& SceneManager::PersistentScene() { return *S().persistent; }
std::vector<Scene*> SceneManager::LoadedScenes() { return {S().active.get(), S().persistent.get()}; }

void SceneManager::ForEachActiveObject(const std::function<void(SceneObject&)>& visit) {
    // An inactive object hides its whole subtree. Children and roots are walked by index because
    // visit may add to those lists, which would invalidate iterators.
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        if (!o.activeSelf()) return;
        visit(o);
        for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i]);
    };
    for (Scene* scene : LoadedScenes())
        for (std::size_t i = 0; i < scene->rootObjects().size(); ++i) walk(*scene->rootObjects()[i]);
}

void SceneManager::ProcessLoads() {
    Scenes& s = S();
    std::vector<PendingLoad> pending;
    // Taking the queue first means that a load requested while a scene is being built waits for
    // the next call, and that the loop's vector never grows under it.
    pending.swap(s.pending);
    for (PendingLoad& load : pending) {
        if (load.operation && load.framesLeft > 0) {
            --load.framesLeft;
            // Successive calls report 0.3, 0.6 and 0.9; the fourth call builds the scene and
            // reports 1.
            const float progress = 0.9f * static_cast<float>(kAsyncLoadFrames - load.framesLeft) / kAsyncLoadFrames;
            SceneAccess::SetProgress(*load.operation, progress, false);
            s.pending.push_back(std::move(load));
            continue;
        }
        const bool first = !s.firstLoadDone;
        if (first) RunInitializers(LoadStage::BeforeSceneLoad);
        // The old roots end while their scene is still the active one, so code running during
        // their teardown can still ask for ActiveScene.
        DestroyRoots(*s.active);
        // Must precede Build: objects created without a parent go to the root of whatever scene is
        // active.
        s.active = std::make_unique<Scene>(load.name);
        const std::string failure = Build(s, load.name);
        if (!failure.empty() && s.onFailure) Guarded([&] { s.onFailure(load.name, failure); });
        // A failed build counts as the first load too, so the initialisers around it are not
        // repeated.
        s.firstLoadDone = true;
        if (first) RunInitializers(LoadStage::AfterSceneLoad);
        // Marked done last, so whoever polls the operation finds the scene already built. It is
        // also marked done after a failure, which is reported through the log and the handler.
        if (load.operation) SceneAccess::SetProgress(*load.operation, 1.f, true);
    }
}

void SceneManager::Reset() {
    Scenes& s = S();
    DestroyRoots(*s.active);
    DestroyRoots(*s.persistent);
    // Code-built scenes belong to whoever registered them; the asset database's builder stays.
    auto builder = std::move(s.builder);
    // Drops pending loads, registered scenes and the failure handler, and clears firstLoadDone, so
    // the next load runs its initialisers again.
    s = Scenes{};
    s.builder = std::move(builder);
}

}  // namespace engine
