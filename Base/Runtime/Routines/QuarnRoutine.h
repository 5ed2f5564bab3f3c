// Base of reusable timed work: a component that runs a frame-loop routine for a data value and
// reports its end through a callback. Running is true from Execute until the routine ends, or until
// the object is deactivated (which stops the run without the callback).
#pragma once
#include <functional>
#include <utility>

#include "Engine/Core/SceneObject.h"
#include "Engine/Tasks/Routine.h"

namespace Quarn::Base::Runtime::Routines {

template <class T>
class QuarnRoutine : public engine::Component {
public:
    // Stores `callback` (replacing the one before; it may be empty) and starts the run on this
    // component. The routine's first step runs before this returns.
    void Execute(T data, std::function<void()> callback = {}) {
        this->callback = std::move(callback);
        engine::StartRoutine(this, Wrapper(std::move(data)));
    }
    bool Running() const { return running_; }

protected:
    // The routine that does the work for `data`.
    virtual engine::Routine ExecuteCo(T data) = 0;

    // A run ends with its object's deactivation; a disabled component on an active object runs on.
    void Disabled() override {
        if (gameObject().activeInHierarchy()) return;
        running_ = false;
        engine::StopAllRoutines(this);
    }

    std::function<void()> callback;

private:
    engine::Routine Wrapper(T data) {
        running_ = true;
        engine::Routine routine = ExecuteCo(std::move(data));
        while (NextStep(routine)) co_yield routine.TakeStep();
        running_ = false;
        // A copy: the callback may execute again (replacing it) or destroy this component, so
        // nothing of this run is touched after it.
        if (const std::function<void()> done = callback) done();
    }

    // A failing step ends the run (the routine system logs it) without the callback.
    bool NextStep(engine::Routine& routine) {
        try {
            return routine && routine.MoveNext();
        } catch (...) {
            running_ = false;
            throw;
        }
    }

    bool running_ = false;
};

}  // namespace Quarn::Base::Runtime::Routines
