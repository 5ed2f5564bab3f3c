// The mine: pays the human a designer amount of gold when the human takes its unowned tile, and
// another at each start of the human's turn. Every capture and turn start is logged, whoever it is for.
#pragma once
#include "Scripts/TileEvents/TileEvent.h"

namespace Quarn::Kolvane {

class TileEventMine final : public TileEvent {
public:
    // Already complete when it returns: the move does not wait for the icons.
    engine::Task<> OnAcquired(PlayerConfig* playerConfig, Level* level) override;
    void OnTurnStarted(PlayerConfig* playerConfig) override;

    static void Fields(engine::FieldList<TileEventMine>& f);

protected:
    // Finds the in-game gold counter.
    void OnStart() override;

private:
    int goldOnAcquire = 0;
    int goldOnTurnStart = 0;
    Counter resourceReceiver;
};

}  // namespace Quarn::Kolvane
