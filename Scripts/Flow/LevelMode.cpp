/*
 * Builds a level with its director, connects the panels' buttons to it and tears it down again for
 * a restart. SetupLevel serves both the first entry and Restart, and reads the level number from
 * the save slot each time. The level, director and camera system are held by checked references,
 * so the handlers test them before use and do nothing when the object is gone. Camera and
 * level-done events arrive only between OnEnter and OnExit.
 */
#include "Scripts/Flow/LevelMode.h"

#include <stdexcept>

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/UI/GameDonePanel.h"
#include "Scripts/UI/GameOverPanel.h"
#include "Scripts/UI/IngamePanel.h"

using Quarn::Base::Runtime::UI::UIManager;
using Quarn::Events::CameraTransitionEvent;
using Quarn::Events::CentralBus;
using Quarn::Events::LevelDone;
using Quarn::Kolvane::GameDirector;
using Quarn::Kolvane::Level;
using Quarn::Kolvane::UI::IngamePanel;

namespace {
// Where the old level goes for the frame it still exists in, out of reach of the new level's
// downward tile lookups.
constexpr glm::vec3 kRemovedLevelPosition{1000.f, 0.f, 0.f};
}  // namespace

void LevelMode::OnEnter() {
    GameMode::OnEnter();
    cameraSystem = GetComponentInChildren<Quarn::Base::CameraSystem>();
    if (!cameraSystem)
        engine::Log::Error("LevelMode on '" + gameObject().name() + "' has no camera system in its tree; camera requests are ignored");
    SetupLevel();
    CentralBus::Subscribe<CameraTransitionEvent>(engine::Bind(this, &LevelMode::HandleCameraEvent));
    CentralBus::Subscribe<LevelDone>(engine::Bind(this, &LevelMode::HandleLevelDone));
}

void LevelMode::OnExit() {
    GameMode::OnExit();
    CentralBus::Unsubscribe<CameraTransitionEvent>(engine::Bind(this, &LevelMode::HandleCameraEvent));
    CentralBus::Unsubscribe<LevelDone>(engine::Bind(this, &LevelMode::HandleLevelDone));
}

void LevelMode::SetupLevel() {
    if (!levelGenerator) {
        engine::Log::Error("LevelMode on '" + gameObject().name() + "' has no level list (levelGenerator)");
        return;
    }
    const SaveManager* save = SaveManager::Instance();
    // Without a save slot there is no level number, so neither a level nor the in-game panel
    // appears.
    if (!save || !save->Main()) return;
    engine::Prefab<Level> levelFab;
    try {
        levelFab = levelGenerator->GetLevelFab(save->Main()->Level());
    } catch (const std::out_of_range& e) {
        engine::Log::Error(e.what());
        return;
    }
    level = engine::Instantiate(levelFab, glm::vec3(0.f), engine::Identity(), &gameObject());
    // Must sit on the level's own object, since the director looks for its Level there when it is
    // created.
    gameDirector = level->gameObject().AddComponent<GameDirector>();
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (IngamePanel* panel = ui->ShowPanel<IngamePanel>())
        AddUniqueAutoEventListener(panel->PlayButtonClicked(), engine::Bind(this, &LevelMode::StartGame));
}

// A press before the director has started is not lost: the director notes it and begins once its
// agents exist.
void LevelMode::StartGame() {
    if (GameDirector* director = gameDirector.Get()) director->StartGame();
}

void LevelMode::Restart() {
    // A choice offered in the old level must not act on the new one.
    if (UIManager* ui = UIManager::Instance()) ui->HideAllOverlays();
    if (Level* old = level.Get()) {
        old->transform().SetPosition(kRemovedLevelPosition);
        // Brings physics up to date with the move at once. SetupLevel runs in this same call, and
        // lookups for the new level could otherwise still hit the old tiles at their former place.
        engine::Physics::SyncTransforms();
        engine::Destroy(&old->gameObject());
    }
    // Both references are cleared before the rebuild because SetupLevel can return early, and the
    // handlers would then still reach the old director for as long as it exists.
    level = nullptr;
    gameDirector = nullptr;
    SetupLevel();
}

void LevelMode::HandleCameraEvent(CameraTransitionEvent& eventData) {
    if (Quarn::Base::CameraSystem* cameras = cameraSystem.Get()) cameras->StartTransition(eventData);
}

void LevelMode::HandleLevelDone(LevelDone& eventData) {
    // Stops the loop before a panel is shown, so a turn flow that is still waiting cannot enter
    // another state behind it.
    if (GameDirector* director = gameDirector.Get()) director->StopGame();
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // Stays null when the chosen panel cannot be shown, and then nothing is connected. Any winner
    // but the human leads to the loss panel, and both buttons end in Restart.
    engine::Event<>* restartClicked = nullptr;
    if (eventData.winner == PlayerId::Human) {
        if (GameDonePanel* panel = ui->ShowPanel<GameDonePanel>()) restartClicked = &panel->OnNextClicked();
    } else if (GameOverPanel* panel = ui->ShowPanel<GameOverPanel>()) {
        restartClicked = &panel->OnRetryClicked();
    }
    if (restartClicked) AddUniqueAutoEventListener(*restartClicked, engine::Bind(this, &LevelMode::Restart));
}

void LevelMode::Fields(engine::FieldList<LevelMode>& f) { f("levelGenerator", &LevelMode::levelGenerator); }
