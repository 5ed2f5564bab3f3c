// The executable: reads the command line and runs the game.
#include <iostream>

#include "App/GameClasses/GameClasses.h"
#include "App/Launch/Game.h"
#include "App/Launch/Options.h"

int main(int argc, char** argv) {
    kolvane::RegisterGameClasses();
    const kolvane::ParsedOptions parsed = kolvane::ParseOptions(argc, argv);
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }
    return kolvane::RunGame(*parsed.options, std::cout, std::cerr);
}
