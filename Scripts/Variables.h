// The configuration asset that Main holds: the player definitions and the game's tuning block.
#pragma once
#include "Engine/Assets/Fields.h"
#include "Scripts/GameVars.h"
#include "Scripts/PlayerDB.h"

class Variables final : public engine::Asset {
public:
    ::PlayerDB* PlayerDB = nullptr;
    GameVars game;

    static void Fields(engine::FieldList<Variables>& f) {
        f("PlayerDB", &Variables::PlayerDB);
        f("game", &Variables::game);
    }
};
ENGINE_ASSET(Variables)
