// The engine key for an SDL key code (Unknown for keys the engine does not name). Internal to
// Engine/Backend: only its sources include it.
#pragma once
#include <SDL2/SDL_keycode.h>

#include "Engine/Input/Input.h"

namespace engine {

Key KeyFromSdl(SDL_Keycode code);

}  // namespace engine
