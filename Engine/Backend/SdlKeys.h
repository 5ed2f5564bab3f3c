// The engine key for an SDL key code (Unknown for keys the engine does not name).
#pragma once
#include <SDL2/SDL_keycode.h>

#include "Engine/Input/Input.h"

namespace engine {

Key KeyFromSdl(SDL_Keycode code);

}  // namespace engine
