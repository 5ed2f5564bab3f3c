// Base of the players that take turns (the touch-driven human, the scripted computer player). For
// now only its configuration, which is what taking a tile needs.
#pragma once
#include "Scripts/Config/PlayerConfig.h"

namespace Quarn::Kolvane {

class PlayerAgent {
public:
    explicit PlayerAgent(PlayerConfig* config) : config(config) {}
    virtual ~PlayerAgent() = default;

    PlayerConfig* Config() const { return config; }

private:
    PlayerConfig* config;
};

}  // namespace Quarn::Kolvane
