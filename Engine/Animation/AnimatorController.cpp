/*
 * Turns the names in a loaded controller into indices and enum values, so that animators need not
 * compare strings while they play. Loaded drives the work and writes the results into the asset's
 * own structs; Checker does the lookups and throws at the first error, with the path of the field.
 * Parameters come first, because conditions and speed parameters are checked against their parsed
 * kinds. The Fields functions list the designer's data only, leaving the resolved members to
 * Loaded.
 */
#include "Engine/Animation/AnimatorController.h"

#include <algorithm>

#include "Engine/Assets/Fields.h"

namespace engine {
namespace {

// Pairs a spelling used in the asset with its enum value; Parse searches arrays of these.
template <class Enum>
struct Named {
    const char* name;
    Enum value;
};

constexpr Named<ParameterKind> kKinds[] = {
    {"trigger", ParameterKind::Trigger}, {"bool", ParameterKind::Bool}, {"float", ParameterKind::Float}};
constexpr Named<ConditionMode> kModes[] = {{"if", ConditionMode::If},
                                           {"ifNot", ConditionMode::IfNot},
                                           {"greater", ConditionMode::Greater},
                                           {"less", ConditionMode::Less}};

// Checks the names of one asset, with the field path of every error.
class Checker {
public:
    explicit Checker(AnimatorController& c) : c_(c) {}

    // Being noreturn lets Parse end in a call to this without returning a value, and lets callers
    // use an index afterwards without testing it again.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw AssetError(c_.path() + ": engine.AnimatorController." + field + ": " + what);
    }

    // The array length is deduced, so a new table entry needs no other change here. Matching is
    // exact, including case: "Trigger" is rejected where "trigger" is accepted.
    template <class Enum, std::size_t N>
    Enum Parse(const Named<Enum> (&names)[N], const std::string& text, const std::string& field) const {
        for (const auto& n : names)
            if (text == n.name) return n.value;
        Fail(field, "unknown value '" + text + "'");
    }

    int Parameter(const std::string& name, const std::string& field) const {
        const int index = c_.FindParameter(name);
        if (index < 0) Fail(field, "no parameter named '" + name + "'");
        return index;
    }

    // Requires parsedKind to be set on the parameters already. The target may be a state later in
    // the list, since only names are searched.
    void Transition(AnimatorTransition& t, const std::string& field) const {
        t.target = c_.FindState(t.to);
        if (t.target < 0) Fail(field + ".to", "no state named '" + t.to + "'");
        for (std::size_t i = 0; i < t.conditions.size(); ++i) {
            AnimatorCondition& condition = t.conditions[i];
            const std::string at = field + ".conditions[" + std::to_string(i) + "]";
            condition.parameterIndex = Parameter(condition.parameter, at + ".parameter");
            condition.parsedMode = Parse(kModes, condition.mode, at + ".mode");
            const ParameterKind kind = c_.parameters[static_cast<std::size_t>(condition.parameterIndex)].parsedKind;
            const bool numeric = condition.parsedMode == ConditionMode::Greater || condition.parsedMode == ConditionMode::Less;
            // Float parameters need "greater" or "less", and triggers and bools need "if" or
            // "ifNot". For "greater" on a bool, numeric is true and the kind test is false, so the
            // two differ and loading fails.
            if (numeric != (kind == ParameterKind::Float))
                Fail(at + ".mode", "'" + condition.mode + "' does not apply to the parameter '" + condition.parameter + "'");
        }
    }

private:
    // A non-const reference, through which the const methods can still look up names in the asset
    // being resolved.
    AnimatorController& c_;
};

}  // namespace

// parsedKind is left out because it is derived from the kind text after loading.
void AnimatorParameter::Fields(FieldList<AnimatorParameter>& f) {
    f("name", &AnimatorParameter::name)("kind", &AnimatorParameter::kind)("value", &AnimatorParameter::value);
}

void AnimatorCondition::Fields(FieldList<AnimatorCondition>& f) {
    f("parameter", &AnimatorCondition::parameter)("mode", &AnimatorCondition::mode);
    f("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Fields(FieldList<AnimatorTransition>& f) {
    f("to", &AnimatorTransition::to)("conditions", &AnimatorTransition::conditions);
    f("exitTime", &AnimatorTransition::exitTime)("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimationEventKey::Fields(FieldList<AnimationEventKey>& f) {
    f("time", &AnimationEventKey::time)("function", &AnimationEventKey::function);
}

void AnimatorState::Fields(FieldList<AnimatorState>& f) {
    f("name", &AnimatorState::name)("length", &AnimatorState::length)("speed", &AnimatorState::speed);
    f("speedParameter", &AnimatorState::speedParameter)("loop", &AnimatorState::loop);
    f("events", &AnimatorState::events)("transitions", &AnimatorState::transitions);
}

void AnimatorController::Fields(FieldList<AnimatorController>& f) {
    f("defaultState", &AnimatorController::defaultState)("parameters", &AnimatorController::parameters);
    f("states", &AnimatorController::states)("anyStateTransitions", &AnimatorController::anyStateTransitions);
}

// Returns the first match, so a second state with the same name cannot be reached by name; -1
// means none.
int AnimatorController::FindState(std::string_view name) const {
    const auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == name; });
    return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.name == name; });
    return it == parameters.end() ? -1 : static_cast<int>(it - parameters.begin());
}

void AnimatorController::Loaded() {
    const Checker check(*this);
    // Must precede the state and transition checks below, which read parsedKind; until then it
    // holds its default, Trigger.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameters[i].parsedKind = check.Parse(kKinds, parameters[i].kind, "parameters[" + std::to_string(i) + "].kind");
    if (states.empty()) check.Fail("states", "a state machine needs at least one state");
    // Without a named default the first state is used, which exists because the empty list was
    // rejected above.
    defaultStateIndex = defaultState.empty() ? 0 : FindState(defaultState);
    if (defaultStateIndex < 0) check.Fail("defaultState", "no state named '" + defaultState + "'");
    for (std::size_t s = 0; s < states.size(); ++s) {
        AnimatorState& state = states[s];
        const std::string at = "states[" + std::to_string(s) + "]";
        // The negated test also rejects NaN. Animator divides by this length and steps its event
        // loop by it, so a length of 0 would keep that loop from moving on.
        if (!(state.length > 0.f)) check.Fail(at + ".length", "a clip length must be above 0");
        if (!state.speedParameter.empty()) {
            state.speedParameterIndex = check.Parameter(state.speedParameter, at + ".speedParameter");
            if (parameters[static_cast<std::size_t>(state.speedParameterIndex)].parsedKind != ParameterKind::Float)
                check.Fail(at + ".speedParameter", "'" + state.speedParameter + "' is not a float");
        }
        // Both ends are allowed. In a looping state, an event at the full length and one at 0 fall
        // on the same instant, where one pass ends and the next begins.
        for (std::size_t e = 0; e < state.events.size(); ++e)
            if (state.events[e].time < 0.f || state.events[e].time > state.length)
                check.Fail(at + ".events[" + std::to_string(e) + "].time", "the time lies outside the clip");
        for (std::size_t t = 0; t < state.transitions.size(); ++t)
            check.Transition(state.transitions[t], at + ".transitions[" + std::to_string(t) + "]");
    }
    // Resolved like a state's own transitions, with an error path that starts at the asset instead
    // of at a state.
    for (std::size_t t = 0; t < anyStateTransitions.size(); ++t)
        check.Transition(anyStateTransitions[t], "anyStateTransitions[" + std::to_string(t) + "]");
}

}  // namespace engine
