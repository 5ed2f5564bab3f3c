// The common part of the turn states: the board, the director to hand the loop on to, the agent the
// state was last entered for, and a cancellation source that ends the state's own waits when the
// state is destroyed with the director. Entering a state starts its steps (Run) as a flow owned by
// the director, which is not waited for.
#pragma once
#include <utility>

#include "Engine/Tasks/Tasks.h"
#include "Scripts/Flow/IIngameState.h"

namespace Quarn::Kolvane {

class GameDirector;
class Level;

class IngameState : public IIngameState {
public:
    IngameState(Level* level, GameDirector* director);
    ~IngameState() override;
    IngameState(const IngameState&) = delete;
    IngameState& operator=(const IngameState&) = delete;

    void OnEnter(PlayerAgent* agent) override;
    void OnExit() override {}
    void Update() override {}

protected:
    // Awaits the task, ending the wait as soon as the state's source is cancelled.
    template <class T>
    auto WithCancellation(engine::Task<T> task) const {
        return std::move(task).WithCancellation(cancellationToken.Token());
    }
    engine::CancellationToken Token() const { return cancellationToken.Token(); }
    // The state's steps for `player`; they end by handing the loop on.
    virtual engine::Task<> Run() = 0;

    Level* level;
    PlayerAgent* player = nullptr;
    GameDirector* director;
    engine::CancellationSource cancellationToken;
};

}  // namespace Quarn::Kolvane
