// The whole game under test, headless: booted from the loader scene with the project's assets (or
// a copy a test has changed) and a temporary data folder, driven through the real input paths
// (taps on tiles seen through the main camera, clicks on buttons) and watched through the panels,
// the board and every record that crosses the event hub.
//
//   GameHarness game;
//   ASSERT_TRUE(game.Boot());
//   game.ClickButtonOf<IngamePanel>();
//   game.RunUntil([&] { return game.Count("TurnStart") == 2; }, 5.f);
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Base/Runtime/UI/BasePanel.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Core/Log.h"
#include "Scripts/Board/HexCoord.h"
#include "Scripts/Config/PlayerConfig.h"
#include "tests/Support/TempDataFolder.h"

namespace Quarn::Kolvane {
class Level;
class Tile;
}  // namespace Quarn::Kolvane

namespace testing_support {

// One record that crossed the hub, when it did, and who it names.
struct HubRecord {
    std::string type;                   // the record's class: "TurnStart", "LevelDone", ...
    PlayerId player = PlayerId::None;   // the turn's player, the attacker, the tech-up's or the winner
    std::string camera;                 // the camera of a CameraTransitionEvent
    int frame = 0;
    float time = 0.f;                   // game time
    float unscaledTime = 0.f;
};

struct GameOptions {
    std::filesystem::path assets;  // empty: the project's Assets/
    std::string firstScene = "Loader";
    int savedLevel = 0;            // written to the save slot before boot; 0: no save file
};

class GameHarness {
public:
    explicit GameHarness(GameOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Loads the first scene at the end of the next frame.
    void LoadFirstScene();
    // Loads the first scene and runs until a level is built with the in-game panel current.
    bool Boot(float maxSeconds = 10.f);

    void Step(int frames = 1);
    // Runs frames until `done` holds or `gameSeconds` of game time have passed; false on the limit.
    bool RunUntil(const std::function<bool()>& done, float gameSeconds);
    void RunFor(float gameSeconds);

    // A tap where the tile's centre appears through the main camera, delivered in the next frame
    // (which this runs); false when there is no such tile or camera.
    bool TapTile(const HexCoord& coordinate);
    void TapScreen(glm::vec2 point);
    // A tap on the centre of the element at `path` (from a scene root: "Canvas/IngamePanel/PlayButton");
    // false when there is no active element there.
    bool Click(const std::string& path);
    // The active object at `path` from a scene root ("Canvas/Title"), or nullptr.
    const engine::SceneObject* Find(const std::string& path) const;
    // A tap on the first active button of panel or overlay T; false when T shows none.
    template <class T>
    bool ClickButtonOf() {
        const auto* ui = Panels();
        if (!ui) return false;
        T* current = nullptr;
        if (ui->template TryGetCurrentPanel<T>(current)) return ClickButtonUnder(current);
        return ClickButtonUnder(ui->template GetOverlay<T>());
    }

    Quarn::Base::Runtime::UI::UIManager* Panels() const;
    Quarn::Base::Runtime::UI::BasePanel* CurrentPanel() const;
    template <class T>
    bool IsCurrent() const {
        const auto* current = CurrentPanel();
        return current && typeid(*current) == typeid(T);
    }
    // The level in play (not one on its way out), or nullptr.
    Quarn::Kolvane::Level* CurrentLevel() const;
    Quarn::Kolvane::Tile* TileAt(const HexCoord& coordinate) const;
    // The tiles that do not belong to the player and border its territory, in board order.
    std::vector<Quarn::Kolvane::Tile*> FrontierOf(PlayerId player) const;
    // Whether the tile shows its move hint.
    static bool ShowsHint(const Quarn::Kolvane::Tile& tile);

    const std::vector<HubRecord>& Records() const { return records_; }
    std::vector<HubRecord> RecordsOf(std::string_view type) const;
    int Count(std::string_view type) const { return static_cast<int>(RecordsOf(type).size()); }
    // Forgets the records so far (a long run keeps its checks cheap).
    void ClearRecords() { records_.clear(); }
    const engine::LogCapture& Log() const { return log_; }
    // Errors and exceptions logged so far, one per line.
    std::string Problems() const;
    const TempDataFolder& Data() const { return data_; }

private:
    bool ClickButtonUnder(const Quarn::Base::Runtime::UI::BasePanel* panel);
    void Subscribe();

    GameOptions options_;
    engine::LogCapture log_;
    TempDataFolder data_;
    std::vector<HubRecord> records_;
};

}  // namespace testing_support
