// The game's save record: the level number, the balance of each currency (by its id text) and the
// recorded unit upgrades (unit id to the id of the unit that replaces it).
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Engine/Save/SaveCodec.h"
#include "Scripts/Config/SaveData.h"

struct SaveDataMain : SaveData {
    std::int32_t Level = 1;
    std::map<std::string, std::int32_t> resources;
    std::map<std::string, std::string> upgradedUnits;

    static void SaveFields(engine::SaveFieldList<SaveDataMain>& f) {
        f("Level", &SaveDataMain::Level);
        f("resources", &SaveDataMain::resources);
        f("upgradedUnits", &SaveDataMain::upgradedUnits);
    }
};
