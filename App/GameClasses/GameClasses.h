// The one entry point to every class that the game's designer data may name: the engine's, the
// frameworks', the game's and the sample screens'. The executable calls it at start-up, and so do the
// tests that load the game's data.
#pragma once

namespace kolvane {

// Registers the classes of every library the game's data may name; a second call does nothing.
void RegisterGameClasses();

}  // namespace kolvane
