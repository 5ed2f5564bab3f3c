// A designer-made condition of call-to-action badges: whether a badge shows at all or for one item.
// Badges subscribe to OnDirty; a concrete criteria calls OnEventInvoked when what it watches changes,
// which notifies the badges while the criteria listens.
#pragma once
#include <functional>
#include <string>

#include "Base/Runtime/UI/CTAConfig.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Event.h"

namespace Quarn::Base::Runtime::UI {

class CTACriteria : public engine::Asset {
public:
    CTAConfig* Config() const { return config; }

    virtual bool ShowAny() const = 0;
    virtual bool ShowSpecific(const std::string& id) const = 0;
    // Listens while OnDirty has a subscriber; stopping also stops the shared animation's tween.
    virtual void UpdateListeningState();

    engine::Event<> OnDirty;

    static void Fields(engine::FieldList<CTACriteria>& f);

protected:
    std::function<void()> OnEventInvoked;
    bool Listening = false;

private:
    void EnableListener();
    void DisableListener();
    void NotifyDirty();
    bool HasSubscribers() const { return OnDirty.ListenerCount() + OnDirty.PersistentCount() > 0; }

    CTAConfig* config = nullptr;
};

// Shows for everything; listens to nothing.
class CTACriteriaAlwaysOn final : public CTACriteria {
public:
    bool ShowAny() const override { return true; }
    bool ShowSpecific(const std::string&) const override { return true; }

    static void Fields(engine::FieldList<CTACriteriaAlwaysOn>& f);
};

}  // namespace Quarn::Base::Runtime::UI
