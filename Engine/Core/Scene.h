// Scenes: named sets of root objects, loaded by name (at the end of the frame, or asynchronously over
// a few frames with a progress value). Loading a scene replaces every loaded scene but the one that
// holds the objects that survive scene loads.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<SceneObject>>& rootObjects() const { return roots_; }

private:
    friend class SceneObject;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

struct SceneAccess;

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend struct SceneAccess;
    float progress_ = 0.f;
    bool done_ = false;
};

class SceneManager {
public:
    // Builds the named scene's objects at the root of the active scene; false when the name is unknown.
    using Builder = std::function<bool(const std::string& name)>;
    // The fallback builder (the asset database sets one that reads Scenes/<name>.json).
    static void SetBuilder(Builder builder);
    // A scene built by code; tried before the fallback builder.
    static void RegisterScene(const std::string& name, std::function<void()> build);
    // Told about every load that fails (an unknown name, or data that does not build), with the
    // scene's name and the reason, after the failure has been logged. Reset drops it.
    using FailureHandler = std::function<void(const std::string& name, const std::string& reason)>;
    static void SetLoadFailureHandler(FailureHandler handler);

    // Loads at the end of the current frame.
    static void LoadScene(const std::string& name);
    // Loads over the next frames; the scene is there once the operation is done.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene& ActiveScene();
    static Scene& PersistentScene();
    static std::vector<Scene*> LoadedScenes();

    // Calls `visit` for every active object of the loaded scenes, roots in scene order, pre-order.
    static void ForEachActiveObject(const std::function<void(SceneObject&)>& visit);
    // Every T on the active objects of the loaded scenes.
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> found;
        ForEachActiveObject([&](SceneObject& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
        });
        return found;
    }

    // Runs the pending loads; called by the runtime at the end of each frame.
    static void ProcessLoads();
    static void Reset();
};

}  // namespace engine
