// The facade behind which the game reaches an analytics service, so that game code never depends on
// a provider.
#pragma once
#include <string>

namespace Quarn::Base {

class QuarnAnalytics {
public:
    // The kinds of flow that an analytics event can belong to.
    enum class Flowtrigger { Gameplay = 0, InAppPurchase = 1, CurrencyPurchase = 2, RewardedVideo = 3, Interstitial = 4, Other = 100 };

    virtual ~QuarnAnalytics() = default;

    virtual void OnLevelStarted(int level) = 0;
    virtual void OnLevelCompleted(int level) = 0;
    virtual void OnLevelCompleted(int level, int score) = 0;
    virtual void OnLevelFailed(int level) = 0;
    virtual void OnLevelFailed(int level, int score) = 0;
    virtual void TrackDesignEvent(const std::string& eventName, float eventValue = 0.f) = 0;

    // "Level_" followed by the number.
    static std::string LevelToString(int level);

protected:
    QuarnAnalytics() = default;

    // The trigger's name; "Other" for Other and for any value that is not a named trigger.
    static std::string ToId(Flowtrigger trigger);
};

}  // namespace Quarn::Base
