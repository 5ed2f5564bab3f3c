/*
 * Runs the game frame by frame for a test, feeds it taps and keeps a log of the events it raises.
 * The constructor prepares assets, an optional save and the subscriptions; Boot then loads the
 * first scene and steps until the game can be played. Taps are queued as screen positions and take
 * effect in the frame that is stepped right after. Lookups search the loaded scenes anew on each
 * call, so their results should not be kept across frames that may replace the level.
 */
#include "tests/Support/GameHarness.h"

#include <cmath>
#include <typeinfo>

#include "App/GameClasses/GameClasses.h"
#include "Base/Runtime/CameraEvents.h"
#include "Base/Runtime/CentralBus.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Taps/ScriptedTaps.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Flow/PlayerAgent.h"
#include "Scripts/UI/IngamePanel.h"
#include "tests/Support/EngineTest.h"

namespace testing_support {
namespace {

using namespace Quarn::Events;
using Quarn::Base::Runtime::UI::BasePanel;
using Quarn::Base::Runtime::UI::UIManager;
using Quarn::Kolvane::Level;
using Quarn::Kolvane::Tile;

// However long a wait on game time may run in frames: an hour of frames, so that a stopped clock
// ends a wait instead of hanging the test.
constexpr int kMaxFrames = 60 * 60 * 60;

PlayerId IdOf(const PlayerConfig* config) { return config ? config->Id() : PlayerId::None; }

// Who a record names, for the records that name a player.
template <class T>
PlayerId PlayerNamedBy(const T& record) {
    // The first member name that exists decides, so a record with both Player and winner is named
    // by Player. The test is made at compile time, and a type with none of these members gives
    // None.
    if constexpr (requires { record.Player; }) return IdOf(record.Player);
    else if constexpr (requires { record.Attacker; }) return record.Attacker ? IdOf(record.Attacker->Config()) : PlayerId::None;
    else if constexpr (requires { record.winner; }) return record.winner;
    else if constexpr (requires { record.PlayerId; }) return record.PlayerId;
    else return PlayerId::None;
}

}  // namespace

GameHarness::GameHarness(GameOptions options) : options_(std::move(options)) {
    kolvane::RegisterGameClasses();
    engine::Runtime::Reset();
    engine::AssetDatabase::SetRoot(options_.assets.empty() ? std::filesystem::path(KOLVANE_ASSETS_DIR) : options_.assets);
    // data_ is already constructed here, so the save lands in the temporary folder, and it is
    // there before any scene loads.
    if (options_.savedLevel != 0)
        data_.Write("savegame.json", R"({"savegame": {"Level": )" + std::to_string(options_.savedLevel) + "}}");
    Subscribe();
}

GameHarness::~GameHarness() {
    // Members are destroyed after this body, so the temporary data folder is still in place while
    // the engine resets.
    engine::Runtime::Reset();
    engine::AssetDatabase::SetRoot(KOLVANE_ASSETS_DIR);
}

void GameHarness::Subscribe() {
    // The pointer argument only carries the type T to the template; it is null and never read.
    const auto record = [this]<class T>(const char* type, T*) {
        CentralBus::Subscribe<T>(CentralBus::Handler<T>::Function([this, type](T& r) {
            // The player is reduced to an id and the times are taken while the event is being
            // handled, so the entry keeps no pointer into the record.
            HubRecord entry{type, PlayerNamedBy(r), {}, engine::Time::frameCount(), engine::Time::time(),
                            engine::Time::unscaledTime()};
            if constexpr (std::is_same_v<T, CameraTransitionEvent>) entry.camera = r.camera;
            records_.push_back(std::move(entry));
        }));
    };
    // The names must match what tests pass to RecordsOf and Count. A type missing from this list
    // is never recorded and counts as 0.
    record("TurnStart", static_cast<TurnStart*>(nullptr));
    record("TurnEnd", static_cast<TurnEnd*>(nullptr));
    record("ChargeStart", static_cast<ChargeStart*>(nullptr));
    record("ChargeComplete", static_cast<ChargeComplete*>(nullptr));
    record("CombatStart", static_cast<CombatStart*>(nullptr));
    record("CombatEnd", static_cast<CombatEnd*>(nullptr));
    record("TechUp", static_cast<TechUp*>(nullptr));
    record("TechUpComplete", static_cast<TechUpComplete*>(nullptr));
    record("WalletChanged", static_cast<WalletChanged*>(nullptr));
    record("LevelDone", static_cast<LevelDone*>(nullptr));
    record("CameraTransitionEvent", static_cast<CameraTransitionEvent*>(nullptr));
}

void GameHarness::LoadFirstScene() { engine::SceneManager::LoadScene(options_.firstScene); }

bool GameHarness::Boot(float maxSeconds) {
    LoadFirstScene();
    // Both are needed: a level can exist before its panel is shown, and a tap would then come too
    // early.
    return RunUntil([&] { return CurrentLevel() && IsCurrent<Quarn::Kolvane::UI::IngamePanel>(); }, maxSeconds);
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Step(kFrame);
}

// The limit is game time, so at half speed 5 s take about 600 frames instead of 300. The condition
// is asked before the limit, so a limit of 0 tests it once or twice without stepping.
bool GameHarness::RunUntil(const std::function<bool()>& done, float gameSeconds) {
    const float start = engine::Time::time();
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        if (done()) return true;
        if (engine::Time::time() - start >= gameSeconds) break;
        Step();
    }
    return done();
}

