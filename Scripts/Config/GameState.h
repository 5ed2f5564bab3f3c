// The states of a game, for designer-made value assets; no code reads or writes them.
#pragma once
#include <cstdint>

enum class GameState : std::int32_t { Start = 0, Ingame = 1, GameDone = 10, GameOver = 20 };
