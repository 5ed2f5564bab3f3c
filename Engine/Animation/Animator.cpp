/*
 * Steps a state machine whose description lives in a const controller asset, while the parameter
 * values, current state and clip time live in each animator. Advance tries transitions, moves the
 * time and then fires the events that were passed, using indices which the controller resolved
 * when it loaded. Transitions, Play and SetController begin a state through Enter, and its entry
 * counter tells a running event loop that the state was restarted or replaced. The setters and
 * Play call Prepare first, so they can work before Created has run.
 */
#include "Engine/Animation/Animator.h"

#include <any>
#include <cmath>

#include "Engine/Animation/AnimatorSystem.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/EnabledList.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace engine {
namespace {
// CurrentState returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;
// Before the start of a state, so that an event at time 0 fires on its first step.
constexpr float kBeforeStart = -1.f;
}  // namespace

void Animator::Fields(FieldList<Animator>& f) { f("controller", &Animator::controller_)("speed", &Animator::speed_); }

void Animator::Created() { SetController(controller_); }

void Animator::Enabled() {
    EnabledList<Animator>::Add(*this);
    Runtime::GetSystem<AnimatorSystem>();
}

void Animator::Disabled() { EnabledList<Animator>::Remove(*this); }

void Animator::SetController(const AnimatorController* controller) {
    controller_ = controller;
    values_.clear();
    // Cleared before the early return, so that without a controller Advance does nothing and
    // CurrentState is empty.
    state_ = -1;
    if (!controller_) return;
    // One value per parameter, in the controller's order, since conditions index straight into
    // this vector. A trigger starts unset whatever its asset value, and a bool is reduced to 1 or
    // 0, so 0.5 starts as 1.
    for (const AnimatorParameter& p : controller_->parameters)
        values_.push_back(p.parsedKind == ParameterKind::Trigger ? 0.f : p.parsedKind == ParameterKind::Bool ? (p.value != 0.f ? 1.f : 0.f) : p.value);
    Enter(controller_->defaultStateIndex);
}

void Animator::Prepare() {
    if (controller_ && values_.size() != controller_->parameters.size()) SetController(controller_);
}

