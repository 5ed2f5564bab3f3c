// The ruins: when the human takes its unowned tile, the human picks a reward card on the ruins
// overlay, the reward flies from the ruins to its counter and is credited as it lands; a science
// reward that leaves the balance at or above the tech-up cost also waits for the human's tech-up
// pick. Then the ruins vanish. A computer player's capture makes them vanish at once.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/TileEvents/TileEvent.h"

namespace Quarn::Base::Runtime {
struct CurrencyAmount;
}

namespace Quarn::Kolvane {

class TileEventRuins final : public TileEvent {
public:
    static constexpr float TechUpSettleSeconds = 0.3f;  // unscaled, after the awaited tech-up
    static constexpr int VanishDelayMs = 400;            // game time, before the ruins go

    // The reward flow; completes once the ruins have gone (inactive).
    engine::Task<> OnAcquired(PlayerConfig* playerConfig, Level* level) override;
    void OnTurnStarted(PlayerConfig*) override {}
    // Set 0.3 s of unscaled time after the first tech-up since the reward started to fly.
    bool AcquiredCompleted() const { return acquiredCompleted; }

    static void Fields(engine::FieldList<TileEventRuins>& f);

protected:
    void OnStart() override {}

private:
    // Whether the landed reward is science that leaves the balance at or above the tech-up cost, so
    // that the human picks a tech-up; logged and false when no tech-up overlay can be shown.
    static bool AwaitsTechUp(const Quarn::Base::Runtime::CurrencyAmount& reward);
    void OnTechUp(Quarn::Events::TechUp& record);
    void Vanish();

    bool acquiredCompleted = false;
};

}  // namespace Quarn::Kolvane
