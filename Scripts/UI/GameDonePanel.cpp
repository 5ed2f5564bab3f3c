/*
 * Binds the field "nextButton" to the button inherited from ButtonPanel.
 */
#include "Scripts/UI/GameDonePanel.h"

#include "Engine/Assets/Fields.h"

void GameDonePanel::Fields(engine::FieldList<GameDonePanel>& f) { f("nextButton", &GameDonePanel::button); }
