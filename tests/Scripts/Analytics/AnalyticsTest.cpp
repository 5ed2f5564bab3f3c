/*
 * Pins down the strings that analytics derives from level numbers and flow triggers, and checks
 * that the dummy provider can stand behind the common interface without effect.
 */
#include <gtest/gtest.h>

#include "Scripts/Analytics/QuarnAnalyticsDummy.h"

using Quarn::Base::QuarnAnalytics;

namespace {

// Exposes the trigger names that a provider would send.
struct TriggerNames : QuarnAnalytics {
    using QuarnAnalytics::ToId;
};

TEST(QuarnAnalytics, LevelNames) {
    EXPECT_EQ(QuarnAnalytics::LevelToString(12), "Level_12");
    EXPECT_EQ(QuarnAnalytics::LevelToString(0), "Level_0");
}

// The last case casts 7, a value outside the named triggers, and must also give "Other".
TEST(QuarnAnalytics, TriggerNamesFallBackToOther) {
    using T = QuarnAnalytics::Flowtrigger;
    struct Case {
        T trigger;
        const char* name;
    };
    for (const Case& c : {Case{T::Gameplay, "Gameplay"}, Case{T::InAppPurchase, "InAppPurchase"},
                          Case{T::CurrencyPurchase, "CurrencyPurchase"}, Case{T::RewardedVideo, "RewardedVideo"},
                          Case{T::Interstitial, "Interstitial"}, Case{T::Other, "Other"}, Case{static_cast<T>(7), "Other"}})
        EXPECT_EQ(TriggerNames::ToId(c.trigger), c.name);
}

// Calls go through the base reference, as game code would make them. Nothing is compared: the test
// passes if every call returns normally.
TEST(QuarnAnalyticsDummy, IgnoresEveryCall) {
    Quarn::Base::QuarnAnalyticsDummy analytics;
    QuarnAnalytics& facade = analytics;
    facade.OnLevelStarted(1);
    facade.OnLevelCompleted(1);
    facade.OnLevelCompleted(1, 10);
    facade.OnLevelFailed(2);
    facade.OnLevelFailed(2, 3);
    facade.TrackDesignEvent("tap");
    SUCCEED();
}

}  // namespace