int Animator::Parameter(std::string_view name, ParameterKind kind) const {
    // The const getters cannot call Prepare, so the size test keeps them from indexing values that
    // are not set up yet. A kind mismatch is treated like an unknown name.
    const int index = controller_ && values_.size() == controller_->parameters.size() ? controller_->FindParameter(name) : -1;
    if (index < 0 || controller_->parameters[static_cast<std::size_t>(index)].parsedKind != kind) {
        Log::Warning("Animator on '" + gameObject().name() + "': no parameter '" + std::string(name) + "' of that kind");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    Prepare();
    if (const int i = Parameter(name, ParameterKind::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 1.f;
}

void Animator::ResetTrigger(std::string_view name) {
    Prepare();
    if (const int i = Parameter(name, ParameterKind::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 0.f;
}

void Animator::SetBool(std::string_view name, bool value) {
    Prepare();
    if (const int i = Parameter(name, ParameterKind::Bool); i >= 0) values_[static_cast<std::size_t>(i)] = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, ParameterKind::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.f;
}

void Animator::SetFloat(std::string_view name, float value) {
    Prepare();
    if (const int i = Parameter(name, ParameterKind::Float); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, ParameterKind::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.f;
}

const std::string& Animator::CurrentState() const {
    return state_ < 0 ? kNoState : controller_->states[static_cast<std::size_t>(state_)].name;
}

float Animator::NormalizedTime() const {
    if (state_ < 0) return 0.f;
    // Right after Enter the time is negative, and the clamp reports that as 0. Looping time is not
    // wrapped: 2.5 seconds into a clip of length 1 gives 2.5.
    return std::max(time_, 0.f) / controller_->states[static_cast<std::size_t>(state_)].length;
}

void Animator::Play(std::string_view state) {
    Prepare();
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': no state '" + std::string(state) + "'");
        return;
    }
    Enter(index);
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = kBeforeStart;
    // Counts entries into the same state too, which comparing state_ alone would miss.
    ++entries_;
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // The exit time is an extra requirement on top of the conditions, all of which must hold. On a
    // looping clip 1.5 means halfway through the second pass. With neither an exit time nor
    // conditions, the transition is taken at once.
    if (t.exitTime >= 0.f && NormalizedTime() < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const float v = values_[static_cast<std::size_t>(c.parameterIndex)];
        const bool holds = c.parsedMode == ConditionMode::If      ? v != 0.f
                           : c.parsedMode == ConditionMode::IfNot ? v == 0.f
                           : c.parsedMode == ConditionMode::Greater ? v > c.threshold
                                                                    : v < c.threshold;
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryTransition(const std::vector<AnimatorTransition>& transitions, bool anyState) {
    // List order is priority: the first transition that holds wins. Its triggers are reset only
    // now that it is taken, so a trigger whose transition is still waiting for its exit time stays
    // set.
    for (const AnimatorTransition& t : transitions) {
        if (anyState && t.target == state_ && !t.canTransitionToSelf) continue;
        if (!Holds(t)) continue;
        for (const AnimatorCondition& c : t.conditions)
            if (controller_->parameters[static_cast<std::size_t>(c.parameterIndex)].parsedKind == ParameterKind::Trigger)
                values_[static_cast<std::size_t>(c.parameterIndex)] = 0.f;
        Enter(t.target);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!controller_ || state_ < 0) return;
    // Any-state transitions take precedence, and the state's own list is tried only when none of
    // them was taken.
    if (!TryTransition(controller_->anyStateTransitions, true))
        TryTransition(controller_->states[static_cast<std::size_t>(state_)].transitions, false);
    // Looked up after the transitions, so a state entered in this frame also advances in it.
    const AnimatorState& state = controller_->states[static_cast<std::size_t>(state_)];
    float rate = state.speed * speed_;
    if (state.speedParameterIndex >= 0) rate *= values_[static_cast<std::size_t>(state.speedParameterIndex)];
    const float from = time_;
    // Clamping drops the negative start marker and keeps a negative rate from running the clip
    // backwards. With state speed 2, animator speed 0.5 and parameter 1.5, a dt of 0.02 moves the
    // clip by 0.03.
    float to = std::max(from, 0.f) + std::max(dt * rate, 0.f);
    if (!state.loop) to = std::min(to, state.length);
    // Stored before the events fire, so that a handler reads the new time and a state it enters
    // keeps its own start time.
    time_ = to;
    FireEvents(from, to);
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState& state = controller_->states[static_cast<std::size_t>(state_)];
    const int entry = entries_;
    const Ref<Animator> self(this);
    // Each pass of the clip starts at a multiple of its length; an event fires once in each.
    for (float pass = std::max(0.f, std::floor(from / state.length) * state.length); pass <= to; pass += state.length) {
        for (const AnimationEventKey& e : state.events) {
            const float at = pass + e.time;
            // The interval excludes its start and includes its end, so consecutive steps neither
            // repeat nor skip an event. For a looping clip of length 1 with an event at 0.4, a
            // step from 0.9 to 2.5 fires it at 1.4 and 2.4. Within a pass, events fire in list
            // order, not sorted by time.
            if (!(from < at && at <= to)) continue;
            std::any bound = BindMethod(gameObject(), e.function, typeid(void()));
            if (!bound.has_value()) {
                Log::Error("Animation event '" + e.function + "' of state '" + state.name + "' on '" + gameObject().name() +
                           "' has no receiver");
                continue;
            }
            std::any_cast<Delegate<void()>&>(bound)();
            // The reference is tested first because entries_ may be read only while this object
            // still exists. Leaving here also avoids running the old state's remaining events
            // after a change.
            if (!self || entries_ != entry) return;  // the event changed the state or destroyed us
        }
        if (!state.loop) break;
    }
}

}  // namespace engine
