// A hand picture for screen recordings: it follows the pointer with a smoothed movement on game
// time and shows when the primary button is held. It works wherever it is placed; nothing shows it
// through the panel manager.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Animator;
class Camera;
class Canvas;
}  // namespace engine

namespace Quarn::Base {
class Vector2Value;
}

class HandOverlay final : public Quarn::Base::Runtime::UI::BasePanel {
public:
    static constexpr const char* AnimBoolPressed = "Pressed";

    static void Fields(engine::FieldList<HandOverlay>& f);

protected:
    void OnShow() override {}
    void OnHide() override {}
    // Takes the panel manager's camera and canvas and puts the hand on the pointer.
    void Started() override;
    void Tick() override;

private:
    // Where the hand's screen point lies in the canvas's world: in front of the user-interface
    // camera at the canvas's plane distance, or the point itself on a canvas without a camera.
    glm::vec3 HandWorldPosition() const;

    float handSmoothTime = 0.08f;
    float handMaxVelocity = 3000.f;
    Quarn::Base::Vector2Value* handPosition = nullptr;
    engine::Ref<engine::Animator> hand;
    engine::Ref<engine::Camera> uiCam;
    engine::Ref<engine::Canvas> uiCanvas;
    glm::vec2 wantedHandPosition{0.f};
    glm::vec2 currentHandPosition{0.f};
    glm::vec2 handPosVelocity{0.f};
};
