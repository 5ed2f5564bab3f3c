/*
 * Finds what lies under a screen point and delivers clicks to it. Mouse and queued clicks share
 * one path: RaycastAll lists the graphics hit, ReceiverAt climbs from the front one to a
 * Clickable, and Deliver calls it. UiSystem refreshes layouts and canvas places before reading
 * input, so that hits are tested against current positions, and again after Tick.
 */
#include "Engine/UI/EventSystem.h"

#include <cmath>

#include "Engine/Core/Guarded.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Clickable.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/RectTransform.h"

namespace engine {
namespace {

// Adds an object before its children and earlier siblings before later ones, so the list runs from
// back to front. An inactive object cuts off its whole subtree.
void CollectGraphics(const SceneObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) return;
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (const auto& child : object.children()) CollectGraphics(*child, out);
}

// Whether the ray meets the graphic's rectangle (in the plane of its object, in front of the ray).
bool Hits(const Graphic& graphic, const Ray& ray) {
    // In the object's own space the rectangle lies at z = 0, so the ray meets it where origin.z +
    // s * along.z is 0: from z = -2 with along.z = 1, s is 2.
    const Transform& t = graphic.transform();
    const glm::vec3 origin = t.InverseTransformPoint(ray.origin);
    const glm::vec3 along = t.InverseTransformPoint(ray.origin + ray.direction) - origin;
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::abs(along.z) < 1e-9f) return false;
    const float s = -origin.z / along.z;
    if (s < 0.f) return false;
    const glm::vec3 local = origin + along * s;
    return graphic.rectTransform().rect().Contains({local.x, local.y});
}

void Deliver(Component* receiver) {
    // The cast turns a null receiver into null, so a click on nothing ends here.
    if (auto* clickable = dynamic_cast<Clickable*>(receiver)) Guarded([&] { clickable->OnClick(); });
}

class UiSystem final : public System {
public:
    static constexpr SystemSlot kSlot = SystemSlot::UserInterface;

    void Input() override {
        Refresh();
        const glm::vec2 pointer = Input::mousePosition();
        if (Input::GetMouseButtonDown(0)) pressed = Ref<Component>(EventSystem::ReceiverAt(pointer));
        if (Input::GetMouseButtonUp(0)) {
            Component* released = EventSystem::ReceiverAt(pointer);
            // Compares receivers, not graphics: pressing a button's icon and releasing on its
            // label is a click, but sliding to another button is not. Two misses are both null,
            // hence the first test.
            if (released && pressed.Get() == released) Deliver(released);
            pressed.Reset();
        }
        std::vector<glm::vec2> clicks;
        // Emptied before delivery, so a click queued by a handler waits for the next Input and
        // cannot grow the list being walked.
        clicks.swap(queued);
        // Each point is looked up only at its turn, after earlier clicks have had their effect.
        for (glm::vec2 point : clicks) Deliver(EventSystem::ReceiverAt(point));
    }

    // After Tick: layouts and canvases follow what Tick changed.
    void AfterTick() override { Refresh(); }

    std::vector<glm::vec2> queued;

private:
    static void Refresh() {
        detail::LayoutAllGrids();
        for (Canvas* c : Canvas::RootCanvasesInDrawingOrder()) c->UpdatePlacement();
    }

    Ref<Component> pressed;
};

UiSystem& Ui() { return Runtime::GetSystem<UiSystem>(); }
}  // namespace

std::vector<Graphic*> EventSystem::DrawOrder(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    CollectGraphics(canvas.gameObject(), graphics);
    return graphics;
}

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 screen) {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawingOrder();
    // Both lists run from back to front, so walking them backwards puts the front hit first.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const Ray ray = (*c)->ScreenPointToRay(screen);
        const std::vector<Graphic*> graphics = DrawOrder(**c);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget() && FadeGroup::BlocksRaycastsAt((*g)->gameObject()) && Hits(**g, ray))
                hits.push_back(*g);
    }
    return hits;
}

Graphic* EventSystem::Raycast(glm::vec2 screen) {
    const std::vector<Graphic*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUI(glm::vec2 screen) { return Raycast(screen) != nullptr; }
bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Input::mousePosition()); }

// Only the front graphic counts: if neither it nor an ancestor takes clicks, the result is null
// even when a button lies behind. A button that is enabled but not interactable is still returned,
// so its click is dropped and does not pass to an ancestor.
Component* EventSystem::ReceiverAt(glm::vec2 screen) {
    Graphic* top = Raycast(screen);
    for (SceneObject* o = top ? &top->gameObject() : nullptr; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<Clickable*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

void EventSystem::QueueClick(glm::vec2 screen) { Ui().queued.push_back(screen); }

glm::vec2 EventSystem::ScreenPointOf(const RectTransform& element) {
    const glm::vec3 centre = element.transform().TransformPoint(glm::vec3(element.rect().center(), 0.f));
    const Canvas* canvas = RootCanvasOf(element.gameObject());
    // Without a root canvas the world x and y are taken as pixels, as on an overlay.
    return canvas ? canvas->WorldToScreenPoint(centre) : glm::vec2(centre);
}

void EventSystem::EnsureRunning() { Ui(); }

}  // namespace engine
