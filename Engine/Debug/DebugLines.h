// The debug-line service: lines drawn for inspection, kept for their duration (0: this frame only)
// in unscaled seconds. A renderer draws Lines() each frame; a test reads them.
#pragma once
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"

namespace engine {

struct DebugLine {
    glm::vec3 start{0.f};
    glm::vec3 end{0.f};
    Color color;
    float duration = 0.f;
    bool depthTest = true;
    float remaining = 0.f;
};

class DebugLines final : public System {
public:
    static constexpr SystemSlot kSlot = SystemSlot::DebugLines;
    // Adds a line to the service of the running runtime.
    static void Draw(glm::vec3 start, glm::vec3 end, Color color, float duration = 0.f, bool depthTest = true);

    // The lines to draw this frame, oldest first.
    const std::vector<DebugLine>& Lines() const { return lines_; }
    // After rendering: lines whose duration has run out are dropped.
    void EndOfFrame() override;

private:
    std::vector<DebugLine> lines_;
};

}  // namespace engine
