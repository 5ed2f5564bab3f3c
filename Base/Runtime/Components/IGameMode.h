// One state of the whole application (a level being played, a menu ...), switched by the controller.
#pragma once

namespace Quarn::Base {

class GameModeController;

class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual void Init(GameModeController* controller) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnReset() = 0;
};

}  // namespace Quarn::Base
