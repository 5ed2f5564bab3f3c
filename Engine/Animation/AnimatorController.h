// An animation state machine as designer data (a JSON asset of class "engine.AnimatorController"):
//
//   {"type": "engine.AnimatorController", "defaultState": "Idle",
//    "parameters": [{"name": "Attack", "kind": "trigger"}, {"name": "RunSpeed", "kind": "float", "value": 1}],
//    "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1, "speedParameter": "RunSpeed",
//                "events": [{"time": 0.4, "function": "OnHit"}],
//                "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]}]}],
//    "anyStateTransitions": []}
//
// Parameter kinds: "trigger", "bool", "float". Condition modes: "if" (trigger set, bool true), "ifNot"
// (bool false), "greater" and "less" (float against "threshold"). A transition may also wait for its
// state's normalised time to reach "exitTime". Names are checked when the asset loads.
#pragma once
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"

namespace engine {

enum class ParameterKind { Trigger, Bool, Float };
enum class ConditionMode { If, IfNot, Greater, Less };

struct AnimatorParameter {
    std::string name;
    std::string kind;
    float value = 0.f;  // the start value of a float; a bool starts true when non-zero
    ParameterKind parsedKind = ParameterKind::Trigger;
    static void Fields(FieldList<AnimatorParameter>& f);
};

struct AnimatorCondition {
    std::string parameter;
    std::string mode = "if";
    float threshold = 0.f;
    int parameterIndex = -1;
    ConditionMode parsedMode = ConditionMode::If;
    static void Fields(FieldList<AnimatorCondition>& f);
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.f;  // normalised time of the state; negative: none
    bool canTransitionToSelf = false;  // any-state transitions only
    int target = -1;
    static void Fields(FieldList<AnimatorTransition>& f);
};

struct AnimationEventKey {
    float time = 0.f;  // seconds into the clip
    std::string function;
    static void Fields(FieldList<AnimationEventKey>& f);
};

struct AnimatorState {
    std::string name;
    float length = 1.f;  // the clip's length in seconds
    float speed = 1.f;
    std::string speedParameter;  // a float multiplying speed; empty: none
    bool loop = true;
    std::vector<AnimationEventKey> events;
    std::vector<AnimatorTransition> transitions;
    int speedParameterIndex = -1;
    static void Fields(FieldList<AnimatorState>& f);
};

class AnimatorController final : public Asset {
public:
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultStateIndex = 0;

    static void Fields(FieldList<AnimatorController>& f);

    // Resolves names to indices; throws AssetError naming the asset and the field at fault.
    void Loaded() override;

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

}  // namespace engine
