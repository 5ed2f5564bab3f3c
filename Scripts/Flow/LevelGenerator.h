// The designer's list of level templates in play order; maps a level number to one of them.
#pragma once
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/Prefab.h"
#include "Scripts/Board/Level.h"

class LevelGenerator final : public engine::Asset {
public:
    // The template at (max(levelNr, 1) - 1) modulo the number of templates; throws
    // std::out_of_range when the list is empty.
    engine::Prefab<Quarn::Kolvane::Level> GetLevelFab(int levelNr) const;

    static void Fields(engine::FieldList<LevelGenerator>& f);

private:
    std::vector<engine::Prefab<Quarn::Kolvane::Level>> levels;
};
