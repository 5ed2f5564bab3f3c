/*
 * One system follows the primary button for all detectors: it notes where, when and over what a
 * press began, and on release offers the finished press to the enabled ones. Each detector then
 * applies its own limits and raises its event. The press state lives in the system alone, so
 * detectors with different limits can judge the same press.
 */
#include "Engine/Taps/TapDetector.h"

#include <vector>

#include <glm/geometric.hpp>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Guarded.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Core/EnabledList.h"
#include "Engine/UI/EventSystem.h"

namespace engine {
namespace {
class TapSystem final : public System {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Taps;
    void Input() override {
        const glm::vec2 pointer = Input::mousePosition();
        if (Input::GetMouseButtonDown(0)) {
            pressed = true;
            start = pointer;
            startTime = Time::unscaledTime();
            // Sampled at the press, because what lies under the pointer may differ by the release.
            startedOverUI = EventSystem::IsPointerOverUI(pointer);
        }
        // This is a separate test, not an else branch, so a press and release seen in the same
        // frame still make a tap, with 0 seconds and no movement. A release without a recorded
        // press is ignored.
        if (Input::GetMouseButtonUp(0) && pressed) {
            pressed = false;
            const float seconds = Time::unscaledTime() - startTime;
            EnabledList<TapDetector>::ForEach([&](TapDetector& d) {
                Guarded([&] { d.Consider(start, pointer, seconds, startedOverUI); });
            });
        }
    }

private:
    bool pressed = false;
    glm::vec2 start{0.f};
    float startTime = 0.f;
    bool startedOverUI = false;
};
}  // namespace

void TapDetector::Fields(FieldList<TapDetector>& f) {
    f("ignoreIfStartedOverUI", &TapDetector::ignoreIfStartedOverUI_);
    f("maxDuration", &TapDetector::maxDuration_);
    f("maxMovement", &TapDetector::maxMovement_);
    f("onTap", &TapDetector::onTap_);
}

void TapDetector::Enabled() {
    EnabledList<TapDetector>::Add(*this);
    Runtime::GetSystem<TapSystem>();
}

void TapDetector::Disabled() { EnabledList<TapDetector>::Remove(*this); }

void TapDetector::Consider(glm::vec2 start, glm::vec2 end, float seconds, bool startedOverUI) {
    if (startedOverUI && ignoreIfStartedOverUI_) return;
    // Both limits are inclusive: with the defaults, exactly 0.5 seconds and 40 pixels still pass,
    // while a move of (30, 30), about 42.4 pixels, does not.
    if (seconds > maxDuration_ || glm::distance(start, end) > maxMovement_) return;
    onTap_.Invoke(end);
}

}  // namespace engine
