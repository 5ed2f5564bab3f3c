/*
 * Flies a payment's icons from a start point to a receiver. MoveResource announces the count and
 * starts a spawning coroutine; each spawned icon then gets its own coroutine for a short scatter,
 * which hands over to a final leg that reports the arrival. All legs and pop tweens use unscaled
 * time, so they go on when game time is paused. Icons are children of the overlay and coroutines
 * belong to it, which is what lets OnHide end everything at once.
 */
#include "Base/Runtime/UI/ResourceMoveOverlay.h"

#include <algorithm>
#include <vector>

#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Graphic.h"

namespace Quarn::Base::Runtime::UI {
namespace {

// An icon appears at 0.55 of its size, overshoots to 1.175 and settles at 1.
constexpr float kStartScale = 0.55f;
constexpr float kPopScale = 1.175f;
constexpr float kRandomLegDuration = 0.2f;
constexpr float kDirectLegDuration = 0.4f;

// Screen points of the canvas: through the user-interface camera, or the canvas's own pixels when
// it is drawn without one.
struct CanvasSpace {
    engine::Camera* camera = nullptr;
    float planeDistance = 0.f;

    glm::vec3 ToScreen(glm::vec3 p) const { return camera ? camera->WorldToScreenPoint(p) : p; }
    glm::vec3 FromScreen(float x, float y, float z) const {
        // With a camera the depth is the canvas plane's distance and z is ignored; without one z
        // passes through.
        return camera ? camera->ScreenToWorldPoint({x, y, planeDistance}) : glm::vec3(x, y, z);
    }
};

// With no manager or canvas above the overlay, the result has no camera and coordinates are taken
// as pixels.
CanvasSpace CanvasSpaceOf(const engine::Component& overlay) {
    const UIManager* manager = overlay.GetComponentInParent<UIManager>(true);
    const engine::Canvas* canvas = manager ? manager->Canvas() : nullptr;
    if (!canvas) return {};
    return {canvas->usesCamera() ? canvas->worldCamera() : nullptr, canvas->planeDistance()};
}

// The lower bound is tested first, so a screen narrower than two margins keeps the lower one.
float ClampLowFirst(float value, float low, float high) { return value < low ? low : value > high ? high : value; }

float EasedFraction(engine::Ease ease, float elapsed, float duration) {
    // The clamp also cuts off any easing overshoot, so an icon never passes its target.
    return std::clamp(engine::Evaluate(ease, elapsed / duration), 0.f, 1.f);
}

}  // namespace

// Remembers whether the receiver is an engine object at all, because an emptied reference alone
// could mean either "destroyed" or "never was one".
ResourceMoveOverlay::Receiver::Receiver(IResourceReceiver* receiver)
    : receiver(receiver), object(dynamic_cast<engine::Object*>(receiver)), isObject(object) {}

// Returns null once a receiver that is an engine object is destroyed. Any other receiver can't be
// tracked and must outlive its icons.
IResourceReceiver* ResourceMoveOverlay::Receiver::Get() const { return !isObject || object ? receiver : nullptr; }

void ResourceMoveOverlay::Fields(engine::FieldList<ResourceMoveOverlay>&) {}

void ResourceMoveOverlay::MoveResource(const IResource& resource, glm::vec3 startPosition, bool fromWorldPosition,
                                       IResourceReceiver* resourceReceiver, float totalSpawnDuration) {
    if (!resourceReceiver) {
        engine::Log::Error("ResourceMoveOverlay.MoveResource: a payment without a receiver shows no icons");
        return;
    }
    const ResourceConfig config = resource.GetResourceConfig();
    // An amount of 0 still sends one icon and 250 sends ten; the receiver is told this clamped
    // count, not the amount.
    const int count = std::clamp(config.Amount, 1, 10);
    resourceReceiver->OnStart(resource, count);
    // Converted once, up front: later camera movement doesn't shift the start of icons still to
    // come.
    const glm::vec3 start = fromWorldPosition ? WorldToCanvas(startPosition) : startPosition;
    engine::StartRoutine(this, SpawnResourceIconsCo(config.Icon, count, start, Receiver(resourceReceiver),
                                                    totalSpawnDuration, kStartScale, false));
}

void ResourceMoveOverlay::OnHide() {
    // Stopped before the icons go, so that no spawner adds another and no leg reports an arrival.
    // Icons cut off here are not received.
    engine::StopAllRoutines(this);
    for (const auto& child : gameObject().children()) engine::Destroy(child.get());
}

// The parameters are copies because the coroutine outlives the call that starts it.
engine::Routine ResourceMoveOverlay::SpawnResourceIconsCo(engine::Sprite icon, int count, glm::vec3 start,
                                                          Receiver receiver, float totalSpawnDuration,
                                                          float startScale, bool directFlight) {
    float elapsed = 0.f;
    int spawned = 0;
    while (spawned < count) {
        // A destroyed receiver ends the spawning; icons already flying notice it on their final
        // leg.
        if (!receiver.Get()) co_return;
        // Icon number n, from 0, is due at n/count of the window: four icons over 1 s come at 0,
        // 0.25, 0.5 and 0.75 s. At most one spawns per frame, so after a long frame the rest catch
        // up one by one.
        elapsed += engine::Time::unscaledDeltaTime();
        // A window that is not above zero spawns one icon a frame rather than never.
        const bool due = totalSpawnDuration <= 0.f ||
                         elapsed / totalSpawnDuration >= static_cast<float>(spawned) / static_cast<float>(count);
        if (due) {
            SpawnIcon(icon, start, receiver, startScale, directFlight);
            ++spawned;
        }
        co_yield engine::WaitFrame{};
    }
}

void ResourceMoveOverlay::SpawnIcon(const engine::Sprite& icon, glm::vec3 start, const Receiver& receiver,
                                    float startScale, bool directFlight) {
    engine::SceneObject* iconObject = engine::SceneObject::Create("ResourceIcon", &gameObject());
    // A negative index means the layer doesn't exist, and the object keeps its default one.
    if (const int layer = engine::Layers::NameToLayer("UI"); layer >= 0) iconObject->SetLayer(layer);
    auto* image = iconObject->AddComponent<engine::Image>();
    image->SetSprite(icon);
    image->SetRaycastTarget(false);  // the icons never stop a tap on the board
    engine::Transform& t = iconObject->transform();
    t.SetPosition(start);
    t.SetLocalScale(glm::vec3(startScale));
    engine::tween::Scale(t, glm::vec3(kPopScale), ResourceScaleInTime)
        .Ease(engine::Ease::OutCubic)
        .Unscaled()
        .OnComplete([object = engine::Ref<engine::SceneObject>(iconObject)] {
            // The icon may have been destroyed while it was growing, so the reference is checked
            // before the second tween uses it.
            if (!object) return;
            engine::tween::Scale(object->transform(), glm::vec3(1.f), ResourceScaleOutTime)
                .Ease(engine::Ease::InOutCubic)
                .Unscaled();
        });
    const engine::Ref<engine::SceneObject> handle(iconObject);
    if (directFlight)
        engine::StartRoutine(this, MoveToEndPosition(handle, start, receiver, kDirectLegDuration));
    else
        engine::StartRoutine(this, MoveToRandomPosition(handle, start, receiver, kRandomLegDuration));
}

// The scatter leg: eases the icon to a random nearby point, then starts the final leg from there.
// It doesn't look at the receiver.
engine::Routine ResourceMoveOverlay::MoveToRandomPosition(engine::Ref<engine::SceneObject> iconObject,
                                                          glm::vec3 start, Receiver receiver, float duration) {
    const glm::vec3 target = GetRandomPositionOnCanvas(start, 3.f, 5.f);
    float elapsed = 0.f;
    while (elapsed < duration) {
        // Checked again after every yield, as the icon can be destroyed between frames.
        if (!iconObject) co_return;
        const float t = EasedFraction(engine::Ease::OutExpo, elapsed, duration);
        // OutExpo covers most of the way early: halfway through the time the icon is about 97%
        // there.
        iconObject->transform().SetPosition(start + (target - start) * t);
        elapsed += engine::Time::unscaledDeltaTime();
        co_yield engine::WaitFrame{};
    }
    if (!iconObject) co_return;
    // The loop ends before the fraction reaches 1, so the exact point is set here and matches the
    // next leg's start.
    iconObject->transform().SetPosition(target);
    const float r = engine::Random::Range(0.01f, 0.04f);
    const float v = engine::Random::Value();
    // Gives 0.36 to 0.39 s or 0.31 to 0.34 s with equal chance, so icons spawned together don't
    // all land together.
    const float finalDuration = v < 0.5f ? 0.35f + r : 0.35f - r;
    engine::StartRoutine(this, MoveToEndPosition(iconObject, target, receiver, finalDuration));
}

// The final leg: pulls the icon to the receiver and calls OnReceive once on arrival. Each exit
// before that leaves the icon uncounted.
engine::Routine ResourceMoveOverlay::MoveToEndPosition(engine::Ref<engine::SceneObject> iconObject,
                                                       glm::vec3 legStart, Receiver receiver, float duration) {
    // A receiver destroyed on the way ends the flight: the icon goes, nothing is received.
    const auto landed = [&]() -> IResourceReceiver* {
        IResourceReceiver* target = receiver.Get();
        if (!target && iconObject) engine::Destroy(iconObject.Get());
        return target;
    };
    float elapsed = 0.f;
    while (elapsed < duration) {
        if (!iconObject) co_return;
        IResourceReceiver* target = landed();
        if (!target) co_return;
        const float t = EasedFraction(engine::Ease::InQuint, elapsed, duration);
        // The target is read anew each frame, so a moving receiver is followed. InQuint starts
        // slowly: at half the time only about 3% of the way is done.
        iconObject->transform().SetPosition(legStart + (target->GetTargetPosition() - legStart) * t);
        elapsed += engine::Time::unscaledDeltaTime();
        co_yield engine::WaitFrame{};
    }
    if (!iconObject) co_return;
    // The receiver may have gone during the last yield, so it is looked up again before use.
    IResourceReceiver* target = landed();
    if (!target) co_return;
    iconObject->transform().SetPosition(target->GetTargetPosition());
    target->OnReceive();
    engine::Destroy(iconObject.Get());
}

// Picks a point in a ring around the centre, then pushes it back inside the screen. The limits are
// in pixels, so the point is converted to screen space, clamped there and converted back.
glm::vec3 ResourceMoveOverlay::GetRandomPositionOnCanvas(glm::vec3 center, float minRadius, float maxRadius) const {
    const float angle = engine::Random::Range(0.f, 6.2831855f);
    const float radius = engine::Random::Range(minRadius, maxRadius);
    const glm::vec3 p = center + glm::vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0.f);
    const CanvasSpace space = CanvasSpaceOf(*this);
    const glm::vec3 s = space.ToScreen(p);
    // Drawn anew per call, so icons pushed to the same edge stop at different distances from it.
    // With a margin of 60 on a 1080 pixel width, x stays within 60 to 1020.
    const float margin = engine::Random::Range(50.f, 100.f);
    const float x = ClampLowFirst(s.x, margin, static_cast<float>(engine::Screen::width()) - margin);
    const float y = ClampLowFirst(s.y, margin, static_cast<float>(engine::Screen::height()) - margin);
    return space.FromScreen(x, y, p.z);
}

// Finds the canvas point that appears where the main camera sees the world point. Without a main
// camera the input comes back unchanged.
glm::vec3 ResourceMoveOverlay::WorldToCanvas(glm::vec3 world) const {
    const engine::Camera* main = engine::Camera::main();
    if (!main) return world;
    const CanvasSpace space = CanvasSpaceOf(*this);
    if (!space.camera) {
        const glm::vec3 screen = main->WorldToScreenPoint(world);
        // Without a canvas camera, screen pixels are the canvas coordinates, and the depth is
        // dropped.
        return {screen.x, screen.y, 0.f};
    }
    // Viewport coordinates are relative to each camera's view, so they carry over between cameras
    // with different projections; the ray is then followed out to the canvas plane's distance.
    const engine::Ray ray = space.camera->ViewportPointToRay(main->WorldToViewportPoint(world));
    return ray.GetPoint(space.planeDistance);
}

}  // namespace Quarn::Base::Runtime::UI
