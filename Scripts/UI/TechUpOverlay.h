// The tech-up choice over the board: the cards that upgrade a unit type. For now a panel without
// content, so that the director can already ask for it.
#pragma once
#include "Base/Runtime/UI/BasePanel.h"

namespace Quarn::Kolvane::UI {

class TechUpOverlay final : public Quarn::Base::Runtime::UI::BasePanel {
protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace Quarn::Kolvane::UI
