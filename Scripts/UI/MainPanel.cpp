/*
 * Registers no fields, as the panel has none of its own.
 */
#include "Scripts/UI/MainPanel.h"

#include "Engine/Assets/Fields.h"

void MainPanel::Fields(engine::FieldList<MainPanel>&) {}
