// The game's records on the central event hub: turns, the fight sequence, tech-ups, wallet changes and
// the end of the level. Scene objects are named by checked handles, so that a record delivered after
// its object was destroyed reads it as missing; assets are carried by pointer.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "Base/Runtime/IEvent.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Ref.h"

class PlayerConfig;
// The configuration's player ids (None 0, Human 1, Bot1 2, Bot2 3), defined with PlayerConfig.
enum class PlayerId : std::int32_t;

namespace Quarn::Base::Runtime {
class Currency;
}

namespace Quarn::Kolvane {
class PlayerAgent;
class FightTile;
class Unit;
}  // namespace Quarn::Kolvane

namespace Quarn::Events {

struct TurnStart : IEvent {
    explicit TurnStart(::PlayerConfig* player) : Player(player) {}
    ::PlayerConfig* Player;
};

struct TurnEnd : IEvent {
    explicit TurnEnd(::PlayerConfig* player) : Player(player) {}
    ::PlayerConfig* Player;
};

struct ChargeStart : IEvent {
    ChargeStart(engine::Ref<Quarn::Kolvane::PlayerAgent> attacker, engine::Ref<Quarn::Kolvane::FightTile> fightTile)
        : Attacker(std::move(attacker)), FightTile(std::move(fightTile)) {}
    engine::Ref<Quarn::Kolvane::PlayerAgent> Attacker;
    engine::Ref<Quarn::Kolvane::FightTile> FightTile;
};

struct ChargeComplete : IEvent {};
struct CombatStart : IEvent {};
struct CombatEnd : IEvent {};

struct TechUp : IEvent {
    TechUp(::PlayerId playerId, std::string previousUnitId, engine::Prefab<Quarn::Kolvane::Unit> newUnitFab)
        : PlayerId(playerId), PreviousUnitId(std::move(previousUnitId)), NewUnitFab(newUnitFab) {}
    ::PlayerId PlayerId;
    std::string PreviousUnitId;
    engine::Prefab<Quarn::Kolvane::Unit> NewUnitFab;
};

struct TechUpComplete : IEvent {};

// Amount is the balance after the change; Delta the signed change (negative for a withdrawal).
struct WalletChanged : IEvent {
    WalletChanged(const Quarn::Base::Runtime::Currency* currency, int amount, int delta)
        : Currency(currency), Amount(amount), Delta(delta) {}
    const Quarn::Base::Runtime::Currency* Currency;
    int Amount;
    int Delta;
};

struct LevelDone : IEvent {
    explicit LevelDone(::PlayerId winner) : winner(winner) {}
    ::PlayerId winner;
};

}  // namespace Quarn::Events
