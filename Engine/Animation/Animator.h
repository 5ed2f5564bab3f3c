// Plays an AnimatorController on its object: one current state whose clip time advances after Tick
// (game time x state speed x the state's speed parameter x the animator's speed), transitions on
// triggers, bools, floats and exit times, and animation events that call a method, by name, on a
// component of the same object (one listed with FieldList::Method) exactly once per pass of the clip.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

namespace engine {

class Animator : public Component {
public:
    static void Fields(FieldList<Animator>& f);

    const AnimatorController* controller() const { return controller_; }
    // Replaces the state machine; parameters take their start values and the default state begins.
    void SetController(const AnimatorController* controller);

    // Unknown names are logged as warnings and change nothing (reads give false and 0).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // The current state's name; empty without a controller.
    const std::string& CurrentState() const;
    // Seconds into the current state (over all passes) divided by its clip length.
    float NormalizedTime() const;
    // Jumps to a state by name, from its start.
    void Play(std::string_view state);

    // One frame: at most one transition, then the clip advances by `dt` seconds of game time.
    void Advance(float dt);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    // Sets up the parameters and the default state if that has not happened yet (before Created).
    void Prepare();
    int Parameter(std::string_view name, ParameterKind kind) const;
    bool Holds(const AnimatorTransition& transition) const;
    bool TryTransition(const std::vector<AnimatorTransition>& transitions, bool anyState);
    void Enter(int state);
    void FireEvents(float from, float to);

    const AnimatorController* controller_ = nullptr;
    float speed_ = 1.f;
    std::vector<float> values_;  // per parameter: float value, or 1/0 for bools and triggers
    int state_ = -1;
    int entries_ = 0;  // counts state entries, so events stop when one of them changes the state
    float time_ = 0.f;
};

}  // namespace engine
