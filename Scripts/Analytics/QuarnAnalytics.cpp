/*
 * Turns level numbers and flow triggers into text identifiers for analytics providers derived from
 * the facade.
 */
#include "Scripts/Analytics/QuarnAnalytics.h"

namespace Quarn::Base {

// Plain decimal without padding: 7 gives "Level_7" and -1 gives "Level_-1".
std::string QuarnAnalytics::LevelToString(int level) { return "Level_" + std::to_string(level); }

std::string QuarnAnalytics::ToId(Flowtrigger trigger) {
    switch (trigger) {
        case Flowtrigger::Gameplay: return "Gameplay";
        case Flowtrigger::InAppPurchase: return "InAppPurchase";
        case Flowtrigger::CurrencyPurchase: return "CurrencyPurchase";
        case Flowtrigger::RewardedVideo: return "RewardedVideo";
        case Flowtrigger::Interstitial: return "Interstitial";
        default: return "Other";
    }
}

}  // namespace Quarn::Base
