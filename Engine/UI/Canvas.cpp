/*
 * Places root canvases and converts between screen points and the canvas's world. Most of it
 * branches on usesCamera: an overlay works in pixels, while a camera canvas leaves the projection
 * to its camera. Enabled canvases join a shared list, from which the drawing order is built on
 * request.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/EnabledList.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"

namespace engine {
void Canvas::Fields(FieldList<Canvas>& f) {
    f("renderMode", &Canvas::renderMode_);
    f("worldCamera", &Canvas::worldCamera_);
    f("planeDistance", &Canvas::planeDistance_);
    f("sortingOrder", &Canvas::sortingOrder_);
    f("scaleFactor", &Canvas::scaleFactor_);
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawingOrder() {
    std::vector<Canvas*> roots;
    EnabledList<Canvas>::ForEach([&](Canvas& c) {
        if (c.isRootCanvas()) roots.push_back(&c);
    });
    // The mode outranks the sorting order: an overlay at -5 still comes after a camera canvas at
    // 10. The sort must be stable to keep equal canvases in list order.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->usesCamera() != b->usesCamera()) return a->usesCamera();
        return a->sortingOrder_ < b->sortingOrder_;
    });
    return roots;
}

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = gameObject().parent();
    // Starts at the parent so that the canvas does not count itself.
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

// Keeps size() from dividing by zero.
float Canvas::Factor() const { return scaleFactor_ > 0.f ? scaleFactor_ : 1.f; }

Canvas* RootCanvasOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->isRootCanvas()) return c;
    return nullptr;
}

glm::vec2 Canvas::size() const {
    // A 1920 x 1080 screen with a scale factor of 2 gives a canvas of 960 x 540 units.
    const glm::vec2 pixels = usesCamera() ? glm::vec2(worldCamera_->pixelWidth(), worldCamera_->pixelHeight())
                                          : glm::vec2(Screen::width(), Screen::height());
    return pixels / Factor();
}

Ray Canvas::ScreenPointToRay(glm::vec2 screen) const {
    if (usesCamera()) return worldCamera_->ScreenPointToRay({screen, 0.f});
    // Starts one unit in front of the overlay's plane at z = 0 and points straight at it.
    return Ray({screen.x, screen.y, -1.f}, {0.f, 0.f, 1.f});
}

glm::vec2 Canvas::WorldToScreenPoint(glm::vec3 world) const {
    if (usesCamera()) return glm::vec2(worldCamera_->WorldToScreenPoint(world));
    return glm::vec2(world);
}

void Canvas::UpdatePlacement() {
    // A nested canvas keeps the transform it has.
    if (!isRootCanvas()) return;
    Transform& t = transform();
    if (!usesCamera()) {
        t.SetPositionAndRotation({Screen::width() * 0.5f, Screen::height() * 0.5f, 0.f}, Identity());
        // Undoes the division in size(): 960 units at scale 2 span 1920 pixels again.
        t.SetLocalScale(glm::vec3(Factor()));
        return;
    }
    const Camera& camera = *worldCamera_;
    const Transform& view = camera.transform();
    // The height in view at the canvas's distance. With a 90 degree field of view and a distance
    // of 100 it is 2 * 100 * tan(45) = 200, so a canvas 1000 units high gets a scale of 0.2.
    const float worldHeight = camera.orthographic() ? 2.f * camera.orthographicSize()
                                                    : 2.f * planeDistance_ * std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
    // The canvas fills the camera's part of the screen: one canvas unit is this many world units.
    const float unit = worldHeight / size().y;
    const glm::vec3 centre = camera.ViewportToWorldPoint({0.5f, 0.5f, planeDistance_});
    t.SetPositionAndRotation(centre, view.rotation());
    t.SetLocalScale(glm::vec3(unit));
}

void Canvas::Created() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    UpdatePlacement();
}

void Canvas::Enabled() {
    EnabledList<Canvas>::Add(*this);
    EventSystem::EnsureRunning();
}

void Canvas::Disabled() { EnabledList<Canvas>::Remove(*this); }

}  // namespace engine
