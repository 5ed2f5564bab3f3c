/*
 * Fixes the arithmetic of cube coordinates and the conversion from a world offset back to a hex.
 * The coordinate tests cover the zero-sum rule, the clockwise directions that neighbours and
 * offsets build on, distance, text and hashing. Extreme values show that sums wrap in 32 bits
 * while distance saturates. The conversion tests run the board's layout backwards, then probe ties
 * and offsets that no coordinate can represent.
 */
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Board/HexCoord.h"
#include "Scripts/Board/HexCoordAtOffset.h"

// Readable failures.
void PrintTo(const HexCoord& c, std::ostream* out) { *out << c.ToString(); }

namespace {
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
}  // namespace

// In the closing check, kMax + kMax wraps to -2, so adding 2 gives 0 and the coordinate is
// accepted although its true sum is 2^32.
TEST(HexCoord, TheComponentsMustSumToZero) {
    for (auto [q, r, s] : {std::array{1, 1, 1}, std::array{1, 0, 0}, std::array{kMax, 0, 0}}) {
        try {
            HexCoord(q, r, s);
            // Reached only when the constructor fails to throw.
            ADD_FAILURE() << q << "," << r << "," << s;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Cube coordinates must sum to 0");
        }
    }
    const HexCoord c(-1000, -1000, 2000);
    EXPECT_EQ(c.Q(), -1000);
    EXPECT_EQ(c.R(), -1000);
    EXPECT_EQ(c.S(), 2000);
    EXPECT_EQ(HexCoord(), HexCoord::Zero);
    // The sum is taken with 32-bit wrap-around.
    EXPECT_NO_THROW(HexCoord(kMax, kMax, 2));
}

TEST(HexCoord, DirectionsRunClockwiseFromNorthAndOppositesCancel) {
    const auto& d = HexCoord::DirectionsClockwise();
    const std::vector<HexCoord> expected{HexCoord(0, -1, 1), HexCoord(1, -1, 0), HexCoord(1, 0, -1),
                                         HexCoord(0, 1, -1), HexCoord(-1, 1, 0), HexCoord(-1, 0, 1)};
    EXPECT_EQ(std::vector<HexCoord>(d.begin(), d.end()), expected);
    EXPECT_EQ(d[0], HexCoord::North);
    EXPECT_EQ(d[5], HexCoord::NorthWest);
    for (std::size_t i = 0; i < 6; ++i) {
        // Opposites lie three steps apart in the ring of six: d[0] = (0, -1, 1) and d[3] = (0, 1,
        // -1) add up to zero.
        EXPECT_EQ(d[i] + d[(i + 3) % 6], HexCoord::Zero) << i;
        EXPECT_EQ(HexCoord::Zero - d[i], d[(i + 3) % 6]) << i;
    }
    const auto& self = HexCoord::DirectionsAndSelf();
    EXPECT_EQ(self[0], HexCoord::Zero);
    EXPECT_TRUE(std::equal(d.begin(), d.end(), self.begin() + 1));
}

TEST(HexCoord, Distance) {
    // In the last case q differs by 2^31, one more than a 32-bit integer holds, so the result
    // stops at kMax. Each pair is also measured backwards, since distance must not depend on the
    // order.
    const struct {
        HexCoord a, b;
        std::int32_t distance;
    } cases[] = {
        {HexCoord::Zero, HexCoord::Zero, 0},
        {HexCoord::Zero, HexCoord::NorthEast, 1},
        {HexCoord(0, 0, 0), HexCoord(2, -1, -1), 2},
        {HexCoord(3, -3, 0), HexCoord(-3, 3, 0), 6},
        {HexCoord(kMin, kMin, 0), HexCoord::Zero, kMax},  // saturates instead of overflowing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexCoord::Distance(c.a, c.b), c.distance) << c.a.ToString() << c.b.ToString();
        EXPECT_EQ(HexCoord::Distance(c.b, c.a), c.distance) << c.a.ToString() << c.b.ToString();
    }
}

TEST(HexCoord, NeighboursAreTheCoordinatesAtDistanceOne) {
    const HexCoord c(2, -3, 1);
    for (const HexCoord& n : HexCoord::Offset(HexCoord::DirectionsClockwise(), c)) EXPECT_TRUE(HexCoord::AreNeighbors(c, n));
    // A coordinate is not its own neighbour, and two steps are too far whether they run straight
    // or bend.
    EXPECT_FALSE(HexCoord::AreNeighbors(c, c));
    EXPECT_FALSE(HexCoord::AreNeighbors(c, c + HexCoord::North + HexCoord::North));
    EXPECT_FALSE(HexCoord::AreNeighbors(c, c + HexCoord::North + HexCoord::NorthEast));
}

TEST(HexCoord, OffsetAddsToEachElementInOrder) {
    const auto& d = HexCoord::DirectionsClockwise();
    EXPECT_EQ(HexCoord::Offset(d, HexCoord::Zero), std::vector<HexCoord>(d.begin(), d.end()));
    EXPECT_TRUE(HexCoord::Offset({}, HexCoord::North).empty());
    // The list starts with the zero offset, so the centre comes first and its northern neighbour
    // (1, -2, 1) second.
    const std::vector<HexCoord> around = HexCoord::Offset(HexCoord::DirectionsAndSelf(), HexCoord(1, -1, 0));
    EXPECT_EQ(around.front(), HexCoord(1, -1, 0));
    EXPECT_EQ(around[1], HexCoord(1, -2, 1));
}

