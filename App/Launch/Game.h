// Runs the game as the options say: picks the backend, loads the first scene, runs the frame loop,
// writes the screenshot. Problems are reported on `err` in one clear line each.
#pragma once
#include <ostream>

#include "App/Launch/Options.h"

namespace kolvane {

inline constexpr const char* kNoDisplayMessage = "no display: run with --headless or set SDL_VIDEODRIVER=offscreen";

// The process's exit code: 0 when it ran, 1 when it could not, 2 for a scene that does not exist.
int RunGame(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kolvane
