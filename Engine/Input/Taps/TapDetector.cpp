/*
 * Recognises taps of button 0 and reports them to the enabled detectors. TapSystem records
 * position, time and whether the pointer was over the UI at the press, then at the release passes
 * the whole gesture to each detector's Consider, which applies its own limits. Time is unscaled,
 * so slow motion does not change what counts as a tap.
 */
#include "Engine/Input/Taps/TapDetector.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"

namespace engine {
namespace {
std::vector<TapDetector*>& EnabledDetectors() {
    static std::vector<TapDetector*> detectors;
    return detectors;
}
const ResetRegistration kReset{[] { EnabledDetectors().clear(); }};

// After keys and pointer (-100) and the user interface (-50).
class TapSystem final : public System {
public:
    // Run before the key and pointer phase, this would read the previous frame's button flags.
    int Order() const override { return -40; }
    void Input() override {
        const glm::vec2 pointer = Input::mousePosition();
        if (Input::GetMouseButtonDown(0)) {
            pressed = true;
            start = pointer;
            startTime = Time::unscaledTime();
            startedOverUI = EventSystem::IsPointerOverUI(pointer);
        }
        if (Input::GetMouseButtonUp(0) && pressed) {
            pressed = false;
            const float seconds = Time::unscaledTime() - startTime;
            // A copy, since handlers may change the enabled list during the loop; a detector
            // enabled by a handler first takes part in the next tap.
            const std::vector<TapDetector*> detectors = EnabledDetectors();
            for (TapDetector* d : detectors) {
                // An earlier handler may have disabled (or destroyed) a later detector.
                if (std::find(EnabledDetectors().begin(), EnabledDetectors().end(), d) == EnabledDetectors().end()) continue;
                detail::Guarded([&] { d->Consider(start, pointer, seconds, startedOverUI); });
            }
        }
    }

private:
    bool pressed = false;
    glm::vec2 start{0.f};
    float startTime = 0.f;
    bool startedOverUI = false;
};
}  // namespace

void TapDetector::Enabled() {
    EnabledDetectors().push_back(this);
    Runtime::GetSystem<TapSystem>();
}

void TapDetector::Disabled() { std::erase(EnabledDetectors(), this); }

// Both limits are inclusive. Movement is the straight distance from press to release, so a drag
// that returns to its start counts as none. Handlers get the release position.
void TapDetector::Consider(glm::vec2 start, glm::vec2 end, float seconds, bool startedOverUI) {
    if (startedOverUI && ignoreIfStartedOverUI_) return;
    if (seconds > maxDuration_ || glm::distance(start, end) > maxMovement_) return;
    onTap_.Invoke(end);
}

}  // namespace engine
