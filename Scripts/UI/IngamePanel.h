// The panel shown while a level is played: the play button that starts the turn loop, the turn
// banner that announces each player's turn, and the currency counters that payments fly to.
#pragma once
#include <vector>

#include "Base/Runtime/UI/BasePanel.h"
#include "Base/Runtime/UI/IResourceReceiver.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/UI/IngameTurnBanner.h"

namespace engine {
class Button;
}

namespace Quarn::Kolvane::UI {

class IngamePanel final : public Quarn::Base::Runtime::UI::BasePanel {
public:
    using IResource = Quarn::Base::Runtime::UI::IResource;
    using IResourceReceiver = Quarn::Base::Runtime::UI::IResourceReceiver;

    // The play button's own click event.
    engine::Event<>& PlayButtonClicked() const;
    // For a currency amount: the last counter of its currency among the receivers found when the
    // panel was created (hierarchy order); false with none for any other resource or currency.
    bool TryGetResourceReceiver(const IResource& resource, IResourceReceiver*& resourceReceiver) const;

    static void Fields(engine::FieldList<IngamePanel>& f);

protected:
    // Collects the active resource receivers on the panel and under it, once.
    void Created() override;
    // Subscribes to the turn records (once, also when shown while visible), hides the banner and
    // shows the play button.
    void OnShow() override;
    void OnHide() override;
    void Destroyed() override;

private:
    void UnsubscribeAll();
    void HandlePlayClicked();
    void HandleTurnStart(Quarn::Events::TurnStart& record);
    void HandleTurnEnd(Quarn::Events::TurnEnd& record);

    engine::Ref<IngameTurnBanner> banner;
    engine::Ref<engine::Button> playButton;
    // The components that implement IResourceReceiver, so that a destroyed one reads as missing.
    std::vector<engine::Ref<engine::Component>> resourceReceivers;
};

}  // namespace Quarn::Kolvane::UI
