/*
 * Tests the wallet through its return values, its stored balances and the WalletChanged events it
 * raises. The fixture creates the managers first and then subscribes, so `changes` collects the
 * currency, new balance and delta of each event in order. Tests clear that list after their
 * preparation when they want to see one call alone. Balances live in the save manager's main
 * record, and the last test shows what happens when that manager is absent.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/CentralBus.h"
#include "Scripts/Events/GameEvents.h"
#include "tests/Scripts/ManagersFixture.h"

using Quarn::Events::CentralBus;
using Quarn::Events::WalletChanged;
using Quarn::Kolvane::EconomyManager;

namespace {
// A copy of one event's fields, with equality so that whole event sequences can be compared at
// once.
struct Change {
    const Quarn::Base::Runtime::Currency* currency;
    int amount, delta;
    friend bool operator==(const Change&, const Change&) = default;
};

class EconomyManagerTest : public ManagersFixture {
protected:
    void SetUp() override {
        ManagersFixture::SetUp();
        CreateManagers();
        wallet = EconomyManager::Instance();
        CentralBus::Subscribe<WalletChanged>(CentralBus::Handler<WalletChanged>::Function(
            [this](WalletChanged& e) { changes.push_back({e.Currency, e.Amount, e.Delta}); }));
    }

    EconomyManager* wallet = nullptr;
    std::vector<Change> changes;
};
}  // namespace

TEST_F(EconomyManagerTest, KnowsTheThreeCurrencies) {
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->Gold()->ID().Id(), "gold");
    EXPECT_EQ(wallet->Science()->ID().Id(), "science");
    EXPECT_EQ(wallet->Token()->ID().Id(), "token");
    EXPECT_EQ(wallet->GetTokens().Currency, wallet->Token());
    // This 100 is not the stored balance: with the same setup, the wallet cannot afford even one
    // token in the CanAfford test below.
    EXPECT_EQ(wallet->GetTokens().Amount, 100);
}

TEST_F(EconomyManagerTest, AddingRaisesTheNewBalanceAndTheChange) {
    const auto* gold = wallet->Gold();
    EXPECT_EQ(wallet->Get(gold).Amount, 0);
    wallet->Add(gold, 3);
    wallet->Add(wallet->Gold()->CreateAmount(2));
    wallet->Add(gold, 0);
    wallet->Add(gold, -7);
    // Adding 0 still raises an event, and Add may push a balance below zero: 5 - 7 = -2.
    EXPECT_EQ(changes, (std::vector<Change>{{gold, 3, 3}, {gold, 5, 2}, {gold, 5, 0}, {gold, -2, -7}}));
    EXPECT_EQ(SaveManager::Instance()->Main()->Data.resources.at("gold"), -2);
}

TEST_F(EconomyManagerTest, SpendingNeedsTheBalance) {
    const auto* science = wallet->Science();
    wallet->Add(science, 4);
    changes.clear();
    EXPECT_FALSE(wallet->TrySpend(science->CreateAmount(5), true));
    // A refused spend raises nothing, since 4 does not cover 5.
    EXPECT_TRUE(changes.empty());
    wallet->Add(science, 1);
    changes.clear();
    EXPECT_TRUE(wallet->TrySpend(science->CreateAmount(5), false));
    // A balance equal to the price is enough: 4 + 1 = 5, and spending 5 leaves 0.
    EXPECT_EQ(changes, (std::vector<Change>{{science, 0, -5}}));
}

TEST_F(EconomyManagerTest, SpendAllEmptiesAnEntryAndIgnoresAMissingOne) {
    const auto* gold = wallet->Gold();
    wallet->SpendAll(gold);
    EXPECT_TRUE(changes.empty());
    // Adding 0 creates the entry. From here SpendAll raises an event even though there is nothing
    // to take, unlike the call above.
    wallet->Add(gold, 0);
    changes.clear();
    wallet->SpendAll(gold);
    EXPECT_EQ(changes, (std::vector<Change>{{gold, 0, 0}}));
    wallet->Add(gold, 9);
    changes.clear();
    wallet->SpendAll(gold);
    EXPECT_EQ(changes, (std::vector<Change>{{gold, 0, -9}}));
}

TEST_F(EconomyManagerTest, CanAffordComparesTheBalance) {
    const auto* token = wallet->Token();
    EXPECT_TRUE(wallet->CanAfford(token, 0));
    EXPECT_FALSE(wallet->CanAfford(token, 1));
    wallet->Add(token, 2);
    EXPECT_TRUE(wallet->CanAfford(token->CreateAmount(2)));
    EXPECT_FALSE(wallet->CanAfford(token, 3));
}

TEST_F(EconomyManagerTest, BalancesAndChangesSaturateInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const auto* gold = wallet->Gold();
    wallet->Add(gold, kMax);
    wallet->Add(gold, kMax);
    EXPECT_EQ(wallet->Get(gold).Amount, kMax);
    // Spending the minimum int means adding 2147483648, one more than an int holds, so the delta
    // is clamped to kMax while the balance stays at kMax.
    EXPECT_TRUE(wallet->TrySpend(gold->CreateAmount(kMin), false));
    EXPECT_EQ(changes.back(), (Change{gold, kMax, kMax}));
}

TEST_F(EconomyManagerTest, AChangeMadeDuringADeliveryIsQueuedWithTheBalanceAlreadyChanged) {
    const auto* gold = wallet->Gold();
    std::vector<int> seen;
    CentralBus::Subscribe<WalletChanged>(CentralBus::Handler<WalletChanged>::Function([&](WalletChanged& e) {
        seen.push_back(e.Amount);
        // Only the first event triggers another Add; without this guard each delivery would cause
        // the next.
        if (e.Amount != 1) return;
        wallet->Add(gold, 1);
        EXPECT_EQ(seen.size(), 1u);  // not delivered yet ...
        EXPECT_EQ(wallet->Get(gold).Amount, 2);  // ... but already in the record
    }));
    wallet->Add(gold, 1);
    // The outer Add returns after the queued event has been delivered too, so both balances are
    // seen in order.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

using EconomyManagerAlone = ManagersFixture;

TEST_F(EconomyManagerAlone, FailsWithAMissingReferenceWithoutASaveManager) {
    // Only the wallet is created here, so its search for the save manager finds none.
    auto* wallet = engine::SceneObject::Create("Wallet")->AddComponent<EconomyManager>();
    const auto* gold = engine::AssetDatabase::Load<Quarn::Base::Runtime::Currency>("Currencies/gold");
    engine::LogCapture log;
    EXPECT_THROW(wallet->Add(gold, 1), engine::MissingReferenceError);
    EXPECT_THROW(wallet->Get(gold), engine::MissingReferenceError);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find any instance of singleton"));
}
