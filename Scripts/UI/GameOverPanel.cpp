/*
 * Binds the field "retryButton" to the button inherited from ButtonPanel.
 */
#include "Scripts/UI/GameOverPanel.h"

#include "Engine/Assets/Fields.h"

void GameOverPanel::Fields(engine::FieldList<GameOverPanel>& f) { f("retryButton", &GameOverPanel::button); }
