/*
 * Runs a fight move as one coroutine that raises events on the central bus and waits for the
 * answers. Two answers come back through the shared Reports: ChargeCompleteHandler sets
 * allUnitsInPosition and the arena's callback sets the victor, and Resolve waits on each in turn.
 */
#include "Scripts/Flow/MoveFightResolver.h"

#include <glm/gtc/quaternion.hpp>

#include "Base/Runtime/CameraEvents.h"
#include "Base/Runtime/CentralBus.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/Flow/PlayerAgent.h"
#include "Scripts/Units/FightTile.h"

namespace Quarn::Kolvane {

using Quarn::Events::CameraTransitionEvent;
using Quarn::Events::CentralBus;

namespace {
// The constructor takes w first, so this is the identity rotation.
const glm::quat kNoRotation(1.f, 0.f, 0.f, 0.f);

void RequestCamera(const char* camera) {
    CentralBus::Raise(CameraTransitionEvent(camera, CameraTransitionEvent::Transition::Blend));
}
}  // namespace

// Members are initialised in declaration order, so reports exists when the lambda copies it;
// swapping the two fields in the header would copy a pointer not yet constructed.
MoveFightResolver::MoveFightResolver()
    : onVictorFound([shared = reports](PlayerConfig::PlayerId victor) { shared->victor = victor; }) {}

// Covers a move that ends before the charge completes and would leave this object's handler on the
// bus.
MoveFightResolver::~MoveFightResolver() { UnsubscribeChargeComplete(); }

engine::Task<> MoveFightResolver::Resolve(Level* levelPointer, Tile* tilePointer, PlayerAgent* attackerPointer) {
    // Checked handles: an object gone during a wait fails the move instead of being touched.
    const engine::Ref<Level> level(levelPointer);
    const engine::Ref<Tile> tile(tilePointer);
    const engine::Ref<PlayerAgent> attacker(attackerPointer);
    // The frame keeps the reports alive; the waits read them through a plain pointer, since a
    // temporary with a destructor inside a co_await is not safe with every compiler.
    const std::shared_ptr<Reports> keptReports = reports;
    Reports* const reported = keptReports.get();

    // Subscribing and resetting both reports come before the arena is placed and ChargeStart is
    // raised, so that no report is missed or wiped.
    CentralBus::Subscribe<Quarn::Events::ChargeComplete>(engine::Bind(this, &MoveFightResolver::ChargeCompleteHandler));
    reported->allUnitsInPosition = false;
    tile->ShowFight();
    tile->HideAllWalls();
    reported->victor = PlayerConfig::PlayerId::None;
    const engine::Ref<FightTile> arena = PlaceArena(*level, *tile, *attacker);
    level->RebuildNavmesh();
    co_await engine::Delay(700);

    CentralBus::Raise(Quarn::Events::ChargeStart(attacker, arena));
    // The camera centre is optional: without it the fight goes on and the blend is still
    // requested.
    if (const ::Variables* variables = CurrentVariables(); variables && variables->fightCamCenter)
        variables->fightCamCenter->SetValue({tile->transform().position(), kNoRotation});
    RequestCamera("FightCam");
    co_await engine::WaitUntil([reported] { return reported->allUnitsInPosition; });

    co_await engine::Delay(250);
    CentralBus::Raise(Quarn::Events::CombatStart{});
    co_await engine::WaitUntil([reported] { return reported->victor != PlayerConfig::PlayerId::None; });
    // Later removals may report again; the fight is decided by this one reading.
    const PlayerConfig::PlayerId winner = reported->victor;

    if (arena) engine::Destroy(&arena->gameObject());
    co_await engine::Delay(1000);
    RequestCamera("IngameCam");
    co_await engine::Delay(400);
    tile->gameObject().SetActive(true);
    // Only an attacker's win changes the owner: if Human attacks and Bot1 wins, TakeTile is
    // skipped, while the wall update and LevelDone still follow.
    if (winner == attacker->Config()->Id()) co_await level->TakeTile(tile.Get(), attacker.Get());
    level->UpdateWalls(tile.Get());
    co_await engine::Delay(200);
    CentralBus::Raise(Quarn::Events::CombatEnd{});
    co_await engine::Delay(500);
    UnsubscribeChargeComplete();
    CentralBus::Raise(Quarn::Events::LevelDone(winner));
}

engine::Ref<FightTile> MoveFightResolver::PlaceArena(Level& level, Tile& tile, PlayerAgent& attacker) {
    const GameVars* game = CurrentGameVars();
    // Both checks throw into Resolve, so the move fails before ChargeStart is raised.
    if (!game) throw engine::MissingReferenceError("No game variables to take the fight arena's template from");
    FightTile* arena = engine::Instantiate(game->fightTilePrefab, tile.transform().position(), kNoRotation,
                                           &level.gameObject());
    if (!arena) throw engine::MissingReferenceError("The fight arena's template has no FightTile");
    arena->Init(level, tile, attacker, onVictorFound);
    return arena;
}

void MoveFightResolver::ChargeCompleteHandler(Quarn::Events::ChargeComplete& /*record*/) {
    reports->allUnitsInPosition = true;
    UnsubscribeChargeComplete();
}

// Called by the handler, at the end of Resolve and by the destructor, so it must tolerate a
// handler already removed. Binding the same object and method again identifies the subscription.
void MoveFightResolver::UnsubscribeChargeComplete() {
    CentralBus::Unsubscribe<Quarn::Events::ChargeComplete>(engine::Bind(this, &MoveFightResolver::ChargeCompleteHandler));
}

}  // namespace Quarn::Kolvane
