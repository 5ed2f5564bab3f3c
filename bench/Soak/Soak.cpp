// Plays whole levels headless, one after another, the way a careless player would: on each of its
// turns the human taps a random tile of its frontier and takes the first option of every choice
// overlay a tile feature opens, the computer players play as they do. Each
// level must end within a game-time limit with no error in the log; the run reports how fast the
// game went against real time and the peak memory.
//
//   kolvane_soak --levels 1000 --seed 1 --limit 900
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/UI/GameDonePanel.h"
#include "Scripts/UI/GameOverPanel.h"
#include "Scripts/UI/IngamePanel.h"
#include "Scripts/UI/TechUpOverlay.h"
#include "Scripts/UI/TileEventHamletOverlay.h"
#include "Scripts/UI/TileEventRuinsOverlay.h"
#include "tests/Support/GameHarness.h"

namespace {

using Quarn::Kolvane::Tile;
using Quarn::Kolvane::UI::IngamePanel;
using Quarn::Kolvane::UI::TechUpOverlay;
using Quarn::Kolvane::UI::TileEventHamletOverlay;
using Quarn::Kolvane::UI::TileEventRuinsOverlay;
using testing_support::GameHarness;

struct Settings {
    int levels = 3;
    unsigned seed = 1;
    float limitSeconds = 900.f;  // game time one level may take
};

bool ReadSettings(int argc, char** argv, Settings& settings) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--levels") settings.levels = std::atoi(value);
        else if (name == "--seed") settings.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (name == "--limit") settings.limitSeconds = static_cast<float>(std::atof(value));
        else return false;
    }
    return argc % 2 == 1 && settings.levels > 0 && settings.limitSeconds > 0.f;
}

std::vector<Tile*> HintedFrontier(const GameHarness& game) {
    std::vector<Tile*> tiles = game.FrontierOf(PlayerId::Human);
    std::erase_if(tiles, [](const Tile* t) { return !GameHarness::ShowsHint(*t); });
    return tiles;
}

bool ChoiceOpen(const GameHarness& game) {
    const auto* ui = game.Panels();
    return ui->IsOverlayActive<TileEventHamletOverlay>() || ui->IsOverlayActive<TileEventRuinsOverlay>() ||
           ui->IsOverlayActive<TechUpOverlay>();
}

// Takes the first option of the choice overlay that waits for the human; false when none does.
bool AnswerChoice(GameHarness& game) {
    return game.ClickButtonOf<TileEventHamletOverlay>() || game.ClickButtonOf<TileEventRuinsOverlay>() ||
           game.ClickButtonOf<TechUpOverlay>();
}

// The records are cleared after every level, so the check stays cheap however long the run.
bool LevelOver(const GameHarness& game) { return game.Count("LevelDone") > 0; }

// Plays the current level from its Play button to its end; false on a hang or a stuck step.
bool PlayLevel(GameHarness& game, float limitSeconds, std::string& why) {
    if (!game.ClickButtonOf<IngamePanel>()) return why = "no Play button", false;
    const float end = engine::Time::time() + limitSeconds;
    while (!LevelOver(game)) {
        const float left = end - engine::Time::time();
        if (left <= 0.f) return why = "the level did not end within the limit", false;
        game.RunUntil([&] { return LevelOver(game) || !HintedFrontier(game).empty() || ChoiceOpen(game); }, left);
        if (AnswerChoice(game)) continue;
        const std::vector<Tile*> hinted = HintedFrontier(game);
        if (LevelOver(game) || hinted.empty()) continue;
        const Tile* pick = hinted[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hinted.size())))];
        if (!game.TapTile(pick->Coord())) return why = "the tap on a hinted tile was not delivered", false;
        game.RunUntil([&] { return LevelOver(game) || HintedFrontier(game).empty(); }, 5.f);
    }
    // The end panel, then its button builds the next level.
    if (!game.RunUntil([&] { return game.IsCurrent<GameDonePanel>() || game.IsCurrent<GameOverPanel>(); }, 10.f))
        return why = "no end panel after the level ended", false;
    const bool clicked = game.IsCurrent<GameDonePanel>() ? game.ClickButtonOf<GameDonePanel>() : game.ClickButtonOf<GameOverPanel>();
    if (!clicked || !game.RunUntil([&] { return game.IsCurrent<IngamePanel>(); }, 10.f))
        return why = "the end panel's button built no new level", false;
    return true;
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!ReadSettings(argc, argv, settings)) {
        std::fprintf(stderr, "usage: %s [--levels N] [--seed S] [--limit GAME_SECONDS]\n", argv[0]);
        return 2;
    }
    GameHarness game;
    if (!game.Boot()) {
        std::fprintf(stderr, "the game did not boot:\n%s\n", game.Problems().c_str());
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const float gameStarted = engine::Time::time();
    for (int level = 0; level < settings.levels; ++level) {
        engine::Random::InitState(settings.seed + static_cast<unsigned>(level));
        std::string why;
        const float levelStarted = engine::Time::time();
        const bool played = PlayLevel(game, settings.limitSeconds, why);
        if (!played || !game.Problems().empty()) {
            std::fprintf(stderr, "level %d (seed %u): %s\n%s\n", level + 1, settings.seed + level,
                         played ? "errors in the log" : why.c_str(), game.Problems().c_str());
            return 1;
        }
        const std::vector<testing_support::HubRecord> done = game.RecordsOf("LevelDone");
        std::printf("level %d (seed %u): won by player %d after %.0f s of game time\n", level + 1, settings.seed + level,
                    static_cast<int>(done.front().player), engine::Time::time() - levelStarted);
        std::fflush(stdout);
        game.ClearRecords();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double played = engine::Time::time() - gameStarted;
    std::printf("%d levels, %.0f s of game time in %.1f s: %.1f times real time; peak memory %ld KiB\n",
                settings.levels, played, wall, played / wall, PeakMemoryKiB());
    return 0;
}
