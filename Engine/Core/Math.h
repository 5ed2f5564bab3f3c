// Vector conventions (left-handed: x right, y up, z forward/north) and rotation helpers.
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

inline constexpr glm::vec3 kRight{1.f, 0.f, 0.f};
inline constexpr glm::vec3 kUp{0.f, 1.f, 0.f};
inline constexpr glm::vec3 kForward{0.f, 0.f, 1.f};

inline glm::quat Identity() { return glm::quat(1.f, 0.f, 0.f, 0.f); }

// Rotation from Euler angles in degrees, applied z first, then x, then y.
glm::quat Euler(glm::vec3 degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
// Euler angles in degrees, each in [0, 360), of a rotation made by `Euler`.
glm::vec3 EulerAngles(const glm::quat& rotation);
// The rotation whose forward axis points along `forward` with its up axis as close to `up` as possible.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = kUp);
glm::quat AngleAxis(float degrees, glm::vec3 axis);
// Translation, rotation, scale.
glm::mat4 Trs(glm::vec3 position, const glm::quat& rotation, glm::vec3 scale);

// One step of critically damped smoothing from `current` towards `target` over about `smoothTime`
// seconds, at most `maxSpeed` per second, keeping its state in `velocity`. It never passes the
// target: a step that would lands on it and stops.
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed,
                     float deltaTime);

}  // namespace engine
