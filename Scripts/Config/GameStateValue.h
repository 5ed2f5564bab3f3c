// A shared value asset holding a GameState; it exists for the designer.
#pragma once
#include "Base/Runtime/Values/BaseValue.h"
#include "Scripts/Config/GameState.h"

class GameStateValue final : public Quarn::Base::BaseValue<GameState> {};
