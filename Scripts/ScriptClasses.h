// The game logic's entry point to the class registry: the board, the flow, units, configuration, saves,
// the game's panels and the debug keys.
#pragma once

namespace Quarn::Kolvane {

// Lists the game logic classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterScriptClasses();

}  // namespace Quarn::Kolvane
