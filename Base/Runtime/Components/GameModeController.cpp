/*
 * Builds the table from a mode's class to the mode itself, which the header's switching templates
 * search. Creation walks the designer's list in order, logging and skipping empty entries and
 * repeated classes. No mode is entered here, so the first GoTo has none to exit.
 */
#include "Base/Runtime/Components/GameModeController.h"

#include <string>

#include "Base/Runtime/TypeNames.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"

namespace Quarn::Base {

void GameModeController::Fields(engine::FieldList<GameModeController>& f) {
    f("gameModeList", &GameModeController::gameModeList);
}

void GameModeController::Created() {
    gameModes.clear();
    for (std::size_t i = 0; i < gameModeList.size(); ++i) {
        GameMode* mode = gameModeList[i].Get();
        const std::string entry = "Game mode list entry " + std::to_string(i) + " of '" + gameObject().name() + "'";
        if (!mode) {
            engine::Log::Error(entry + " is empty; it is skipped");
            continue;
        }
        // Dereferencing gives the object's dynamic class, so a derived mode is filed under its own
        // class and is not found under its base.
        const std::type_index type(typeid(*mode));
        if (gameModes.contains(type)) {
            engine::Log::Error(entry + " repeats the class " + ClassName(typeid(*mode)) + "; it is skipped");
            continue;
        }
        gameModes.emplace(type, mode);
        // Init comes first so that an overridden OnExit already has its controller.
        mode->Init(this);
        mode->OnExit();
    }
}

GameMode* GameModeController::Registered(const std::type_info& type) const {
    const auto it = gameModes.find(std::type_index(type));
    return it == gameModes.end() ? nullptr : it->second.Get();
}

void GameModeController::LogNotRegistered(const std::type_info& type) const {
    engine::Log::Error("No game mode is registered under " + ClassName(type) + " on '" + gameObject().name() + "'");
}

}  // namespace Quarn::Base
