#include "Scripts/Flow/IngameState.h"

#include "Scripts/Flow/GameDirector.h"

namespace Quarn::Kolvane {

IngameState::IngameState(Level* level, GameDirector* director) : level(level), director(director) {}

IngameState::~IngameState() { cancellationToken.Cancel(); }

void IngameState::OnEnter(PlayerAgent* agent) {
    player = agent;
    // The director's end ends the flow where it waits.
    engine::Forget(director, Run());
}

}  // namespace Quarn::Kolvane
