// A camera: where the scene is seen from (its object's transform) and how it is projected
// (perspective or orthographic) onto its part of the screen. Points on the screen are pixels with
// the origin at the bottom left; viewport points run from 0 to 1 over the camera's rectangle; the z
// of both is the distance in front of the camera along its forward axis.
#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Query/Ray.h"

namespace engine {

class Camera : public Component {
public:
    // The first enabled camera marked as the main one, in the order they were enabled; nullptr when none.
    static Camera* main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Half the visible height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return nearClipPlane_; }
    float farClipPlane() const { return farClipPlane_; }
    void SetClipPlanes(float nearPlane, float farPlane);
    // The part of the screen the camera draws to, normalised: x, y, width, height.
    glm::vec4 rect() const { return rect_; }
    void SetRect(glm::vec4 normalisedRect) { rect_ = normalisedRect; }
    bool isMainCamera() const { return mainCamera_; }
    void SetMainCamera(bool main) { mainCamera_ = main; }
    Color backgroundColor() const { return backgroundColor_; }
    // Cameras draw in ascending depth.
    float depth() const { return depth_; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    // From the near plane through the point (x and y used).
    Ray ViewportPointToRay(glm::vec3 viewport) const;
    Ray ScreenPointToRay(glm::vec3 screen) const;

    // World to camera space (x right, y up, z forward), and camera space to clip space with
    // depth from -1 (near) to 1 (far): what a renderer feeds its shaders.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    static void Fields(FieldList<Camera>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    // Half extents of the view at distance 1 (perspective) or at any distance (orthographic).
    glm::vec2 HalfExtents() const;

    bool orthographic_ = false;
    float fieldOfView_ = 60.f;
    float orthographicSize_ = 5.f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.f;
    glm::vec4 rect_{0.f, 0.f, 1.f, 1.f};
    bool mainCamera_ = false;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.f};
    float depth_ = 0.f;
};

}  // namespace engine
