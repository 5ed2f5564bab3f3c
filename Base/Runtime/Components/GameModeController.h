// Knows every game mode of a scene and switches between them: at most one is current. When it wakes
// it registers each listed mode by its exact class, initialises it and exits it, so all start hidden.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Base/Runtime/Components/GameMode.h"
#include "Base/Runtime/TypeNames.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Ref.h"

namespace Quarn::Base {

class GameModeController : public engine::Component {
public:
    // Switches to the mode registered under exactly T: exits the current one and enters it, or resets
    // it when it is already current. With no mode registered under T it logs an error and changes nothing.
    template <class T>
    void GoTo() {
        GameMode* found = Registered(typeid(T));
        if (!found) {
            LogNotRegistered(typeid(T));
            return;
        }
        if (found == currentGameMode.Get()) {
            found->OnReset();
            return;
        }
        if (GameMode* current = currentGameMode.Get()) current->OnExit();
        currentGameMode = found;
        found->OnEnter();
    }

    // The mode registered under exactly T; throws std::out_of_range when there is none.
    template <class T>
    T* GetGameMode() const {
        GameMode* found = Registered(typeid(T));
        if (!found) throw std::out_of_range("No game mode is registered under " + ClassName(typeid(T)));
        return static_cast<T*>(found);
    }

    // True, with the mode, when the current mode is a T (its class or one derived from it).
    template <class T>
    bool TryGetCurrentGameMode(T*& mode) const {
        mode = dynamic_cast<T*>(currentGameMode.Get());
        return mode != nullptr;
    }

    static void Fields(engine::FieldList<GameModeController>& f);

protected:
    void Created() override;

private:
    GameMode* Registered(const std::type_info& type) const;
    void LogNotRegistered(const std::type_info& type) const;

    std::vector<engine::Ref<GameMode>> gameModeList;
    std::map<std::type_index, engine::Ref<GameMode>> gameModes;
    engine::Ref<GameMode> currentGameMode;
};

}  // namespace Quarn::Base
