#include "Scripts/Flow/Main.h"

#include "Engine/Assets/Fields.h"

void Main::Fields(engine::FieldList<Main>& f) { f("variables", &Main::variables); }
