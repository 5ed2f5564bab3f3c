// Start of a turn: announces it (TurnStart), lets the features of the human's tiles act one after
// the other, then hands on to the take-turn state.
#pragma once
#include "Scripts/Flow/IngameState.h"

namespace Quarn::Kolvane {

class IngameStateStartTurn final : public IngameState {
public:
    using IngameState::IngameState;

private:
    engine::Task<> Run() override;
};

}  // namespace Quarn::Kolvane
