/*
 * Checks the interval settings of the ad facade and the callbacks of its dummy. ProbedAds derives
 * from the facade to read its fields and stubs out the ad methods, which the settings do not need.
 * The dummy is judged by counting the callbacks that have run by the time a call returns.
 */
#include <array>

#include <gtest/gtest.h>

#include "Base/Runtime/Ads/QuarnAdsDummy.h"

using Quarn::Base::QuarnAds;
using Quarn::Base::QuarnAdsDummy;

namespace {

// The dummy with its interval settings readable, in the order of the facade's fields.
class ProbedAds : public QuarnAds {
public:
    std::array<int, 4> Settings() const { return {iSIntervalSeconds, rVCooldownSeconds, iSIntervalLevels, rVCooldownLevels}; }
    void ShowBanner(const std::string& = {}) override {}
    void HideBanner() override {}
    void ShowInterstitial(int, const std::string&, Callback) override {}
    bool IsRewardedVideoReady() override { return false; }
    void SuggestRewardedVideo(const std::string&) override {}
    void ShowRewardVideo(const std::string&, Callback, Callback) override {}
};

TEST(QuarnAds, IntervalSettings) {
    ProbedAds ads;
    EXPECT_EQ(ads.Settings(), (std::array<int, 4>{30, 30, 0, 1}));
    ads.UseLevelBasedISInterval(3, 2);
    // Switching to levels also zeroes the settings in seconds, and switching back below zeroes
    // those in levels, so just one kind is in force.
    EXPECT_EQ(ads.Settings(), (std::array<int, 4>{0, 0, 3, 2}));
    ads.UseTimeBasedISInterval(45, 60);
    EXPECT_EQ(ads.Settings(), (std::array<int, 4>{45, 60, 0, 0}));
    ads.SetISIntervalAndRvCooldown(1, 2, 3, 4);
    // The first pair of arguments sets the levels and the second the seconds: 1 and 2 land in the
    // last two places, 3 and 4 in the first two.
    EXPECT_EQ(ads.Settings(), (std::array<int, 4>{3, 4, 1, 2}));
    EXPECT_FALSE(ads.ShowsNonRewardAds());
    ads.SetShowsNonRewardAds(true);
    EXPECT_TRUE(ads.ShowsNonRewardAds());
}

TEST(QuarnAdsDummy, FinishesEveryAdBeforeReturning) {
    QuarnAdsDummy ads;
    int done = 0, success = 0, fail = 0;
    ads.ShowInterstitial(1, "level", [&] { ++done; });
    EXPECT_EQ(done, 1);
    ads.ShowRewardVideo("reward", [&] { ++success; }, [&] { ++fail; });
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 0);
    EXPECT_TRUE(ads.IsRewardedVideoReady());
}

TEST(QuarnAdsDummy, SkipsAMissingCallback) {
    QuarnAdsDummy ads;
    EXPECT_NO_THROW(ads.ShowInterstitial(1, "level", nullptr));
    // Both callbacks can be missing at once, so each needs its own check.
    EXPECT_NO_THROW(ads.ShowRewardVideo("reward", nullptr, nullptr));
}

}  // namespace
