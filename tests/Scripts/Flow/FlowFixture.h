// A level under a director, as the level mode builds it: the board fixture's Main and save manager,
// the wallet, a panel manager with an empty catalogue and a camera looking down on the board, with
// helpers that record the turn records and play the human's taps.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Runtime/CentralBus.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Taps/ScriptedTaps.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Flow/GameDirector.h"
#include "Scripts/Flow/InputHandler.h"
#include "Scripts/TileEvents/TileEvent.h"
#include "tests/Scripts/BoardFixture.h"

namespace flow_test {

using board_test::PlacedTile;
using Quarn::Events::CentralBus;
using Quarn::Events::TurnEnd;
using Quarn::Events::TurnStart;
using Quarn::Kolvane::GameDirector;
using Quarn::Kolvane::Level;
using Quarn::Kolvane::PlayerAgent;
using Quarn::Kolvane::Tile;
using Quarn::Kolvane::TileEvent;

// When something happened, on both clocks.
struct Moment {
    float time = 0.f;
    float unscaledTime = 0.f;
    static Moment Now() { return {engine::Time::time(), engine::Time::unscaledTime()}; }
};

struct TurnRecord {
    bool start = true;  // TurnStart, else TurnEnd
    PlayerId player = PlayerId::None;
    Moment at;
};

// Every TurnStart and TurnEnd with the player and the moment.
class TurnRecorder final : public engine::Component {
public:
    std::vector<TurnRecord> records;

    std::vector<PlayerId> Starts() const {
        std::vector<PlayerId> players;
        for (const TurnRecord& r : records)
            if (r.start) players.push_back(r.player);
        return players;
    }

protected:
    void Created() override {
        CentralBus::Subscribe<TurnStart>(engine::Bind(this, &TurnRecorder::OnTurnStart));
        CentralBus::Subscribe<TurnEnd>(engine::Bind(this, &TurnRecorder::OnTurnEnd));
    }
    void Destroyed() override {
        CentralBus::Unsubscribe<TurnStart>(engine::Bind(this, &TurnRecorder::OnTurnStart));
        CentralBus::Unsubscribe<TurnEnd>(engine::Bind(this, &TurnRecorder::OnTurnEnd));
    }

private:
    void OnTurnStart(TurnStart& record) { records.push_back({true, record.Player->Id(), Moment::Now()}); }
    void OnTurnEnd(TurnEnd& record) { records.push_back({false, record.Player->Id(), Moment::Now()}); }
};

// A feature that records when it acts, and fails when told to.
class RecordingFeature final : public TileEvent {
public:
    std::vector<Moment> turnStarts;
    std::vector<Moment> acquisitions;
    bool started = false;
    bool fail = false;

