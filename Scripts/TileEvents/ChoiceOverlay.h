// Showing and hiding the choice overlay that a tile feature offers the human (hamlet, ruins), on the
// panel manager.
#pragma once
#include "Base/Runtime/TypeNames.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Core/Object.h"

namespace Quarn::Kolvane {

// The overlay T, shown; throws MissingReferenceError when there is no panel manager or T is missing
// from its catalogue (both are logged by the manager too).
template <class T>
T* ShowChoice() {
    auto* ui = Quarn::Base::Runtime::UI::UIManager::Instance();
    T* overlay = ui ? ui->template ShowOverlay<T>() : nullptr;
    if (!overlay) throw engine::MissingReferenceError("No " + Quarn::Base::ClassName(typeid(T)) + " to show");
    return overlay;
}

// Hides the overlay T when there is a panel manager that has created one.
template <class T>
void HideChoice() {
    if (auto* ui = Quarn::Base::Runtime::UI::UIManager::Instance()) ui->template HideOverlay<T>();
}

}  // namespace Quarn::Kolvane
