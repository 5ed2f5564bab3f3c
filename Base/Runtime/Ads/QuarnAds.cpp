/*
 * Both interval setters end in one that overwrites all four numbers, so the last call wins.
 */
#include "Base/Runtime/Ads/QuarnAds.h"

namespace Quarn::Base {

// With (3, 1) the level fields become 3 and 1, and both second fields 0.
void QuarnAds::UseLevelBasedISInterval(int levels, int cooldownFromRV) {
    SetISIntervalAndRvCooldown(levels, cooldownFromRV, 0, 0);
}

void QuarnAds::UseTimeBasedISInterval(int seconds, int cooldownFromRV) {
    SetISIntervalAndRvCooldown(0, 0, seconds, cooldownFromRV);
}

void QuarnAds::SetISIntervalAndRvCooldown(int levels, int levelCooldown, int second, int secondsCooldown) {
    iSIntervalLevels = levels;
    rVCooldownLevels = levelCooldown;
    iSIntervalSeconds = second;
    rVCooldownSeconds = secondsCooldown;
}

}  // namespace Quarn::Base