    engine::Task<> OnAcquired(PlayerConfig*, Level*) override {
        acquisitions.push_back(Moment::Now());
        if (fail) throw std::runtime_error("the feature broke on acquisition");
        co_return;
    }
    void OnTurnStarted(PlayerConfig*) override {
        turnStarts.push_back(Moment::Now());
        if (fail) throw std::runtime_error("the feature broke at turn start");
    }
    Quarn::Kolvane::Tile* Host() const { return Tile(); }
    using TileEvent::Blink;

protected:
    void OnStart() override { started = true; }
};

class FlowFixture : public board_test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::SceneObject* view = engine::SceneObject::Create("Main Camera");
        view->transform().SetPositionAndRotation({0.f, 25.f, 0.f}, engine::Euler(90.f, 0.f, 0.f));
        view->AddComponent<engine::Camera>()->SetMainCamera(true);
        recorder = engine::SceneObject::Create("Recorder")->AddComponent<TurnRecorder>();
    }

    // Main (with the given fog switch, a tech-up cost of 10 and the given unit templates), the save
    // manager, the wallet over the project's currencies and a panel manager whose catalogue is empty.
    void CreateManagers(bool useFogOfWar = false, const std::string& unitTemplates = "") {
        CreateMain(useFogOfWar, true, R"("TechUpCost": 10)" + (unitTemplates.empty() ? "" : ", " + unitTemplates));
        assets.Write("Test/Catalogue", R"({"type": "Quarn.Base.Runtime.UI.UIElementsCollection", "panels": []})");
        assets.Write("Test/Managers", R"({"name": "Managers", "components": [
            {"type": "Quarn.Kolvane.EconomyManager", "gold": "Currencies/Gold", "science": "Currencies/Science",
             "token": "Currencies/Token"},
            {"type": "Quarn.Base.Runtime.UI.UIManager", "uiElements": "Test/Catalogue"}]})");
        engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Managers"));
    }

    using Owners = std::vector<std::pair<HexCoord, PlayerId>>;
    // The origin and its six neighbours in direction order, free unless `owners` names them.
    static Owners Ring(const Owners& owners) {
        Owners ring;
        for (const HexCoord& c : HexCoord::DirectionsAndSelf()) {
            const auto named = std::ranges::find(owners, c, &Owners::value_type::first);
            ring.emplace_back(c, named == owners.end() ? PlayerId::None : named->second);
        }
        return ring;
    }

    // The level's director, added as the level mode adds it.
    static GameDirector* Direct(Level* level) { return level->gameObject().AddComponent<GameDirector>(); }

    // An agent of the player on a new object under the level, as the director makes it.
    template <class Agent>
    static Agent* AddAgent(Level& level, PlayerId id) {
        PlayerConfig* config = nullptr;
        engine::AssetDatabase::Load<PlayerDB>("Players/PlayerDB")->TryGetConfig(id, config);
        Agent* agent = engine::SceneObject::Create("Agent", &level.gameObject())->AddComponent<Agent>();
        agent->Init(config);
        return agent;
    }

    // A recording feature standing over the tile.
    static RecordingFeature* AddFeature(const Tile& tile) {
        engine::SceneObject* object = engine::SceneObject::Create("Feature");
        object->transform().SetPosition(tile.transform().position() + glm::vec3(0.f, 0.3f, 0.f));
        return object->AddComponent<RecordingFeature>();
    }

    static bool HintShown(const Tile& tile) {
        const engine::Transform* hint = tile.transform().Find("PointOfInterest");
        return hint && hint->gameObject().activeSelf();
    }

    static std::vector<HexCoord> HintedTiles(const Level& level) {
        std::vector<HexCoord> hinted;
        for (const Tile* tile : level.Tiles())
            if (HintShown(*tile)) hinted.push_back(tile->Coord());
        return hinted;
    }

    // A tap where the tile appears on screen, seen in the next frame.
    static void TapTile(const Level& level, const HexCoord& c) {
        ASSERT_TRUE(engine::ScriptedTaps::TapOn(TileAt(level, c)->gameObject()));
        Step();
    }

    // The human agent's input handler under the level.
    static InputHandler* HumanInput(const Level& level) { return level.GetComponentInChildren<InputHandler>(); }

    // Runs until `turns` turns have started, tapping the first hinted tile whenever the human waits.
    static bool PlayUntilTurnStarts(const Level& level, const TurnRecorder& turns, std::size_t count, float maxSeconds) {
        return RunUntil(
            [&] {
                if (turns.Starts().size() >= count) return true;
                const std::vector<HexCoord> hinted = HintedTiles(level);
                if (!hinted.empty()) engine::ScriptedTaps::TapOn(TileAt(level, hinted.front())->gameObject());
                return false;
            },
            maxSeconds);
    }

    // Starts the agent's pick as a flow of the agent; the answer turns up once the pick has ended.
    using Answer = std::shared_ptr<std::optional<HexCoord>>;
    static Answer StartPick(PlayerAgent& agent, Level& level) {
        auto answer = std::make_shared<std::optional<HexCoord>>();
        engine::Forget(&agent, [](PlayerAgent* a, Level* l, Answer out) -> engine::Task<> {
            *out = co_await a->PickTile(l);
        }(&agent, &level, answer));
        return answer;
    }
    // The agent's answer, when its pick ends within `maxSeconds`.
    static std::optional<HexCoord> Pick(PlayerAgent& agent, Level& level, float maxSeconds = 5.f) {
        const Answer answer = StartPick(agent, level);
        RunUntil([&] { return answer->has_value(); }, maxSeconds);
        return *answer;
    }

    TurnRecorder* recorder = nullptr;
};

}  // namespace flow_test
