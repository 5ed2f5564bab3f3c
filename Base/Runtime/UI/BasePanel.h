// Base of every full-screen page or pop-up that the panel manager shows and hides. Visible means the
// panel's own object is active.
#pragma once
#include "Engine/Core/Component.h"

namespace Quarn::Base::Runtime::UI {

class BasePanel : public engine::Component {
public:
    // Shows since the panel last became visible: 0 on the show that made it visible.
    int ActiveShowCount() const { return activeShowCount; }
    // Activates the panel's object when needed, then runs OnShow (also when already visible).
    void Show();
    // Only when visible: deactivates the panel's object, then runs OnHide.
    void Hide();

protected:
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;

private:
    int activeShowCount = 0;
};

}  // namespace Quarn::Base::Runtime::UI
