// Base of the players that take turns: the touch-driven human and the scripted computer player. An
// agent lives on an object under the level and answers, once per turn, the tile that it takes.
#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Board/HexCoord.h"
#include "Scripts/Config/PlayerConfig.h"

namespace Quarn::Kolvane {

class Level;

class PlayerAgent : public engine::Component {
public:
    enum class PlayerType : std::int32_t { Human = 0, AI = 1 };

    // The answer of a player without a move; no tile has this coordinate.
    static HexCoord NoMove() { return HexCoord(-1000, -1000, 2000); }

    PlayerConfig* Config() const { return config; }
    PlayerType Type() const { return type; }
    // The director calls it right after creating the agent.
    void Init(PlayerConfig* playerConfig) { config = playerConfig; }

    // The coordinate of the tile the agent takes this turn: a tile it does not own, or NoMove().
    virtual engine::Task<HexCoord> PickTile(Level* level) = 0;

protected:
    void SetType(PlayerType value) { type = value; }

private:
    PlayerConfig* config = nullptr;
    PlayerType type = PlayerType::Human;
};

}  // namespace Quarn::Kolvane
