/*
 * Makes the hand trail the pointer. Each Tick reads the pointer in screen coordinates, damps
 * currentHandPosition towards it and only then converts the result to a world position for the
 * hand. The position and handPosVelocity carry the movement from frame to frame, and Started
 * resets both.
 */
#include "Scripts/UI/HandOverlay.h"

#include "Base/Runtime/Extensions/VectorExtensions.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Base/Runtime/Values/Values.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"

void HandOverlay::Started() {
    if (auto* manager = Quarn::Base::Runtime::UI::UIManager::Instance()) {
        uiCam = manager->Camera();
        uiCanvas = manager->Canvas();
    }
    wantedHandPosition = engine::Input::mousePosition();
    // Starting on the pointer keeps the hand from gliding in from the screen origin on the first
    // frame.
    currentHandPosition = wantedHandPosition;
    handPosVelocity = glm::vec2(0.f);
}

void HandOverlay::Tick() {
    wantedHandPosition = engine::Input::mousePosition();
    // handPosVelocity is both read and updated by this call, so it has to outlive the frame;
    // clearing it each time would break the smooth motion.
    currentHandPosition = engine::SmoothDamp(currentHandPosition, wantedHandPosition, handPosVelocity, handSmoothTime,
                                             handMaxVelocity, engine::Time::deltaTime());
    hand->transform().SetPosition(HandWorldPosition());
    hand->SetBool(AnimBoolPressed, engine::Input::GetMouseButton(0));
    // The optional shared value gets the smoothed screen position, not the world position given to
    // the hand.
    if (handPosition) handPosition->SetValue(currentHandPosition);
}

glm::vec3 HandOverlay::HandWorldPosition() const {
    const glm::vec3 screenPoint(currentHandPosition, 0.f);
    const engine::Camera* camera = uiCam.Get();
    if (!camera) return screenPoint;
    const float depth = uiCanvas ? uiCanvas->planeDistance() : 0.f;
    return camera->ScreenToWorldPoint(Quarn::Base::VectorExtensions::WithZ(screenPoint, depth));
}

void HandOverlay::Fields(engine::FieldList<HandOverlay>& f) {
    f("handSmoothTime", &HandOverlay::handSmoothTime);
    f("handMaxVelocity", &HandOverlay::handMaxVelocity);
    f("handPosition", &HandOverlay::handPosition);
    f("hand", &HandOverlay::hand);
}
