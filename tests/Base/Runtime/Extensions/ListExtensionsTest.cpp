/*
 * Checks random picks, shuffles, random subsets and searches on vectors and arrays. The random
 * helpers draw from one of three sources: the engine's global random state, a RandomGenerator, or
 * an Xorshift whose state is public. That visible state lets the tests count draws exactly, by
 * stepping a reference the same number of times and comparing. Draw counts matter because one
 * extra or missing draw changes every later result from the same seed.
 */
#include <array>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/Extensions/ArrayExtensions.h"
#include "Base/Runtime/Extensions/ListExtensions.h"
#include "Engine/Core/Random.h"
#include "tests/Support/EngineTest.h"

using namespace Quarn::Base::Runtime::Extensions;

namespace {

class ListExtensionsTest : public testing_support::EngineTest {};

// Reference step written out here, so that expected states do not come from the class under test.
// Unsigned 32-bit arithmetic drops the bits shifted out on the left.
std::uint32_t Xorshift32Step(std::uint32_t s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

TEST_F(ListExtensionsTest, EmptyCollectionsGiveTheDefaultWithoutADraw) {
    const std::vector<std::string*> none;
    const std::vector<int> noInts;
    Xorshift random{42};
    EXPECT_EQ(ListExtensions::GetRandom(none), nullptr);
    EXPECT_EQ(ListExtensions::GetRandom(noInts, random), 0);
    // An unchanged state proves that no draw was made for the empty list.
    EXPECT_EQ(random.state, 42u);
    // Starts at a value other than the default, so the check below shows that a failed try still
    // writes the result.
    int result = 7;
    EXPECT_FALSE(ListExtensions::TryGetRandom(noInts, random, result));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(random.state, 42u);
}

TEST_F(ListExtensionsTest, XorshiftStepsAsTheShiftTriple13_17_5AndPicksByTheHighBits) {
    Xorshift random{1u << 31};
    const std::vector<int> tens = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(ListExtensions::GetRandom(tens, random), 5) << "floor(2^31 * 10 / 2^32)";
    EXPECT_EQ(random.state, Xorshift32Step(1u << 31));
    std::uint32_t expected = 2463534242u;
    Xorshift sequence{expected};
    for (int i = 0; i < 5; ++i) {
        // Next returns the state as it was before the step, so the first value drawn is the seed
        // itself.
        EXPECT_EQ(sequence.Next(), expected);
        expected = Xorshift32Step(expected);
    }
}

TEST_F(ListExtensionsTest, AnEmptyOrInvertedXorshiftRangeStepsAndGivesItsLowerEnd) {
    Xorshift random{0xFFFFFFFFu};
    EXPECT_EQ(random.NextInRange(5, 5), 5);
    EXPECT_EQ(random.state, Xorshift32Step(0xFFFFFFFFu));
    random.state = 0xFFFFFFFFu;
    // The lower end means the first argument even when it is the larger number, so INT_MAX comes
    // back.
    EXPECT_EQ(random.NextInRange(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()),
              std::numeric_limits<int>::max());
}

TEST_F(ListExtensionsTest, AZeroXorshiftStateAlwaysPicksTheFirstAndNeverShuffles) {
    // Zero is a fixed point of the step, since shifting and xoring 0 gives 0. Each draw then picks
    // offset 0, which is why the shuffle leaves the order alone.
    Xorshift random{0};
    std::vector<int> list = {1, 2, 3, 4};
    EXPECT_EQ(ListExtensions::GetRandom(list, random), 1);
    ListExtensions::Shuffle(list, random);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(random.state, 0u);
}

TEST_F(ListExtensionsTest, EqualXorshiftStatesGiveEqualResultsAndEndEqual) {
    Xorshift a{12345}, b{12345};
    std::vector<int> first = {1, 2, 3, 4, 5, 6, 7, 8};
    std::array<int, 8> second = {1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(first, a);
    // The vector and array versions must make the same swaps from the same draws, or equal seeds
    // would give different orders.
    ArrayExtensions::Shuffle(second, b);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin()));
    EXPECT_EQ(a.state, b.state);
    // Guards against a shuffle that does nothing, which would pass the two comparisons above.
    EXPECT_NE(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ListExtensionsTest, AShuffleAsksTheSourceOncePerElement) {
    Xorshift random{777};
    std::vector<int> one = {9};
    ListExtensions::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_EQ(random.state, Xorshift32Step(777)) << "the last step of a range of one still draws";

    Xorshift counted{777};
    std::vector<int> three = {1, 2, 3};
    ListExtensions::Shuffle(three, counted);
    // Three elements cost three draws, including the final one that has no choice left.
    EXPECT_EQ(counted.state, Xorshift32Step(Xorshift32Step(Xorshift32Step(777))));
}

TEST_F(ListExtensionsTest, EngineAndGeneratorSourcesPickMembersAndKeepShuffledElements) {
    std::vector<int> list = {1, 2, 3, 4, 5};
    RandomGenerator generator(3);
    for (int i = 0; i < 20; ++i) {
        const int engineDraw = ListExtensions::GetRandom(list);
        const int objectDraw = ListExtensions::GetRandom(list, generator);
        EXPECT_TRUE(engineDraw >= 1 && engineDraw <= 5);
        EXPECT_TRUE(objectDraw >= 1 && objectDraw <= 5);
    }
    ListExtensions::Shuffle(list);
    ListExtensions::Shuffle(list, generator);
    // Sorting removes the random order, so the comparison shows that no element was lost or
    // duplicated.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(ListExtensionsTest, EngineSourceRepeatsWithTheSameSeed) {
    std::vector<int> first = {1, 2, 3, 4, 5, 6}, second = first;
    engine::Random::InitState(9);
    ListExtensions::Shuffle(first);
    // The engine's random state is global and the first shuffle advanced it, so it must be seeded
    // again before the second.
    engine::Random::InitState(9);
    ListExtensions::Shuffle(second);
    EXPECT_EQ(first, second);
}

TEST_F(ListExtensionsTest, RandomItemsComeFromDistinctPositions) {
    const std::vector<int> list = {1, 2, 3, 4, 5};
    RandomGenerator generator(11);
    struct Case {
        int count;
        std::size_t expected;
    };
    // Zero and negative counts give nothing, and a count of 9 is cut to the five elements
    // available.
    for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{2, 2}, Case{5, 5}, Case{9, 5}}) {
        std::vector<int> engineItems = ListExtensions::GetRandomItems(list, c.count);
        std::vector<int> objectItems = ListExtensions::GetRandomItems(list, generator, c.count);
        EXPECT_EQ(engineItems.size(), c.expected) << c.count;
        EXPECT_EQ(objectItems.size(), c.expected) << c.count;
        std::sort(engineItems.begin(), engineItems.end());
        // The source values are all different, so equal neighbours after sorting would mean one
        // position was taken twice.
        EXPECT_EQ(std::adjacent_find(engineItems.begin(), engineItems.end()), engineItems.end());
    }
    EXPECT_TRUE(ListExtensions::GetRandomItems(std::vector<int>{}, 3).empty());
}

