/*
 * Drives each started routine as a stack of coroutines, of which only the innermost is resumed.
 * Advance steps it until it yields a frame, time or handle wait; AfterTick tests that wait and
 * advances again once it is over. Entries leave runs_ only at the end of AfterTick, so its indexes
 * hold while routines start and stop others.
 */
#include "Engine/Tasks/RoutineSystem.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"

namespace engine::detail {
namespace {

bool OwnerActive(const RoutineRun& run) {
    Component* owner = run.owner.Get();
    return owner && owner->gameObject().activeInHierarchy();
}

}  // namespace

RoutineHandle RoutineSystem::Start(Component& owner, Routine routine) {
    auto run = std::make_shared<RoutineRun>();
    run->owner = Ref<Component>(&owner);
    run->stack.push_back(std::move(routine));
    // Listed before the first step, so a StopAll called from inside that step finds this run.
    runs_.push_back(run);
    Advance(*run);
    return RoutineHandle(run);
}

void RoutineSystem::Stop(RoutineRun& run) {
    run.finished = true;
    // A routine that stops itself is still on the stack: its frames go once its step returns.
    if (!run.stepping) run.stack.clear();
}

void RoutineSystem::StopAll(const Component* owner) {
    for (const auto& run : runs_)
        if (!run->finished && run->owner.Get() == owner) Stop(*run);
}

void RoutineSystem::Advance(RoutineRun& run) {
    run.stepping = true;
    while (!run.finished && !run.stack.empty()) {
        // Stays valid through MoveNext because Stop leaves the stack alone while `stepping` is
        // set.
        Routine& top = run.stack.back();
        bool yielded = false;
        try {
            yielded = top.MoveNext();
        } catch (...) {
            Log::Exception(std::current_exception());
            run.finished = true;
            break;
        }
        // The step stopped its own run; the code after the loop now frees the frames.
        if (run.finished) break;
        // A nested routine that ends hands over to its parent in the same pass, with no frame
        // between.
        if (!yielded) {
            run.stack.pop_back();
            continue;
        }
        Step step = top.TakeStep();
        if (auto* nested = std::get_if<Routine>(&step.wait)) {
            // An empty nested routine is skipped. The push may move the stack's storage, so `top`
            // must not be used after it.
            if (*nested) run.stack.push_back(std::move(*nested));
            continue;
        }
        BeginWait(run, std::move(step));
        run.stepping = false;
        return;
    }
    run.stepping = false;
    run.finished = true;
    run.stack.clear();
}

void RoutineSystem::BeginWait(RoutineRun& run, Step step) {
    run.waitFrame = Time::frameCount();
    // The end time is fixed when the wait begins: 0.5 seconds yielded at time 2.0 is due at 2.5.
    if (const auto* s = std::get_if<WaitSeconds>(&step.wait)) run.due = Time::time() + s->seconds;
    if (const auto* s = std::get_if<WaitUnscaledSeconds>(&step.wait)) run.due = Time::unscaledTime() + s->seconds;
    run.wait = std::move(step);
}

bool RoutineSystem::WaitIsOver(RoutineRun& run) const {
    // No wait ends in the frame it began in, so even WaitSeconds of 0 lasts until the next frame.
    if (Time::frameCount() == run.waitFrame) return false;
    if (std::holds_alternative<WaitSeconds>(run.wait.wait)) return Time::time() >= run.due;
    if (std::holds_alternative<WaitUnscaledSeconds>(run.wait.wait)) return Time::unscaledTime() >= run.due;
    if (const auto* other = std::get_if<RoutineHandle>(&run.wait.wait)) return !other->Running();
    return true;
}

void RoutineSystem::AfterTick() {
    // Routines started during this walk have run their first step already.
    const std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since a step may start routines and make runs_ reallocate.
        std::shared_ptr<RoutineRun> run = runs_[i];
        if (run->finished) continue;
        // An inactive owner ends the routine for good; reactivating the object does not resume it.
        if (!OwnerActive(*run)) {
            Stop(*run);
            continue;
        }
        if (WaitIsOver(*run)) Advance(*run);
    }
    std::erase_if(runs_, [](const auto& run) { return run->finished; });
}

}  // namespace engine::detail

