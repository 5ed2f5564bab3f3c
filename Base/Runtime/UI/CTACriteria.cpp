/*
 * Connects a criteria's change callback to its OnDirty event while badges are subscribed.
 * UpdateListeningState compares the subscriber count with zero and installs or clears the
 * callback.
 */
#include "Base/Runtime/UI/CTACriteria.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Base::Runtime::UI {

void CTACriteria::Fields(engine::FieldList<CTACriteria>& f) { f("config", &CTACriteria::config); }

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
    // Nobody is left to watch the tween; a later GetAnimationTransform starts a new one from rest.
    if (config && config->SharedAnimation()) config->SharedAnimation()->KillTween();
}

void CTACriteria::NotifyDirty() {
    if (HasSubscribers()) OnDirty.Invoke();
}

void CTACriteriaAlwaysOn::Fields(engine::FieldList<CTACriteriaAlwaysOn>& f) { f.Base<CTACriteria>(); }

}  // namespace Quarn::Base::Runtime::UI