TEST(HexCoord, ArithmeticWrapsAroundWithoutOverflow) {
    // kMax + kMin is -1, so s = 1 makes this valid. Adding (1, -1, 0) pushes q past the top to
    // kMin and r past the bottom to kMax, and the subtraction must undo both.
    const HexCoord big(kMax, kMin, 1);
    EXPECT_EQ(big + HexCoord::NorthEast, HexCoord(kMin, kMax, 1));
    EXPECT_EQ(HexCoord(kMin, kMax, 1) - HexCoord::NorthEast, big);
}

TEST(HexCoord, ToStringGivesTheComponentsInDecimal) {
    EXPECT_EQ(HexCoord(0, -1, 1).ToString(), "(q:0, r:-1, s:1)");
    EXPECT_EQ(HexCoord(12, -5, -7).ToString(), "(q:12, r:-5, s:-7)");
}

TEST(HexCoord, EqualValuesAreEqualAndHashAlike) {
    EXPECT_TRUE(HexCoord(1, -1, 0).Equals(HexCoord(1, -1, 0)));
    // The same numbers in another order make a different coordinate.
    EXPECT_FALSE(HexCoord(1, -1, 0).Equals(HexCoord(1, 0, -1)));
    EXPECT_EQ(HexCoord(1, -1, 0).GetHashCode(), HexCoord::NorthEast.GetHashCode());

    std::unordered_set<HexCoord> board;
    for (int q = -8; q <= 8; ++q)
        for (int r = -8; r <= 8; ++r) {
            const HexCoord c(q, r, -q - r);
            if (HexCoord::Distance(HexCoord::Zero, c) <= 8) board.insert(c);
        }
    // Of the 289 pairs visited, 217 lie within distance 8. A smaller set would mean that distinct
    // coordinates were treated as equal.
    EXPECT_EQ(board.size(), 217u);
    EXPECT_TRUE(board.contains(HexCoord(8, -8, 0)));
}

// Places each hex by the layout formula and expects the same hex back. For (2, -1, -1), x = 3 and
// z = 1.6 * (1 - 1) = 0. The pairs are not filtered by distance, so s runs from -16 to 16.
TEST(HexCoordAtOffset, InvertsTheBoardLayoutOverTheLargestBoard) {
    for (int q = -8; q <= 8; ++q)
        for (int r = -8; r <= 8; ++r) {
            const HexCoord c(q, r, -q - r);
            const glm::vec3 position(1.5f * static_cast<float>(q), 0.f,
                                     1.6f * (0.5f * static_cast<float>(q) + static_cast<float>(c.S())));
            EXPECT_EQ(HexCoordAtOffset(position, 1.5f, 1.6f), c) << c.ToString();
        }
}

// Solving the layout for s gives z / 1.6 - q / 2. For x = -1.5 and z = 0, q is -1 and s is 0.5, a
// tie that goes to 0 and leaves r = 1.
TEST(HexCoordAtOffset, HalvesGoToTheEvenNeighbour) {
    const struct {
        glm::vec3 offset;
        HexCoord coord;
    } cases[] = {
        {{0.75f, 0.f, 0.f}, HexCoord::Zero},             // column 0.5 -> 0
        {{2.25f, 0.f, 0.f}, HexCoord(2, -1, -1)},        // column 1.5 -> 2
        {{-0.75f, 0.f, 0.f}, HexCoord::Zero},            // column -0.5 -> 0
        {{0.f, 0.f, 0.8f}, HexCoord::Zero},              // row 0.5 -> 0
        {{0.f, 0.f, 2.4f}, HexCoord(0, -2, 2)},          // row 1.5 -> 2
        {{-1.5f, 0.f, 0.8f}, HexCoord(-1, 0, 1)},        // odd negative columns sit half a row lower too
        {{-1.5f, 0.f, 0.f}, HexCoord(-1, 1, 0)},         // ... so this is row 0.5 -> 0
        {{1.5f, 0.f, -0.8f}, HexCoord(1, 0, -1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexCoordAtOffset(c.offset, 1.5f, 1.6f), c.coord) << c.offset.x << "," << c.offset.z;
}

// In the last case q = 2e9 and s = 8.75e8 both fit in 32 bits, but r = -2.875e9 does not, so the
// derived component must be checked too. NaN fails every ordered comparison, so a range check must
// be written to reject it.
TEST(HexCoordAtOffset, OffsetsBeyondTheCoordinateRangeAreRejected) {
    for (glm::vec3 offset : {glm::vec3(1e12f, 0.f, 0.f), glm::vec3(0.f, 0.f, -1e12f),
                             glm::vec3(std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f),
                             glm::vec3(0.f, 0.f, std::numeric_limits<float>::infinity()),
                             glm::vec3(3e9f, 0.f, 3e9f)})
        EXPECT_THROW(HexCoordAtOffset(offset, 1.5f, 1.6f), std::out_of_range) << offset.x << "," << offset.z;
}