TEST_F(ListExtensionsTest, RandomItemsDrawOneKeyPerElementEvenForOneItem) {
    const std::vector<int> list = {1, 2, 3, 4};
    RandomGenerator used(5), reference(5);
    ListExtensions::GetRandomItems(list, used, 1);
    // One item is requested from four elements, yet four keys are drawn. The next value of both
    // generators matches only if exactly that many were used.
    for (int i = 0; i < 4; ++i) reference.Next();
    EXPECT_EQ(used.Next(), reference.Next());

    RandomGenerator untouched(5), fresh(5);
    ListExtensions::GetRandomItems(list, untouched, 0);
    EXPECT_EQ(untouched.Next(), fresh.Next()) << "no key is drawn for a count of 0";
}

TEST_F(ListExtensionsTest, FirstIndexWhereStopsAtTheFirstMatch) {
    int asked = 0;
    const std::vector<int> list = {4, 7, 8, 7};
    EXPECT_EQ(ListExtensions::FirstIndexWhere(list, [&](int v) { ++asked; return v == 7; }), 1);
    // Only 4 and 7 are tested; the second 7 at index 3 is never reached.
    EXPECT_EQ(asked, 2);
    asked = 0;
    EXPECT_EQ(ListExtensions::FirstIndexWhere(std::vector<int>{}, [&](int) { ++asked; return true; }), -1);
    EXPECT_EQ(asked, 0);
    const std::array<int, 3> array = {1, 2, 3};
    EXPECT_EQ(ArrayExtensions::FirstIndexWhere(array, [](int v) { return v > 5; }), -1);
}

TEST_F(ListExtensionsTest, IsNullOrEmptyForNullAndEmptyOnly) {
    const std::vector<int> empty, one = {1};
    const std::array<int, 0> none{};
    // A bare nullptr carries no type to deduce, so the collection type is spelled out.
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty<std::vector<int>>(nullptr));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&one));
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(&none));
}

TEST_F(ListExtensionsTest, TryGetRandomReportsWhatGetRandomGives) {
    const std::array<int, 3> array = {4, 5, 6};
    Xorshift a{99}, b{99};
    int result = 0;
    EXPECT_TRUE(ArrayExtensions::TryGetRandom(array, a, result));
    EXPECT_EQ(result, ArrayExtensions::GetRandom(array, b));
    EXPECT_EQ(a.state, b.state);
}

}  // namespace
