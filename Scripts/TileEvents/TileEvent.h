// Base of the tile features (castle, hamlet, lookout, mine, ruins): a component placed over one hex
// tile, which attaches itself to the tile under it when it starts. It acts when a player takes the
// tile while the tile has no owner (OnAcquired, awaited by the move) and at the start of each of the
// human's turns while the human owns the tile (OnTurnStarted). Only the human profits: every feature
// tests the player's id itself. Payments fly as icons to the in-game counter of their currency.
#pragma once
#include "Base/Runtime/CurrencyAmount.h"
#include "Base/Runtime/UI/IResourceReceiver.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class PlayerConfig;

namespace Quarn::Kolvane {

class Level;
class Tile;

class TileEvent : public engine::Component {
public:
    // The feature's effect when `playerConfig`'s player takes its tile while the tile has no owner.
    virtual engine::Task<> OnAcquired(PlayerConfig* playerConfig, Level* level) = 0;
    // The feature's effect at the start of one of the human's turns; acts at once.
    virtual void OnTurnStarted(PlayerConfig* playerConfig) = 0;

    static void Fields(engine::FieldList<TileEvent>& f);

protected:
    // The in-game counter of one currency, found at set-up; it reads as missing once destroyed.
    class Counter {
    public:
        Counter() = default;
        // The counter of `currency` on the current in-game panel; empty without panel or counter.
        static Counter Find(const Quarn::Base::Runtime::Currency* currency);
        Quarn::Base::Runtime::UI::IResourceReceiver* Get() const { return object ? receiver : nullptr; }

    private:
        Quarn::Base::Runtime::UI::IResourceReceiver* receiver = nullptr;
        engine::Ref<engine::Object> object;
    };

    static bool IsHuman(const PlayerConfig* playerConfig);

    engine::SpriteRenderer* Sprite() const { return sprite.Get(); }
    // The host tile; nullptr when no tile lies under the feature.
    Quarn::Kolvane::Tile* Tile() const { return tile.Get(); }

    // The subclass's set-up, once, right after the feature has attached itself (or found no tile).
    virtual void OnStart() = 0;
    // Greys the sprite for 100 ms of game time; callers do not wait for it.
    void Blink();
    // Pays the human: the icons fly from the feature's position to `counter` over `totalSpawnDuration`
    // seconds, and the counter credits the wallet as they land. An amount of 0 or less pays nothing
    // and announces no icon; without the counter the wallet is credited at once, with a warning.
    void Pay(const Counter& counter, const Quarn::Base::Runtime::CurrencyAmount& amount, float totalSpawnDuration) const;

    // Attaches the feature, then runs OnStart.
    void Started() final;

private:
    engine::Task<> Grey();

    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<Quarn::Kolvane::Tile> tile;
};

}  // namespace Quarn::Kolvane
