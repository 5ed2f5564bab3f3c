// The start-up singleton of the main scene: fixes the frame rate at 60, holds the game's
// configuration for everyone else (Main::Instance()->Variables()) and, when the scene starts,
// switches the game-mode controller on its own object to the level mode (a Main without a
// controller only holds the configuration).
#pragma once
#include <memory>

#include "Base/Runtime/Components/GameModeController.h"
#include "Base/Runtime/Singleton.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Analytics/QuarnAnalytics.h"
#include "Scripts/Config/Variables.h"

class Main final : public Quarn::Base::Singleton<Main> {
public:
    static constexpr int FrameRate = 60;

    ::Variables* Variables() const { return variables; }
    Quarn::Base::GameModeController* GameController() const { return gameController.Get(); }
    // A new analytics facade that does nothing, on every read.
    std::unique_ptr<Quarn::Base::QuarnAnalytics> Analytics() const;

    static void Fields(engine::FieldList<Main>& f);

protected:
    // Sets the frame rate and takes the game-mode controller of its own object.
    void OnAwake() override;
    // Enters the level mode, once every object of the scene has woken.
    void Started() override;

private:
    // Makes the device vibrate once; nothing calls it.
    void NoFunction();

    ::Variables* variables = nullptr;
    engine::Ref<Quarn::Base::GameModeController> gameController;
};

// Main's configuration; nullptr without Main (the lookup logs it) or without a configuration.
inline const ::Variables* CurrentVariables() {
    const Main* main = Main::Instance();
    return main ? main->Variables() : nullptr;
}

// The game variables of that configuration, or nullptr.
inline const GameVars* CurrentGameVars() {
    const ::Variables* variables = CurrentVariables();
    return variables ? &variables->game : nullptr;
}
