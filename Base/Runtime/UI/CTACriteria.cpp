#include "Base/Runtime/UI/CTACriteria.h"

namespace Quarn::Base::Runtime::UI {

void CTACriteria::UpdateListeningState() {
    if (HasSubscribers())
        EnableListener();
    else
        DisableListener();
}

void CTACriteria::EnableListener() {
    if (Listening) return;
    Listening = true;
    OnEventInvoked = [this] { NotifyDirty(); };
}

void CTACriteria::DisableListener() {
    Listening = false;
    OnEventInvoked = nullptr;
    if (config && config->SharedAnimation()) config->SharedAnimation()->KillTween();
}

void CTACriteria::NotifyDirty() {
    if (HasSubscribers()) OnDirty.Invoke();
}

}  // namespace Quarn::Base::Runtime::UI
