/*
 * Covers two small helpers: reversing a gradient into a new one, and setting the speed of a chosen
 * root playable. The gradient test compares the result's keys with the source's, and the player
 * test reads speeds back through the playable graph.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Base/Runtime/Extensions/GradientExtensions.h"
#include "Base/Runtime/Extensions/SequencePlayerExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"

namespace {

TEST(GradientExtensions, ReverseMirrorsKeyOrderAndTimesAndLeavesTheSourceAlone) {
    engine::Gradient source;
    const engine::Color red{1.f, 0.f, 0.f, 1.f};
    const engine::Color blue{0.f, 0.f, 1.f, 1.f};
    source.SetKeys({{red, 0.f}, {blue, 0.25f}}, {{1.f, 0.f}, {0.5f, 0.5f}, {0.f, 1.f}});
    source.SetMode(engine::GradientMode::Fixed);
    const engine::Gradient reversed = Quarn::Base::GradientExtensions::Reverse(source);
    ASSERT_EQ(reversed.colorKeys().size(), 2u);
    // Each time t becomes 1 - t and the key order flips, so times still ascend: blue at 0.25 moves
    // to 0.75 and comes first, red at 0 moves to 1.
    EXPECT_FLOAT_EQ(reversed.colorKeys()[0].time, 0.75f);
    EXPECT_EQ(reversed.colorKeys()[0].color, blue);
    EXPECT_FLOAT_EQ(reversed.colorKeys()[1].time, 1.f);
    EXPECT_EQ(reversed.colorKeys()[1].color, red);
    ASSERT_EQ(reversed.alphaKeys().size(), 3u);
    EXPECT_FLOAT_EQ(reversed.alphaKeys()[0].alpha, 0.f);
    EXPECT_FLOAT_EQ(reversed.alphaKeys()[2].time, 1.f);
    // The source was set to Fixed, so the mode is not carried over.
    EXPECT_EQ(reversed.mode(), engine::GradientMode::Blend);
    EXPECT_FLOAT_EQ(source.colorKeys()[1].time, 0.25f);
}

class SequencePlayerExtensions : public testing_support::EngineTest {};

TEST_F(SequencePlayerExtensions, SetSpeedSetsTheChosenRootPlayable) {
    auto* player = engine::SceneObject::Create("timeline")->AddComponent<engine::SequencePlayer>();
    // Index 1 needs a second root playable; index 2 then lies just past the end and throws.
    player->playableGraph().AddRootPlayable();
    Quarn::Base::SequencePlayerExtensions::SetSpeed(*player, 0.25);
    Quarn::Base::SequencePlayerExtensions::SetSpeed(*player, 3.0, 1);
    EXPECT_DOUBLE_EQ(player->playableGraph().GetRootPlayable(0).GetSpeed(), 0.25);
    EXPECT_DOUBLE_EQ(player->playableGraph().GetRootPlayable(1).GetSpeed(), 3.0);
    EXPECT_THROW(Quarn::Base::SequencePlayerExtensions::SetSpeed(*player, 1.0, 2), std::out_of_range);
}

}  // namespace
