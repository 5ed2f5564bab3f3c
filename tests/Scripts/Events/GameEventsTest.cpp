/*
 * Sends game event records through the central bus and checks what a bound listener receives.
 * Delivery goes by record type, and the fields must arrive in the places the constructor arguments
 * gave them. TechUp and ChargeStart are only constructed and inspected, not raised.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/CentralBus.h"
#include "Scripts/Events/GameEvents.h"
#include "tests/Support/EngineTest.h"

using namespace Quarn::Events;

namespace {

// Copies the fields it needs during each call, so the checks can run after the records are gone.
class Listener {
public:
    void OnCombatStart(CombatStart&) { ++combatStarts; }
    void OnWalletChanged(WalletChanged& e) { wallet.push_back({e.Amount, e.Delta}); }
    void OnLevelDone(LevelDone& e) { winners.push_back(e.winner); }

    int combatStarts = 0;
    std::vector<std::pair<int, int>> wallet;
    std::vector<PlayerId> winners;
};

class GameEventsTest : public testing_support::EngineTest {};

TEST_F(GameEventsTest, ARecordWithoutFieldsIsDeliveredLikeTheOthers) {
    Listener listener;
    CentralBus::Subscribe<CombatStart>(engine::Bind(&listener, &Listener::OnCombatStart));
    CentralBus::Raise(CombatStart{});
    // Nobody listens for CombatEnd, so the count must stay at 1.
    CentralBus::Raise(CombatEnd{});
    EXPECT_EQ(listener.combatStarts, 1);
}

TEST_F(GameEventsTest, RecordsCarryTheirFieldsInConstructorOrder) {
    Listener listener;
    CentralBus::Subscribe<WalletChanged>(engine::Bind(&listener, &Listener::OnWalletChanged));
    CentralBus::Subscribe<LevelDone>(engine::Bind(&listener, &Listener::OnLevelDone));
    // Unequal numbers with different signs expose a swap, which would be recorded as {-3, 12}.
    CentralBus::Raise(WalletChanged(nullptr, 12, -3));
    CentralBus::Raise(LevelDone(static_cast<PlayerId>(1)));
    EXPECT_EQ(listener.wallet, (std::vector<std::pair<int, int>>{{12, -3}})) << "the balance after, then the change";
    EXPECT_EQ(listener.winners, std::vector<PlayerId>{static_cast<PlayerId>(1)});

    const TechUp techUp(static_cast<PlayerId>(1), "swordsman", engine::Prefab<Quarn::Kolvane::Unit>());
    EXPECT_EQ(techUp.PreviousUnitId, "swordsman");
    // A default prefab reference tests as false.
    EXPECT_FALSE(techUp.NewUnitFab);
    const ChargeStart charge(nullptr, nullptr);
    EXPECT_EQ(charge.Attacker, nullptr);
}

}  // namespace
