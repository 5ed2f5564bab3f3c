/*
 * Converts points between world, viewport and screen space, and builds rays and matrices from the
 * same settings. Everything meets in viewport space: HalfExtents scales between it and the world,
 * and the pixel size of the camera's rectangle scales between it and the screen. Enabled cameras
 * join a shared list, which main() searches.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/EnabledList.h"
#include "Engine/Render/Screen.h"

namespace engine {
void Camera::Fields(FieldList<Camera>& f) {
    f("orthographic", &Camera::orthographic_);
    f("fieldOfView", &Camera::fieldOfView_);
    f("orthographicSize", &Camera::orthographicSize_);
    f("nearClipPlane", &Camera::nearClipPlane_);
    f("farClipPlane", &Camera::farClipPlane_);
    f("rect", &Camera::rect_);
    f("mainCamera", &Camera::mainCamera_);
    f("backgroundColor", &Camera::backgroundColor_);
    f("depth", &Camera::depth_);
}

Camera* Camera::main() {
    Camera* found = nullptr;
    EnabledList<Camera>::ForEach([&](Camera& c) {
        // ForEach has no early exit, so testing found keeps a later main camera from replacing the
        // first.
        if (!found && c.mainCamera_) found = &c;
    });
    return found;
}

void Camera::Enabled() { EnabledList<Camera>::Add(*this); }
void Camera::Disabled() { EnabledList<Camera>::Remove(*this); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    nearClipPlane_ = nearPlane;
    farClipPlane_ = farPlane;
}

// At least 1, so that aspect() and ScreenToViewportPoint never divide by zero, even with an empty
// rectangle. A width of 0.5 on a 1125 pixel screen is 562.5, which rounds to 563.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(rect_.z * Screen::width()))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(rect_.w * Screen::height()))); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::vec2 Camera::HalfExtents() const {
    // In perspective this is the half height per unit of distance: 60 degrees gives tan(30°),
    // about 0.577, so at distance 10 the view reaches 5.77 up and down.
    const float halfHeight = orthographic_ ? orthographicSize_ : std::tan(glm::radians(fieldOfView_) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 v = glm::inverse(transform().rotation()) * (world - transform().position());
    glm::vec2 ndc = glm::vec2(v) / HalfExtents();
    // Perspective extents grow with distance, hence the division. A point behind the camera has a
    // negative z and comes out mirrored, so check the returned z before using x and y.
    if (!orthographic_) ndc /= v.z;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const glm::vec2 ndc{viewport.x * 2.f - 1.f, viewport.y * 2.f - 1.f};
    glm::vec2 xy = ndc * HalfExtents();
    // Undoes the division in WorldToViewportPoint. In perspective a z of 0 puts every viewport
    // point at the camera's own position.
    if (!orthographic_) xy *= viewport.z;
    return transform().position() + transform().rotation() * glm::vec3(xy, viewport.z);
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return {(screen.x - rect_.x * Screen::width()) / pixelWidth(), (screen.y - rect_.y * Screen::height()) / pixelHeight(),
            screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    return {rect_.x * Screen::width() + viewport.x * pixelWidth(), rect_.y * Screen::height() + viewport.y * pixelHeight(),
            viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(glm::vec3 viewport) const {
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
    if (orthographic_) return Ray(nearPoint, transform().forward());
    // Perspective rays fan out from the camera's position, so the near plane must not be at
    // distance 0, where there would be no direction to normalise.
    return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

glm::mat4 Camera::worldToCameraMatrix() const {
    // Unit scale keeps the object's own scale out of the view, as WorldToViewportPoint does.
    return glm::inverse(Trs(transform().position(), transform().rotation(), glm::vec3(1.f)));
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const glm::vec2 half = HalfExtents();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane_, farClipPlane_);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect(), nearClipPlane_, farClipPlane_);
}

}  // namespace engine
