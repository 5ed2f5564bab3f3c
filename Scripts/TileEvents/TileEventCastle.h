// The castle: pays the human 5 gold and 2 science at each of the human's turn starts, brightens as
// the fog over its tile clears, and, when its tile started as Bot1's, takes an enemy look (white,
// animation boolean "EnemyTurn") during Bot1's turns. Taking its unowned tile only waits 100 ms.
#pragma once
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Color.h"
#include "Scripts/Board/FogOfWar.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/TileEvents/TileEvent.h"

namespace Quarn::Kolvane {

class TileEventCastle final : public TileEvent {
public:
    static constexpr int goldOnTurnStart = 5;
    static constexpr int scienceOnTurnStart = 2;

    engine::Task<> OnAcquired(PlayerConfig* playerConfig, Level* level) override;
    void OnTurnStarted(PlayerConfig* playerConfig) override;

    void SetSpriteColor(engine::Color color);
    // Below the castle's start luminance the sprite turns the grey 1 - fogAlpha; otherwise it stays.
    void HandleFogAplhaChanged(float fogAlpha);
    void HandleTurnStart(Quarn::Events::TurnStart& record);
    void HandleTurnEnd(Quarn::Events::TurnEnd& record);

    static void Fields(engine::FieldList<TileEventCastle>& f);

protected:
    // Finds the counters, keeps the start colour, follows the fog cell over the tile (its current
    // alpha included) and, on a tile that started as Bot1's, listens to the turns.
    void OnStart() override;
    void Destroyed() override;

private:
    static bool IsBot1(const PlayerConfig* player);

    Counter goldReceiver;
    Counter scienceReceiver;
    engine::Ref<FogOfWar> fog;
    engine::Color startColor = engine::Color::White();
    float startAlpha = 1.f;
    engine::Ref<engine::Animator> animator;
};

}  // namespace Quarn::Kolvane
