/*
 * Picks level templates in a cycle, so numbers past the end start over.
 */
#include "Scripts/Flow/LevelGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Assets/Fields.h"

void LevelGenerator::Fields(engine::FieldList<LevelGenerator>& f) { f("levels", &LevelGenerator::levels); }

engine::Prefab<Quarn::Kolvane::Level> LevelGenerator::GetLevelFab(int levelNr) const {
    if (levels.empty()) throw std::out_of_range(file() + ": LevelGenerator.levels holds no level template");
    // With 3 templates, level 5 gives (5 - 1) % 3 = 1, the second. The check above keeps the
    // divisor from being zero.
    return levels[static_cast<std::size_t>(std::max(levelNr, 1) - 1) % levels.size()];
}
