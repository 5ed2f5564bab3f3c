// The configuration asset that Main holds: the player definitions, the fight camera's centre and the
// game's tuning block.
#pragma once
#include "Base/Runtime/Values/Values.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Scripts/Config/GameVars.h"
#include "Scripts/Config/PlayerDB.h"

class Variables final : public engine::Asset {
public:
    ::PlayerDB* PlayerDB = nullptr;
    // Set to the fought tile's position before the fight camera is requested.
    Quarn::Base::PositionAndRotationValue* fightCamCenter = nullptr;
    GameVars game;

    static void Fields(engine::FieldList<Variables>& f);
};
