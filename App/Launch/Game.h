// Runs the game as the options say: picks the backend, loads the first scene, runs the frame loop,
// quits through the engine (so the save slot is written), writes the screenshot. Problems are
// reported on `err` in one clear line each; a scene that fails to build ends the run.
#pragma once
#include <ostream>

#include "App/Launch/Options.h"

namespace kolvane {

inline constexpr const char* kNoDisplayMessage = "no display: run with --headless or set SDL_VIDEODRIVER=offscreen";

// The process's exit code: 0 when it ran, 1 when it could not (also when a scene failed to build,
// naming the file, object and field), 2 for a first scene that does not exist.
int RunGame(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kolvane
