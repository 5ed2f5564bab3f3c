/*
 * Gathers the impulse sources below its object by name on waking, then fires one on request from
 * the main camera's position. Shake looks the camera up again if the held one is gone.
 */
#include "Base/Runtime/Components/SimpleCameraShakeManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace Quarn::Base {

void SimpleCameraShakeManager::Fields(engine::FieldList<SimpleCameraShakeManager>&) {}

void SimpleCameraShakeManager::OnAwake() {
    camera = engine::Camera::main();
    for (engine::ImpulseSource* source : GetComponentsInChildren<engine::ImpulseSource>(true)) {
        const std::string& name = source->gameObject().name();
        // A failed emplace leaves the existing entry untouched.
        if (!shakes.emplace(name, source).second)
            engine::Log::Error("SimpleCameraShakeManager: a second camera shake named " + name + " is ignored");
    }
}

void SimpleCameraShakeManager::Shake(const std::string& key) {
    const auto found = shakes.find(key);
    // A known key whose source no longer exists is ignored like an unknown one.
    if (found == shakes.end() || !found->second) return;
    // The camera held since start-up may have gone with its scene.
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    const engine::Transform& view = camera->transform();
    found->second->GenerateImpulseAt(view.position(), -view.up());
}

}  // namespace Quarn::Base
