// Tile features under test: a board, the wallet and the in-game panel with its real counters, the
// project's feature templates placed over tiles, and the players' definitions.
#pragma once
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Scripts/Config/PlayerDB.h"
#include "Scripts/TileEvents/TileEvent.h"
#include "tests/Scripts/BoardFixture.h"
#include "tests/Scripts/EconomyTestKit.h"

namespace feature_test {

using namespace economy_test;

class FeatureFixture : public board_test::BoardFixture {
protected:
    // Main with the fog switch, the wallet and, with `withPanel`, the in-game panel.
    void CreateGame(bool useFogOfWar, bool withPanel = true) {
        CreateMain(useFogOfWar);
        wallet = CreateWallet(assets, false);
        if (withPanel) panel = ShowIngamePanel(assets);
        recorder = engine::SceneObject::Create("recorder")->AddComponent<WalletRecorder>();
    }

    // The feature template at `path` ("TileEvents/Castle") over the tile at `coord` of `level`; it
    // starts in the next frame.
    template <class T>
    static T* Place(const std::string& path, const board_test::Level& level, const HexCoord& coord) {
        const glm::vec3 at = TileAt(level, coord)->transform().position() + glm::vec3(0.f, 0.1f, 0.f);
        return engine::Instantiate(engine::AssetDatabase::LoadTemplate(path), at, glm::quat(1.f, 0.f, 0.f, 0.f))
            ->GetComponent<T>();
    }

    static PlayerConfig* Config(PlayerId id) {
        PlayerConfig* config = nullptr;
        engine::AssetDatabase::Load<PlayerDB>("Players/PlayerDB")->TryGetConfig(id, config);
        return config;
    }

    const Quarn::Base::Runtime::Currency* Gold() const { return wallet->Gold(); }
    const Quarn::Base::Runtime::Currency* Science() const { return wallet->Science(); }
    int Balance(const Quarn::Base::Runtime::Currency* currency) const { return wallet->Get(currency).Amount; }
    // Runs until the panel's counter ("Gold", "Science") has taken every announced icon.
    bool RunUntilCounterDone(const std::string& name) {
        return RunUntil([&] { return CounterOn(*panel, name)->Completed(); });
    }

    EconomyManager* wallet = nullptr;
    IngamePanel* panel = nullptr;
    WalletRecorder* recorder = nullptr;
};

}  // namespace feature_test
