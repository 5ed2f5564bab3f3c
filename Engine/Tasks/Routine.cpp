/*
 * Owns the coroutine frame behind a routine and passes the public start and stop calls on to the
 * RoutineSystem. Stepping goes in pairs: MoveNext resumes the frame up to its next yield, then
 * TakeStep collects the wait which that yield left in the promise.
 */
#include "Engine/Tasks/Routine.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tasks/RoutineSystem.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (h_) h_.destroy();
        h_ = std::exchange(other.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::MoveNext() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    // A failed step left its exception in the promise; moving it out here means it is thrown once.
    if (h_.promise().error) std::rethrow_exception(std::exchange(h_.promise().error, {}));
    return !h_.done();
}

// Needs a routine that holds a coroutine. A plain WaitFrame is left behind, so a yielded nested
// routine has one owner.
Step Routine::TakeStep() { return std::exchange(h_.promise().current, Step{}); }

bool RoutineHandle::Running() const { return run_ && !run_->finished; }

RoutineHandle StartRoutine(Component* owner, Routine routine) {
    if (!owner || !owner->IsAlive()) return {};
    if (!owner->gameObject().activeInHierarchy()) {
        Log::Error("A routine cannot start on '" + owner->gameObject().name() + "': the object is inactive");
        return {};
    }
    return Runtime::GetSystem<detail::RoutineSystem>().Start(*owner, std::move(routine));
}

void StopRoutine(const RoutineHandle& run) {
    if (run.Running()) Runtime::GetSystem<detail::RoutineSystem>().Stop(*run.Run());
}

void StopAllRoutines(const Component* owner) { Runtime::GetSystem<detail::RoutineSystem>().StopAll(owner); }

}  // namespace engine
