/*
 * Builds and takes apart rotations and transforms, and smooths 2D values over time. Euler composes
 * three AngleAxis turns and EulerAngles undoes exactly that order, so the two must change
 * together. Angles are passed in and out in degrees and turned into radians inside.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// The axis may have any length but zero.
glm::quat AngleAxis(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

glm::quat Euler(glm::vec3 d) {
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

glm::vec3 EulerAngles(const glm::quat& q) {
    // Inverse of Euler for the y * x * z order, read off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(q);
    // The matrix is indexed column first, and m[2][1] is -sin(x); the clamp keeps rounding from
    // pushing asin out of its domain.
    const float sx = glm::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y
        // takes both: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    auto wrap = [](float radians) {
        float deg = glm::degrees(radians);
        deg = std::fmod(deg, 360.f);
        return deg < 0.f ? deg + 360.f : deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (glm::length(forward) < 1e-6f) return Identity();
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    // Here up is parallel to forward or zero; kUp replaces it, or kRight when forward is itself
    // nearly vertical.
    if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.y) < 0.99f ? kUp : kRight, z);
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::mat4 Trs(glm::vec3 position, const glm::quat& rotation, glm::vec3 scale) {
    glm::mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns makes the scale apply before the rotation.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1.f);
    return m;
}

glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
    const float s = std::max(0.0001f, smoothTime);
    const float omega = 2.f / s;
    const float x = omega * deltaTime;
    // A polynomial fit of exp(-x), good for the small steps of one frame.
    const float k = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec2 change = current - target;
    // With maxSpeed 10 and smoothTime 0.5, a gap longer than 5 is treated as 5.
    const float maxChange = maxSpeed * s;
    if (const float length = glm::length(change); length > maxChange) change *= maxChange / length;
    const glm::vec2 reachable = current - change;
    const glm::vec2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    glm::vec2 result = reachable + (change + temp) * k;
    // Positive once the result is past the target: going from 0 to 10, a result of 10.5 gives 10 *
    // 0.5 = 5.
    if (glm::dot(target - current, result - target) > 0.f) {
        result = target;
        velocity = glm::vec2(0.f);
    }
    return result;
}

}  // namespace engine
