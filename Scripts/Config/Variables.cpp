/*
 * Ties each member to the name the asset's field list knows it by.
 */
#include "Scripts/Config/Variables.h"

#include "Engine/Assets/Fields.h"

void Variables::Fields(engine::FieldList<Variables>& f) {
    f("PlayerDB", &Variables::PlayerDB);
    f("fightCamCenter", &Variables::fightCamCenter);
    f("game", &Variables::game);
}
