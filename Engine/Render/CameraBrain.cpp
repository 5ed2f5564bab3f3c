/*
 * Drives a real camera from the virtual cameras, once a frame after Tick. Update takes the highest
 * virtual camera, starts or drops a blend when that choice changes, mixes the view into output_,
 * and Apply writes it with shake to the transform and the Camera. The blend lives in blend_ only
 * while it runs.
 */
#include "Engine/Render/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Guarded.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Core/EnabledList.h"
#include "Engine/Render/Impulse.h"

namespace engine {
namespace {
// Brains run after tweens and animators have moved this frame's virtual cameras.
class BrainSystem final : public System {
public:
    static constexpr SystemSlot kSlot = SystemSlot::CameraBrains;
    void AfterTick() override {
        EnabledList<CameraBrain>::ForEach([](CameraBrain& brain) {
            Guarded([&] { brain.Update(brain.ignoreTimeScale() ? Time::unscaledDeltaTime() : Time::deltaTime()); });
        });
    }
};
}  // namespace

void BlendDefinition::Fields(FieldList<BlendDefinition>& f) {
    f("style", &BlendDefinition::style);
    f("time", &BlendDefinition::time);
}

// A quarter of the way through, Linear gives 0.25, EaseIn 0.0625, EaseOut 0.4375 and EaseInOut
// about 0.156. Cut is 1 from the start.
float BlendDefinition::Weight(float fraction) const {
    const float t = std::clamp(fraction, 0.f, 1.f);
    switch (style) {
        case BlendStyle::Cut: return 1.f;
        case BlendStyle::Linear: return t;
        case BlendStyle::EaseIn: return t * t;
        case BlendStyle::EaseOut: return 1.f - (1.f - t) * (1.f - t);
        case BlendStyle::EaseInOut: break;
    }
    return t * t * (3.f - 2.f * t);
}

void CameraBrain::Fields(FieldList<CameraBrain>& f) {
    f("defaultBlend", &CameraBrain::defaultBlend_);
    f("ignoreTimeScale", &CameraBrain::ignoreTimeScale_);
}

int CameraBrain::ActiveCount() { return static_cast<int>(EnabledList<CameraBrain>::Count()); }

CameraBrain* CameraBrain::Active(int index) {
    if (index < 0 || index >= ActiveCount()) return nullptr;
    return EnabledList<CameraBrain>::Items()[static_cast<std::size_t>(index)];
}

CameraBrain* CameraBrain::For(const VirtualCamera& /*camera*/) { return Active(0); }

std::string CameraBrain::LiveCameraName() const {
    VirtualCamera* live = live_.Get();
    return live ? live->gameObject().name() : std::string();
}

void CameraBrain::Enabled() {
    EnabledList<CameraBrain>::Add(*this);
    Runtime::GetSystem<BrainSystem>();
}

void CameraBrain::Disabled() { EnabledList<CameraBrain>::Remove(*this); }

void CameraBrain::Update(float dt) {
    VirtualCamera* top = VirtualCamera::Highest();
    VirtualCamera* previous = live_.Get();
    if (top != previous) {
        // With no previous live camera there is no view to blend from, so the first one is cut to.
        const bool blend = previous && top && defaultBlend_.style != BlendStyle::Cut && defaultBlend_.time > 0.f;
        // Starting from output_, the view last shown, lets a change in the middle of a blend carry
        // on without a jump. The definition is copied, so a later SetDefaultBlend leaves this
        // blend alone.
        if (blend) blend_ = CameraBlend{previous->gameObject().name(), output_, Ref<VirtualCamera>(top), defaultBlend_, 0.f};
        else blend_.reset();
        live_ = top;
    }
    // Without a virtual camera the real one stays where it was. live_ is now empty, so the next
    // virtual camera is cut to.
    if (!top) return;
    CameraState view = top->UpdateState(dt);
    if (blend_ && blend_->to != top) blend_.reset();
    if (blend_) {
        blend_->elapsed += dt;
        // Testing for the end first keeps the fraction below 1. With a time of 2 and 0.5 elapsed,
        // the weight is taken at 0.25.
        if (blend_->elapsed >= blend_->definition.time) blend_.reset();
        else view = Lerp(blend_->from, view, blend_->definition.Weight(blend_->elapsed / blend_->definition.time));
    }
    output_ = view;
    Apply();
}

void CameraBrain::ClearBlend() {
    blend_.reset();
    if (VirtualCamera* live = live_.Get()) {
        output_ = live->state();
        Apply();
    }
}

void CameraBrain::Apply() {
    // Shake goes to the transform and not into output_, so it neither piles up over frames nor
    // leaks into the start of a blend.
    transform().SetPositionAndRotation(output_.position + Impulses::DisplacementAt(output_.position), output_.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(output_.fieldOfView);
        camera->SetOrthographicSize(output_.orthographicSize);
    }
}

}  // namespace engine
