/*
 * Drives the turn loop as a ring of three states over a list of agents. Started builds both,
 * StartGame opens the loop, and from then on the states move it themselves by calling
 * AdvanceToNextState or StartNextTurn when their steps end. currentStateIndex and
 * currentPlayerIndex hold the position, and isRunning gates both calls, so clearing it stops the
 * loop at the next hand-on. The tech-up overlay is a separate path, fed by wallet events.
 */
#include "Scripts/Flow/GameDirector.h"

#include <algorithm>
#include <utility>

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Flow/IngameStateEndTurn.h"
#include "Scripts/Flow/IngameStateStartTurn.h"
#include "Scripts/Flow/IngameStateTurn.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/Flow/PlayerAgentBotVideo.h"
#include "Scripts/Flow/PlayerAgentHuman.h"
#include "Scripts/UI/TechUpOverlay.h"

namespace Quarn::Kolvane {

using Quarn::Events::CentralBus;
using Quarn::Events::WalletChanged;

namespace {

// A new object named `name` under `parent`, first among its siblings, carrying an agent of the player.
template <class Agent>
PlayerAgent* CreateAgent(const char* name, PlayerConfig* config, engine::SceneObject& parent) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    Agent* agent = object->AddComponent<Agent>();
    agent->Init(config);
    object->transform().SetParent(&parent.transform(), true);
    // Each new agent goes in front of the earlier ones: with bots A and B and then the human, the
    // siblings read human, B, A, while the players list reads human, A, B.
    object->transform().SetAsFirstSibling();
    return agent;
}

}  // namespace

void GameDirector::Created() { level = GetComponent<Level>(); }

void GameDirector::Started() {
    if (!level) {
        engine::Log::Error("GameDirector on \"" + gameObject().name() + "\" finds no Level on its object");
        return;
    }
    CreatePlayers();
    CreateStates();
    level->UpdateWalls();
    level->InitFogOfWar();
    CentralBus::Subscribe<WalletChanged>(engine::Bind(this, &GameDirector::WalletChangedHandler));
    // A StartGame call that came too early left only this flag. It is taken last because entering
    // the first state needs the agents and states made above.
    if (std::exchange(startRequested, false)) StartGame();
}

// Collects each computer owner once, in the order of first appearance among the level's tiles.
// Without a player list no agent is made, and StartGame then reports the empty list.
void GameDirector::CreatePlayers() {
    const ::Variables* variables = CurrentVariables();
    const PlayerDB* playerList = variables ? variables->PlayerDB : nullptr;
    if (!playerList) return;
    std::vector<PlayerConfig::PlayerId> owners;
    for (const Tile* tile : level->Tiles()) {
        const PlayerConfig::PlayerId owner = tile->StartOwner();
        if (owner == PlayerConfig::PlayerId::None || owner == PlayerConfig::PlayerId::Human) continue;
        if (std::ranges::find(owners, owner) == owners.end()) owners.push_back(owner);
    }
    PlayerConfig* config = nullptr;
    // An owner the player list does not define gets no agent and therefore no turn.
    for (const PlayerConfig::PlayerId owner : owners)
        if (playerList->TryGetConfig(owner, config))
            players.push_back(CreateAgent<PlayerAgentBotVideo>("AI", config, gameObject()));
    if (playerList->TryGetConfig(PlayerConfig::PlayerId::Human, config))
        players.insert(players.begin(), CreateAgent<PlayerAgentHuman>("Human", config, gameObject()));
}

// The array order is the turn order: AdvanceToNextState steps through it by index, and index 0
// must stay the start of turn, where the next agent takes over.
void GameDirector::CreateStates() {
    states[0] = std::make_unique<IngameStateStartTurn>(level, this);
    states[1] = std::make_unique<IngameStateTurn>(level, this);
    states[2] = std::make_unique<IngameStateEndTurn>(level, this);
}

void GameDirector::StartGame() {
    if (!HasStarted()) {
        startRequested = true;
        return;
    }
    if (isRunning) return;  // a second loop would interleave with the first
    if (players.empty()) {
        engine::Log::Error("GameDirector on \"" + gameObject().name() +
                           "\" has no player: the player list defines neither the human nor any start owner");
        return;
    }
    currentStateIndex = -1;
    isRunning = true;
    // Starts on the last agent because StartNextTurn passes the turn before entering a state: with
    // three agents, index 2 becomes (2 + 1) % 3 = 0, the first.
    currentPlayerIndex = static_cast<int>(players.size()) - 1;
    StartNextTurn();
}

void GameDirector::StopGame() {
    isRunning = false;
    startRequested = false;
}

// Jumps to state 0 without calling OnExit on the state it leaves, so cleanup put in the
// end-of-turn state's OnExit would not run on this path.
void GameDirector::StartNextTurn() {
    if (!isRunning) return;
    currentStateIndex = 0;
    PassTurn();
    EnterCurrentState();
}

void GameDirector::AdvanceToNextState() {
    if (!isRunning) return;
    if (currentStateIndex >= 0) CurrentState().OnExit();
    // From the last state, (2 + 1) % 3 gives 0, and only that wrap passes the turn; the steps from
    // 0 to 1 and from 1 to 2 keep the agent.
    currentStateIndex = (currentStateIndex + 1) % static_cast<int>(states.size());
    if (currentStateIndex == 0) PassTurn();
    EnterCurrentState();
}

void GameDirector::PassTurn() { currentPlayerIndex = (currentPlayerIndex + 1) % static_cast<int>(players.size()); }

void GameDirector::EnterCurrentState() {
    CurrentState().OnEnter(players[static_cast<std::size_t>(currentPlayerIndex)]);
}

IIngameState& GameDirector::CurrentState() const { return *states[static_cast<std::size_t>(currentStateIndex)]; }

void GameDirector::Tick() {
    if (isRunning && currentStateIndex >= 0) CurrentState().Update();
}

// The running flag falls before the states go, so a late hand-on returns early instead of reaching
// a reset pointer. Destroying the states also cancels their pending waits.
void GameDirector::Destroyed() {
    isRunning = false;
    CentralBus::Unsubscribe<WalletChanged>(engine::Bind(this, &GameDirector::WalletChangedHandler));
    for (std::unique_ptr<IIngameState>& state : states) state.reset();
}

// Looks at the new balance and not at the change, so a withdrawal can open the overlay too: at a
// cost of 10, going from 25 to 15 still qualifies, while 9 does not.
void GameDirector::WalletChangedHandler(WalletChanged& eventData) {
    const EconomyManager* wallet = EconomyManager::Instance();
    const GameVars* game = CurrentGameVars();
    if (!wallet || !game || eventData.Currency != wallet->Science() || eventData.Amount < game->TechUpCost) return;
    if (auto* panels = Quarn::Base::Runtime::UI::UIManager::Instance())
        panels->ShowOverlay<Quarn::Kolvane::UI::TechUpOverlay>();
}

}  // namespace Quarn::Kolvane
