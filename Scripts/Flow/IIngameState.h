// One of the three states of a turn (start of turn, take turn, end of turn) as the director drives
// it: entered for the acting agent, left, and told of every frame while it is current.
#pragma once

namespace Quarn::Kolvane {

class PlayerAgent;

class IIngameState {
public:
    virtual ~IIngameState() = default;
    virtual void OnEnter(PlayerAgent* player) = 0;
    virtual void OnExit() = 0;
    virtual void Update() = 0;
};

}  // namespace Quarn::Kolvane
