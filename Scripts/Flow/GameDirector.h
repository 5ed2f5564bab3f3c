// Runs the turn loop of one level. Added to the level's object by the level mode; when it starts it
// makes one agent per player (the human first, then the computer players in the order their start
// tiles appear), the three turn states, the border walls and the fog. StartGame (the play button)
// starts the loop; each turn runs start of turn, take turn and end of turn for one agent. While it
// exists it opens the tech-up overlay on every science balance at or above the tech-up cost.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Flow/IIngameState.h"

namespace Quarn::Kolvane {

class Level;
class PlayerAgent;

class GameDirector final : public engine::Component {
public:
    // Hands the first turn to the first agent. Before the director has started, the loop starts as
    // soon as it has made its players; while it runs, nothing happens. Without any agent it logs an
    // error and starts nothing.
    void StartGame();
    // For good: no state is entered any more and frames are no longer forwarded.
    void StopGame();
    // Hands the turn to the next agent and enters the start of turn for it.
    void StartNextTurn();
    // Leaves the current state and enters the next one for the same agent.
    void AdvanceToNextState();

protected:
    void Created() override;
    void Started() override;
    void Tick() override;
    void Destroyed() override;

private:
    void CreatePlayers();
    void CreateStates();
    // The next agent in turn order, wrapping round.
    void PassTurn();
    void EnterCurrentState();
    IIngameState& CurrentState() const;
    void WalletChangedHandler(Quarn::Events::WalletChanged& eventData);

    Level* level = nullptr;
    std::vector<PlayerAgent*> players;  // children of this object: they live as long as the director
    int currentPlayerIndex = 0;
    std::array<std::unique_ptr<IIngameState>, 3> states;
    int currentStateIndex = -1;
    bool isRunning = false;
    bool startRequested = false;
};

}  // namespace Quarn::Kolvane
