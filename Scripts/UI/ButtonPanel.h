// Base of the panels whose only control is one button (the end-of-level panels): it holds the
// button, and its show and hide hooks do nothing.
#pragma once
#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Quarn::Kolvane::UI {

class ButtonPanel : public Quarn::Base::Runtime::UI::BasePanel {
protected:
    // The button's own click event.
    engine::Event<>& ButtonClicked() const { return button->onClick(); }
    void OnShow() override {}
    void OnHide() override {}

    engine::Ref<engine::Button> button;
};

}  // namespace Quarn::Kolvane::UI