void GameHarness::RunFor(float gameSeconds) {
    // The condition never holds, so the time limit is what ends the run, and the false result
    // means nothing here.
    RunUntil([] { return false; }, gameSeconds);
}

// True means that the tap was placed and a frame ran, not that the tile reacted to it.
bool GameHarness::TapTile(const HexCoord& coordinate) {
    const Tile* tile = TileAt(coordinate);
    if (!tile || !engine::ScriptedTaps::TapOn(tile->gameObject())) return false;
    Step();
    return true;
}

void GameHarness::TapScreen(glm::vec2 point) {
    engine::ScriptedTaps::TapAt(point);
    Step();
}

const engine::SceneObject* GameHarness::Find(const std::string& path) const {
    // "Canvas/IngamePanel/PlayButton" splits into the root "Canvas" and the rest, which is looked
    // up below it. Without a slash, npos makes the whole path the root name.
    const std::size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (const auto& object : scene->rootObjects()) {
            if (object->name() != root) continue;
            const engine::Transform* found =
                slash == std::string::npos ? &object->transform() : object->transform().Find(path.substr(slash + 1));
            // An inactive match does not end the search, so an active object under another root of
            // the same name is still found.
            if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
        }
    return nullptr;
}

bool GameHarness::Click(const std::string& path) {
    const engine::SceneObject* found = Find(path);
    const auto* element = found ? found->GetComponent<engine::RectTransform>() : nullptr;
    if (!element) return false;
    // The tap goes to a point on the screen and not to the element itself, so true does not prove
    // that the element received it.
    TapScreen(engine::EventSystem::ScreenPointOf(*element));
    return true;
}

bool GameHarness::ClickButtonUnder(const BasePanel* panel) {
    // Null is accepted because callers pass on whatever panel or overlay lookup they made.
    if (!panel || !panel->gameObject().activeInHierarchy()) return false;
    for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
        const auto* element = button->GetComponent<engine::RectTransform>();
        if (!element) continue;
        TapScreen(engine::EventSystem::ScreenPointOf(*element));
        return true;
    }
    return false;
}

UIManager* GameHarness::Panels() const {
    const std::vector<UIManager*> managers = engine::SceneManager::FindObjectsOfType<UIManager>();
    return managers.empty() ? nullptr : managers.front();
}

BasePanel* GameHarness::CurrentPanel() const {
    const UIManager* ui = Panels();
    return ui ? ui->GetCurrentPanel() : nullptr;
}

Level* GameHarness::CurrentLevel() const {
    // While one level replaces another both can be found; the one marked for destruction is
    // skipped.
    for (Level* level : engine::SceneManager::FindObjectsOfType<Level>())
        if (!level->gameObject().IsPendingDestroy()) return level;
    return nullptr;
}

Tile* GameHarness::TileAt(const HexCoord& coordinate) const {
    const Level* level = CurrentLevel();
    Tile* tile = nullptr;
    return level && level->TryGetTile(coordinate, tile) ? tile : nullptr;
}

std::vector<Tile*> GameHarness::FrontierOf(PlayerId player) const {
    std::vector<Tile*> frontier;
    const Level* level = CurrentLevel();
    if (!level) return frontier;
    for (Tile* tile : level->Tiles()) {
        if (tile->OwnedBy() == player) continue;
        for (const Tile* neighbour : level->GetNeighbours(*tile))
            if (neighbour->OwnedBy() == player) {
                frontier.push_back(tile);
                // One owned neighbour is enough; without the break a tile touching two of them
                // would be listed twice.
                break;
            }
    }
    return frontier;
}

bool GameHarness::ShowsHint(const Tile& tile) {
    const engine::Transform* hint = tile.transform().Find("PointOfInterest");
    return hint && hint->gameObject().activeSelf();
}

// Returns copies, so the result stays valid when more records arrive or ClearRecords is called.
std::vector<HubRecord> GameHarness::RecordsOf(std::string_view type) const {
    std::vector<HubRecord> found;
    for (const HubRecord& r : records_)
        if (r.type == type) found.push_back(r);
    return found;
}

// Empty when nothing went wrong; warnings and plain messages are left out.
std::string GameHarness::Problems() const {
    std::string text;
    for (const engine::LogEntry& entry : log_.Entries())
        if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception) text += entry.text + "\n";
    return text;
}

}  // namespace testing_support
