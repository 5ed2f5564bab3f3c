/*
 * Covers the main save record: currency balances keyed by currency id, the level, and the map of
 * unit upgrades. Most tests change the slot in memory and inspect its public Data directly, while
 * the last one saves it and reads it back through a second object. The fixture gives each test a
 * temporary data folder, so no real save file is involved.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "App/GameClasses/GameClasses.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Scripts/Config/SaveFileMain.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"
#include "tests/Support/TempDataFolder.h"

using Quarn::Base::Runtime::Currency;
using Quarn::Base::Runtime::CurrencyAmount;
using PlayerId = PlayerConfig::PlayerId;

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class SaveFileMainTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { kolvane::RegisterGameClasses(); }
    void SetUp() override {
        EngineTest::SetUp();  // unloads every asset: load after it
        gold = engine::AssetDatabase::Load<Currency>("Currencies/Gold");
    }

    testing_support::TempDataFolder folder;
    // Declared after the folder because members are built in order and this constructor already
    // looks for a save file there.
    SaveFileMain slot{"savegame"};
    const Currency* gold = nullptr;
};
}  // namespace

TEST_F(SaveFileMainTest, BalancesAreKeyedByTheCurrencyId) {
    EXPECT_EQ(slot.GetCurrencyHolding(gold).Amount, 0);
    EXPECT_EQ(slot.GetCurrencyHolding(gold).Currency, gold);
    // Asking for a balance that was never set answers 0 without creating an entry.
    EXPECT_TRUE(slot.Data.resources.empty());

    slot.AddToCurrency(CurrencyAmount(gold, 3));
    slot.AddToCurrency(CurrencyAmount(gold, 2));
    EXPECT_EQ(slot.Data.resources.at("gold"), 5);
    slot.AddToCurrency(CurrencyAmount(gold, -9));
    // Adding a negative amount is not checked against the balance: 5 - 9 gives -4.
    EXPECT_EQ(slot.GetCurrencyHolding(gold).Amount, -4);
}

TEST_F(SaveFileMainTest, BalancesSaturateAtTheIntegerRange) {
    // The sum is clamped only when it leaves the int range. kMax + kMin fits and gives exactly -1,
    // while kMax - 1 + 5 stops at kMax and kMin + kMin stops at kMin.
    const struct {
        int start, add, balance;
    } cases[] = {{kMax - 1, 5, kMax}, {kMin + 1, -5, kMin}, {kMax, kMin, -1}, {kMin, kMin, kMin}};
    for (const auto& c : cases) {
        slot.Data.resources["gold"] = c.start;
        slot.AddToCurrency(CurrencyAmount(gold, c.add));
        EXPECT_EQ(slot.Data.resources["gold"], c.balance) << c.start << " + " << c.add;
    }
    slot.Data.resources["gold"] = kMax;
    // Withdrawing -5 amounts to adding 5, so it has to saturate at the top as well.
    EXPECT_TRUE(slot.TryWithdraw(CurrencyAmount(gold, -5)));
    EXPECT_EQ(slot.Data.resources["gold"], kMax);
}

TEST_F(SaveFileMainTest, WithdrawingNeedsAnEntryThatCoversTheAmount) {
    // Without an entry even a withdrawal of 0 fails, and the failed attempt must not create one.
    EXPECT_FALSE(slot.TryWithdraw(CurrencyAmount(gold, 0)));
    EXPECT_TRUE(slot.Data.resources.empty());
    slot.Data.resources["gold"] = 4;
    EXPECT_FALSE(slot.TryWithdraw(CurrencyAmount(gold, 5)));
    EXPECT_EQ(slot.Data.resources["gold"], 4);
    // A withdrawal may take the balance down to exactly 0.
    EXPECT_TRUE(slot.TryWithdraw(CurrencyAmount(gold, 4)));
    EXPECT_EQ(slot.Data.resources["gold"], 0);
}

TEST_F(SaveFileMainTest, AnAmountWithoutCurrencyIsAMissingReference) {
    // The currency supplies the key of the balance, so a null one throws for both adding and
    // reading.
    EXPECT_THROW(slot.AddToCurrency(CurrencyAmount(nullptr, 1)), engine::MissingReferenceError);
    EXPECT_THROW(slot.GetCurrencyHolding(nullptr), engine::MissingReferenceError);
}

TEST_F(SaveFileMainTest, ClearingTheLevelSaveKeepsTheLevel) {
    slot.SetLevel(3);
    // Fills both maps, so the checks below show that they are really emptied while the level
    // survives.
    slot.Data.resources["gold"] = 4;
    slot.Data.upgradedUnits["sword"] = "sword_up";
    slot.ClearLevelSave();
    EXPECT_EQ(slot.Level(), 3);
    EXPECT_TRUE(slot.Data.resources.empty());
    EXPECT_TRUE(slot.Data.upgradedUnits.empty());
}

TEST_F(SaveFileMainTest, UpgradesApplyToTheHumanOnlyAndOneStepOnly) {
    testing_support::TempAssets assets;
    for (const char* id : {"sword", "sword_up", "sword_up_up"})
        assets.Write(id, std::string(R"({"components": [{"type": "Quarn.Kolvane.Unit", "id": ")") + id + R"("}]})");
    const auto& sword = *engine::Prefab<Quarn::Kolvane::Unit>::Load("sword").Get();
    const auto& swordUp = *engine::Prefab<Quarn::Kolvane::Unit>::Load("sword_up").Get();
    const auto& swordUpUp = *engine::Prefab<Quarn::Kolvane::Unit>::Load("sword_up_up").Get();

    // A unit with no recorded upgrade answers with its own id.
    EXPECT_EQ(slot.GetUpgradedUnitId(PlayerId::Human, sword), "sword");
    slot.AddToUpgradedUnits(sword, swordUpUp);
    slot.AddToUpgradedUnits(sword, swordUp);
    slot.AddToUpgradedUnits(swordUp, swordUpUp);
    EXPECT_EQ(slot.Data.upgradedUnits.at("sword"), "sword_up");
    // The lookup does not follow the chain: an upgrade from sword_up to sword_up_up was added too,
    // yet sword still gives sword_up.
    EXPECT_EQ(slot.GetUpgradedUnitId(PlayerId::Human, sword), "sword_up");
    // Other players keep the base unit although they ask the same slot.
    for (PlayerId other : {PlayerId::None, PlayerId::Bot1, PlayerId::Bot2})
        EXPECT_EQ(slot.GetUpgradedUnitId(other, sword), "sword");
}

TEST_F(SaveFileMainTest, TheWholeRecordRoundTripsThroughTheDataFile) {
    slot.SetLevel(2);
    slot.AddToCurrency(CurrencyAmount(gold, 12));
    slot.Data.upgradedUnits["bow"] = "rifle";
    ASSERT_TRUE(slot.SaveToDisk(false).Success());
    // A second object with the same id starts from the file, so the values below come from disk
    // and not from the slot's memory.
    const SaveFileMain loaded("savegame");
    EXPECT_EQ(loaded.Level(), 2);
    EXPECT_EQ(loaded.GetCurrencyHolding(gold).Amount, 12);
    EXPECT_EQ(loaded.Data.upgradedUnits, slot.Data.upgradedUnits);
}
