// End of a turn: announces it (TurnEnd) and hands the turn to the next agent.
#pragma once
#include "Scripts/Flow/IngameState.h"

namespace Quarn::Kolvane {

class IngameStateEndTurn final : public IngameState {
public:
    using IngameState::IngameState;

private:
    engine::Task<> Run() override;
};

}  // namespace Quarn::Kolvane
