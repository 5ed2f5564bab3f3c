/*
 * Keeps a list of virtual cameras and shows one by leaving only its object active, which the
 * camera brain reacts to. Every switch ends in the BlendTo that takes a pointer; CutTo runs it
 * first and then makes the brain drop the blend. The list is filled from the direct children on
 * creation and can change later through registration. Its entries may stop resolving to a camera,
 * so each walk checks them before use.
 */
#include "Base/Runtime/Components/CameraSystem.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/CameraBrain.h"

namespace Quarn::Base {

void CameraSystem::Fields(engine::FieldList<CameraSystem>&) {}

void CameraSystem::Created() {
    for (const auto& child : gameObject().children())
        if (auto* camera = child->GetComponent<engine::VirtualCamera>()) cameras.emplace_back(camera);
    if (cameras.empty()) {
        engine::Log::Warning("The camera system on " + gameObject().name() + " has no cameras");
        return;
    }
    // A cut rather than a blend, so the first view appears at once; it also deactivates the other
    // children's cameras.
    CutTo(cameras.front().Get());
}

void CameraSystem::BlendTo(engine::VirtualCamera* camera) {
    if (!camera) return;
    // The brain shows the active camera and blends with its default blend when that changes.
    for (const auto& registered : cameras)
        if (engine::VirtualCamera* other = registered.Get()) other->gameObject().SetActive(other == camera);
}

void CameraSystem::BlendTo(const std::string& cameraName) { BlendTo(GetCamera(cameraName)); }

void CameraSystem::CutTo(engine::VirtualCamera* camera) {
    if (!camera) return;
    BlendTo(camera);
    // BlendTo has already left the camera active, so switching it off and on gives it a fresh
    // activation even when it was the shown one before.
    camera->gameObject().SetActive(false);
    camera->gameObject().SetActive(true);
    if (engine::CameraBrain* brain = engine::CameraBrain::For(*camera)) {
        // The brain must first notice the newly active camera, which starts a blend; clearing
        // before the update would leave that blend to start afterwards.
        brain->UpdateNow();
        brain->ClearBlend();
    }
    camera->InvalidatePreviousState();
}

void CameraSystem::CutTo(const std::string& cameraName) {
    if (engine::VirtualCamera* camera = GetCamera(cameraName)) CutTo(camera);
}

engine::VirtualCamera* CameraSystem::GetCamera(const std::string& cameraName) const {
    for (const auto& registered : cameras)
        if (engine::VirtualCamera* camera = registered.Get(); camera && camera->gameObject().name() == cameraName)
            return camera;
    engine::Log::Warning("No camera with the name " + cameraName);
    return nullptr;
}

// Any value other than Cut blends. With an unknown name GetCamera warns and the view stays as it
// is.
void CameraSystem::StartTransition(const Events::CameraTransitionEvent& eventData) {
    if (eventData.transition == Events::CameraTransitionEvent::Transition::Cut)
        CutTo(eventData.camera);
    else
        BlendTo(GetCamera(eventData.camera));
}

void CameraSystem::RegisterCamera(engine::VirtualCamera* camera) { cameras.emplace_back(camera); }

// Removes the first matching entry only, so a camera registered twice stays in the list once.
// Which object is active does not change.
void CameraSystem::UnRegisterCamera(engine::VirtualCamera* camera) {
    const auto found = std::find(cameras.begin(), cameras.end(), camera);
    if (found != cameras.end()) cameras.erase(found);
}

std::string CameraSystem::GetCurrentCameraName() const {
    engine::CameraBrain* brain = engine::CameraBrain::ActiveCount() > 0 ? engine::CameraBrain::Active(0) : nullptr;
    return brain ? brain->LiveCameraName() : std::string();
}

}  // namespace Quarn::Base
