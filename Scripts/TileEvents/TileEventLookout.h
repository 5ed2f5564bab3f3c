// The lookout: when the human takes its unowned tile, the whole fog of war clears ring by ring
// outward from its tile, 100 ms of game time per ring; the move waits for the last ring.
#pragma once
#include "Scripts/TileEvents/TileEvent.h"

namespace Quarn::Kolvane {

class TileEventLookout final : public TileEvent {
public:
    engine::Task<> OnAcquired(PlayerConfig* playerConfig, Level* level) override;
    void OnTurnStarted(PlayerConfig*) override {}

    static void Fields(engine::FieldList<TileEventLookout>& f);

protected:
    void OnStart() override {}
};

}  // namespace Quarn::Kolvane
