/*
 * Plays a whole tap into the input in one call, at a point or where an object projects on screen.
 */
#include "Engine/Taps/ScriptedTaps.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"

namespace engine {

void ScriptedTaps::TapAt(glm::vec2 screen) {
    // The move comes first so that the press and the release both happen at the new point.
    Input::MovePointer(screen);
    Input::PressButton(0);
    Input::ReleaseButton(0);
}

bool ScriptedTaps::TapOn(const SceneObject& object, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(object.transform().position());
    if (screen.z <= 0.f) return false;
    TapAt(glm::vec2(screen));
    return true;
}

}  // namespace engine
