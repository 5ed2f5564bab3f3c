/*
 * Switches a panel's object on and off and tells the subclass afterwards through OnShow and
 * OnHide.
 */
#include "Base/Runtime/UI/BasePanel.h"

#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::Runtime::UI {

void BasePanel::Show() {
    if (gameObject().activeSelf()) {
        ++activeShowCount;
    } else {
        activeShowCount = 0;
        gameObject().SetActive(true);
    }
    // The count is settled first, so OnShow can read it.
    OnShow();
}

void BasePanel::Hide() {
    if (!gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    OnHide();
}

}  // namespace Quarn::Base::Runtime::UI
