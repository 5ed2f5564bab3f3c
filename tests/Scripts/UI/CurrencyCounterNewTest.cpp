// The in-game currency counters: each landing icon credits its share of what is pending, the text
// follows the wallet, and Completed tells when every announced icon has landed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "tests/Scripts/EconomyTestKit.h"
#include "tests/Scripts/UI/PanelFixture.h"
#include "tests/Support/TempDataFolder.h"

using Quarn::Base::Runtime::CurrencyAmount;
using namespace economy_test;

namespace {

// The counters, the wallet and the recorder are watched together: OnStart announces an amount and
// its icons, and OnReceive stands for one icon landing, so no icon has to fly.
class CurrencyCounters : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The wallet comes before the panel, because the panel's counters show its balances and
        // credit it.
        wallet = CreateWallet(assets, true);
        panel = ShowIngamePanel(assets);
        Step();
        gold = CounterOn(*panel, "Gold");
        science = CounterOn(*panel, "Science");
        ASSERT_TRUE(gold && science);
        // Added last, so that wallet changes during set-up stay out of its list.
        recorder = engine::SceneObject::Create("recorder")->AddComponent<WalletRecorder>();
    }
    static std::string Text(const CurrencyCounterNew& counter) {
        return counter.transform().Find("Amount")->gameObject().GetComponent<engine::Label>()->text();
    }
    int Balance(const CurrencyCounterNew& counter) const { return wallet->Get(counter.GetCurrency()).Amount; }
    // Lands `count` icons on the counter; the text after each landing.
    static std::vector<std::string> Land(CurrencyCounterNew& counter, int count) {
        // The text is read straight after each landing with no frame between, so the counter has
        // to update it within OnReceive.
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) {
            counter.OnReceive();
            texts.push_back(Text(counter));
        }
        return texts;
    }

    testing_support::TempDataFolder folder;
    EconomyManager* wallet = nullptr;
    IngamePanel* panel = nullptr;
    CurrencyCounterNew* gold = nullptr;
    CurrencyCounterNew* science = nullptr;
    WalletRecorder* recorder = nullptr;
};

}  // namespace

TEST_F(CurrencyCounters, EachIconCreditsItsShareSoThatTheLastOnesTakeTheRest) {
    struct Case {
        int amount;
        int icons;
        std::vector<int> credits;
    };
    // The credits match the pending amount divided by the icons still to land, rounded down. For
    // 25 in 10: 25/10, 23/9, 21/8, 19/7 and 17/6 give 2 each, which leaves 15 for 5 icons, or 3
    // each. For 3 in 10 the share is 0 until three icons are left for three coins.
    for (const Case& c : {Case{25, 10, {2, 2, 2, 2, 2, 3, 3, 3, 3, 3}}, Case{5, 5, {1, 1, 1, 1, 1}}, Case{7, 1, {7}},
                          Case{3, 10, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1}}}) {
        SCOPED_TRACE(std::to_string(c.amount) + " in " + std::to_string(c.icons));
        // The wallet and the recorder carry over from case to case, so the changes are cleared
        // here and the balance is measured from `before`.
        recorder->changes.clear();
        const int before = Balance(*gold);
        gold->OnStart(CurrencyAmount(gold->GetCurrency(), c.amount), c.icons);
        EXPECT_FALSE(gold->Completed());
        std::vector<std::string> expectedTexts;
        int balance = before;
        // The sum is updated inside the call, so each expected text is the running balance after
        // that icon.
        for (int credit : c.credits) expectedTexts.push_back(std::to_string(balance += credit));
        EXPECT_EQ(Land(*gold, c.icons), expectedTexts) << "the text shows each new balance";
        // This includes the shares of zero in the last case: an icon that credits 0 still raises
        // its change as long as something is pending.
        EXPECT_EQ(recorder->Deltas(gold->GetCurrency()), c.credits) << "one WalletChanged per icon";
        EXPECT_EQ(Balance(*gold), before + c.amount);
        EXPECT_TRUE(gold->Completed());
    }
}

TEST_F(CurrencyCounters, OverlappingPaymentsSharePendingTotalsAndCompleteTogether) {
    int completions = 0;
    gold->SetOnCompleteCallback([&] { ++completions; });
    gold->OnStart(CurrencyAmount(gold->GetCurrency(), 3), 3);
    gold->OnReceive();
    // One of the first three icons has landed, leaving 2 coins in 2 icons; the new payment makes
    // that 7 coins in 7 icons, so each share stays 1.
    gold->OnStart(CurrencyAmount(gold->GetCurrency(), 5), 5);
    EXPECT_FALSE(gold->Completed()) << "a new announcement while icons are in flight";
    // Six of the seven remaining icons land, which leaves one coin and one icon pending.
    for (int i = 0; i < 6; ++i) gold->OnReceive();
    EXPECT_FALSE(gold->Completed());
    gold->OnReceive();
    EXPECT_TRUE(gold->Completed()) << "after the eighth icon";
    // The two payments finish as one, so the callback runs once and not once for each payment.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(recorder->Deltas(gold->GetCurrency()), std::vector<int>(8, 1));
}

TEST_F(CurrencyCounters, AnIconWithNothingPendingWarnsAndCreditsNothing) {
    engine::LogCapture log;
    // No payment has been announced, so this icon finds neither icons nor an amount pending.
    gold->OnReceive();
    // Here an icon is announced but its amount is zero, which gives the second warning, with a
    // count of 1. Unlike a share rounded down to zero, this raises no wallet change.
    gold->OnStart(CurrencyAmount(gold->GetCurrency(), 0), 1);
    gold->OnReceive();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "inc count: 0 inc value: 0"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "inc count: 1 inc value: 0"), 1);
    EXPECT_TRUE(recorder->changes.empty());
    EXPECT_EQ(Balance(*gold), 0);
}

TEST_F(CurrencyCounters, TheTextFollowsItsOwnCurrencyAndShowsTheBalanceWhenEnabled) {
    // Adds to the wallet directly, without a payment, so the text has to follow the wallet's
    // change and not just landing icons.
    wallet->Add(science->GetCurrency(), 4);
    EXPECT_EQ(Text(*science), "4");
    EXPECT_EQ(Text(*gold), "0") << "another currency's change leaves the gold text";

    gold->gameObject().SetActive(false);
    wallet->Add(gold->GetCurrency(), 9);
    // The wallet already holds 9 here; the old text shows that the counter missed the change, so
    // enabling it has to read the balance anew.
    EXPECT_EQ(Text(*gold), "0") << "not listening while disabled";
    gold->gameObject().SetActive(true);
    EXPECT_EQ(Text(*gold), "9") << "enabling shows the current balance";
}

TEST_F(CurrencyCounters, EachCounterShowsItsCurrencysIconAndIsWhereTheIconsFly) {
    for (const CurrencyCounterNew* counter : {gold, science}) {
        const auto* icon = counter->transform().Find("Icon")->gameObject().GetComponent<engine::Image>();
        EXPECT_TRUE(icon->sprite()) << counter->gameObject().name();
        EXPECT_EQ(icon->sprite(), counter->GetCurrency()->Icon());
        // The icons' target is the position of the child image, which may differ from that of the
        // counter object itself.
        EXPECT_EQ(counter->GetTargetPosition(), icon->transform().position());
    }
}
