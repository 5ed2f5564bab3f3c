// Scripted taps for tests and recordings: a press and release of the primary pointer at a point,
// fed to the input like a finger would be, so they take effect in the next frame's input phase
// (the user interface sees them as a click, tap detectors as a tap).
#pragma once
#include <glm/vec2.hpp>

namespace engine {

class Camera;
class SceneObject;

namespace ScriptedTaps {
void TapAt(glm::vec2 screen);
// A tap where the object's position appears through the camera (the main camera when none);
// false, tapping nothing, when there is no camera or the object is behind it.
bool TapOn(const SceneObject& object, const Camera* camera = nullptr);
}  // namespace ScriptedTaps

}  // namespace engine
