// The simple ruins: when the human takes its unowned tile they open the tech-up overlay for one free
// tech-up, and the move goes on only once the human has picked and the board has upgraded the
// human's units; then the ruins hide their sprite and vanish. A computer player's capture makes them
// vanish at once.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/TileEvents/TileEvent.h"

namespace Quarn::Kolvane {

class TileEventRuinsSimple final : public TileEvent {
public:
    static constexpr int VanishDelayMs = 600;  // game time, with the sprite hidden

    // The free tech-up; completes once the ruins have gone (inactive).
    engine::Task<> OnAcquired(PlayerConfig* playerConfig, Level* level) override;
    void OnTurnStarted(PlayerConfig*) override {}
    // True once the upgrade that followed the human's pick has completed.
    bool AcquiredCompleted() const { return acquiredCompleted; }

    static void Fields(engine::FieldList<TileEventRuinsSimple>& f);

protected:
    void OnStart() override {}

private:
    // Listens for the tech-up and shows its overlay; false, listening no more, when there is no
    // overlay to show (the panel manager logs it), as then no pick can come.
    bool OfferTechUp();
    void OnTechUp(Quarn::Events::TechUp& record);
    void OnTechUpCompleted(Quarn::Events::TechUpComplete& record);

    bool acquiredCompleted = false;
};

}  // namespace Quarn::Kolvane
