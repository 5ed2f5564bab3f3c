// The game's only game mode. Entered, it builds the level of the saved level number under its own
// object, adds the game director and shows the in-game panel, whose play button starts the turn
// loop. While active it hands camera requests to the camera system of its own tree, and when the
// level is done it stops the director and shows the win or the loss panel, whose button builds
// the same level anew.
#pragma once
#include "Base/Runtime/CameraEvents.h"
#include "Base/Runtime/Components/CameraSystem.h"
#include "Base/Runtime/Components/GameMode.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Flow/GameDirector.h"
#include "Scripts/Flow/LevelGenerator.h"

class LevelMode final : public Quarn::Base::GameMode {
public:
    void OnEnter() override;
    void OnExit() override;

    static void Fields(engine::FieldList<LevelMode>& f);

private:
    void SetupLevel();
    void StartGame();
    void Restart();
    void HandleCameraEvent(Quarn::Events::CameraTransitionEvent& eventData);
    void HandleLevelDone(Quarn::Events::LevelDone& eventData);

    const LevelGenerator* levelGenerator = nullptr;
    engine::Ref<Quarn::Kolvane::Level> level;
    engine::Ref<Quarn::Kolvane::GameDirector> gameDirector;
    engine::Ref<Quarn::Base::CameraSystem> cameraSystem;
};
