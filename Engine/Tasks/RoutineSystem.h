// Engine-internal: the frame-loop system that runs routines after Tick, before tweens.
#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Routine.h"

namespace engine::detail {

struct RoutineRun {
    Ref<Component> owner;
    std::vector<Routine> stack;  // the routine and the nested ones it runs, innermost last
    Step wait;
    int waitFrame = 0;
    float due = 0.f;
    bool finished = false;
    bool stepping = false;
};

class RoutineSystem final : public System {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Routines;
    void AfterTick() override;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineRun& run);
    void StopAll(const Component* owner);

private:
    void Advance(RoutineRun& run);
    bool WaitIsOver(RoutineRun& run) const;
    void BeginWait(RoutineRun& run, Step step);

    std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace engine::detail
