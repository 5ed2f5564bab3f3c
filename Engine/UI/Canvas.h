// The root of a user interface. A screen-space overlay canvas covers the screen in pixels (world
// units are pixels, origin at the bottom left) and draws over everything. A screen-space camera
// canvas stands planeDistance in front of its world camera, facing it and scaled to fill its view,
// so its elements are points of the world; without a camera it behaves as an overlay. Either way
// the canvas is the screen's size divided by scaleFactor. Children draw in child order: later
// siblings in front.
#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Query/Ray.h"
#include "Engine/Render/Camera.h"

namespace engine {

class SceneObject;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas final : public Component {
public:
    // Enabled root canvases from back to front: camera canvases, then overlays; by sorting order,
    // then in the order they were enabled.
    static std::vector<Canvas*> RootCanvasesInDrawingOrder();

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    // True when it stands in front of a camera (camera mode with a camera set).
    bool usesCamera() const { return renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_; }
    bool isRootCanvas() const;
    // The canvas's own size in canvas units.
    glm::vec2 size() const;
    // The ray through a screen point (pixels) into the canvas's world.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    // The screen point (pixels) of a world point of the canvas.
    glm::vec2 WorldToScreenPoint(glm::vec3 world) const;
    // Puts a root canvas where its mode says; the user-interface system does it every frame.
    void UpdatePlacement();

    static void Fields(FieldList<Canvas>& f);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    // The scale factor, 1 when it is not positive.
    float Factor() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.f;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.f;
};

// The root canvas that an object of the user interface is drawn on, or nullptr.
Canvas* RootCanvasOf(const SceneObject& object);

}  // namespace engine
