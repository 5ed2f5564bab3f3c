// The executable. The playable game is not there yet: this runs the engine's frame loop headless for
// a few frames and says so.
#include <cstdio>

#include "Engine/Core/Runtime.h"

int main() {
    for (int frame = 0; frame < 60; ++frame) engine::Runtime::Step(1.f / 60.f);
    std::puts("Kolvane: the engine runs, but the game's scenes and the window are not built yet.");
    return 0;
}
