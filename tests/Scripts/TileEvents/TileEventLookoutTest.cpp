// The lookout clears the whole fog ring by ring outward from its tile when the human takes it.
#include <unordered_map>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Scripts/TileEvents/TileEventLookout.h"
#include "tests/Scripts/TileEvents/FeatureFixture.h"

namespace {

using Quarn::Kolvane::FogOfWar;
using Quarn::Kolvane::TileEventLookout;

// The three cube coordinates add up to zero. The tile lies two steps from the centre, so rings
// counted from the lookout differ from rings counted from the middle of the board.
const HexCoord kLookoutAt(2, -1, -1);

class Lookouts : public feature_test::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        CreateGame(true);
        level = BuildLevel(At({{HexCoord::Zero, PlayerId::Human}, {kLookoutAt, PlayerId::None}}));
        lookout = Place<TileEventLookout>("TileEvents/Lookout", *level, kLookoutAt);
        Step();
        // Set after the first frame, so that the cells start dense and the first alpha below 1
        // that Acquire sees is the lookout's work.
        for (const auto& [coord, cell] : level->Fogs()) cell->SetState(FogOfWar::State::Full);
    }
    // The game time at which each cell first began to thin, while the lookout's task runs.
    float Acquire(PlayerId id, std::unordered_map<HexCoord, float>& thinnedAt) {
        bool done = false;
        const float start = engine::Time::time();
        Start(lookout, lookout->OnAcquired(Config(id), level), done);
        EXPECT_TRUE(RunUntil([&] {
            // The `contains` test keeps the first time and ignores later frames of the same fade.
            // Times are noted before `done` is returned, so cells that thin in the final check are
            // still recorded.
            for (const auto& [coord, cell] : level->Fogs())
                if (cell->Alpha() < 1.f && !thinnedAt.contains(coord)) thinnedAt[coord] = engine::Time::time() - start;
            return done;
        }));
        return engine::Time::time() - start;
    }

    board_test::Level* level = nullptr;
    TileEventLookout* lookout = nullptr;
};

}  // namespace

TEST_F(Lookouts, TheHumanClearsEveryCellRingByRing100MsApartAndTheMoveWaitsForTheLastRing) {
    int farthest = 0;
    for (const auto& [coord, cell] : level->Fogs()) farthest = std::max(farthest, HexCoord::Distance(kLookoutAt, coord));
    std::unordered_map<HexCoord, float> thinnedAt;
    const float took = Acquire(PlayerId::Human, thinnedAt);
    const float frame = testing_support::kFrame;
    // Distances run from 0 to `farthest`, which makes one ring more than the distance: with a
    // farthest cell at 4 there would be 5 rings and a wait of 0.5 s.
    EXPECT_NEAR(took, 0.1f * static_cast<float>(farthest + 1), 2 * frame) << farthest + 1 << " rings";
    ASSERT_EQ(thinnedAt.size(), level->Fogs().size()) << "the whole map, not a neighbourhood";
    for (const auto& [coord, at] : thinnedAt) {
        // The lookout's own cell begins at 0 s, and a cell two steps away at 0.2 s.
        const float ringStart = 0.1f * static_cast<float>(HexCoord::Distance(kLookoutAt, coord));
        EXPECT_NEAR(at, ringStart, 2 * frame) << coord.ToString();
    }
    // The task ends when the last ring's wait is over, not when its fade is, so the cells get time
    // to finish before they are checked for being inactive.
    RunFor(0.6f);
    for (const auto& [coord, cell] : level->Fogs()) EXPECT_FALSE(cell->IsActive()) << coord.ToString();
}

TEST_F(Lookouts, AComputerPlayerTakingTheLookoutClearsNothing) {
    std::unordered_map<HexCoord, float> thinnedAt;
    // Less than two frames leaves no room for even one 0.1 s ring wait.
    EXPECT_LT(Acquire(PlayerId::Bot1, thinnedAt), 2 * testing_support::kFrame);
    RunFor(0.6f);
    EXPECT_TRUE(thinnedAt.empty());
}
