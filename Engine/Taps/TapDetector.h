// Turns the primary pointer into taps: a press and release close together in place and time.
// A tap that started over the user interface is ignored unless told otherwise. Taps are seen in
// the input phase, after the user interface has had its click.
#pragma once
#include <glm/vec2.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace engine {

class TapDetector final : public Component {
public:
    // Raised with the screen point (pixels) where the tap ended.
    Event<glm::vec2>& onTap() { return onTap_; }
    bool ignoreIfStartedOverUI() const { return ignoreIfStartedOverUI_; }
    void SetIgnoreIfStartedOverUI(bool ignore) { ignoreIfStartedOverUI_ = ignore; }
    float maxDuration() const { return maxDuration_; }
    float maxMovement() const { return maxMovement_; }

    // A press that ended: reported as a tap when it qualifies (the tap system calls it).
    void Consider(glm::vec2 start, glm::vec2 end, float seconds, bool startedOverUI);

    static void Fields(FieldList<TapDetector>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    bool ignoreIfStartedOverUI_ = true;
    float maxDuration_ = 0.5f;   // seconds of real time from press to release
    float maxMovement_ = 40.f;   // pixels between press and release
    Event<glm::vec2> onTap_;
};

}  // namespace engine
