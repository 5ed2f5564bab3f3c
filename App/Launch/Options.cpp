/*
 * Turns the argument list into either a filled set of options or a finished message with an exit
 * code, so the caller only has to print and stop. The parser writes straight into a local Options,
 * which is handed back only after a clean parse.
 */
#include "App/Launch/Options.h"

#include <limits>
#include <sstream>

#include <CLI/CLI.hpp>

namespace kolvane {

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    // Declared before the parser, which keeps references to these fields; an option left off the
    // command line keeps its default here.
    Options o;
    CLI::App app{"Kolvane: a turn-based strategy game on a map of hexagonal tiles.", "kolvane"};
    app.add_flag("--headless", o.headless, "Run without a window (nothing is drawn unless --screenshot asks)");
    app.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--screenshot", o.screenshot, "Write the last frame to FILE as PNG (drawn offscreen when headless)");
    app.add_option("--seed", o.seed, "Seed of the global random numbers");
    app.add_option("--data", o.data, "Folder of the save file (default: the user's data folder)");
    app.add_option("--assets", o.assets, "Folder of the game's assets (default: the project's Assets/)");
    app.add_option("--scene", o.scene, "The first scene (Scenes/NAME.json)")->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and errors both arrive as exceptions; --frames 0 fails the range check and so ends
        // with 2.
        std::ostringstream out, err;
        const int code = app.exit(e, out, err);
        // Help exits with 0; every mistake on the command line with 2, as command-line tools do.
        return {std::nullopt, code == 0 ? 0 : 2, out.str() + err.str()};
    }
    return {o, 0, ""};
}

}  // namespace kolvane
