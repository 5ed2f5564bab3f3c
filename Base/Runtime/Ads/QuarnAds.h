// The facade behind which a game reaches an advertising service, so that game code never depends on
// a provider. The interval settings are for a provider; no code of the framework reads them.
#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Event.h"

namespace Quarn::Base {

class QuarnAds {
public:
    using Callback = std::function<void()>;

    virtual ~QuarnAds() = default;

    virtual void ShowBanner(const std::string& placement = {}) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(int level, const std::string& placement, Callback done) = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual void SuggestRewardedVideo(const std::string& placement) = 0;
    virtual void ShowRewardVideo(const std::string& placement, Callback success, Callback fail) = 0;
    virtual void SetShowsNonRewardAds(bool showAds) { showsNonRewardAds = showAds; }

    bool ShowsNonRewardAds() const { return showsNonRewardAds; }

    // Interstitials every `levels` levels, `cooldownFromRV` levels after a rewarded video.
    void UseLevelBasedISInterval(int levels, int cooldownFromRV);
    // Interstitials every `seconds` seconds, `cooldownFromRV` seconds after a rewarded video.
    void UseTimeBasedISInterval(int seconds, int cooldownFromRV);
    void SetISIntervalAndRvCooldown(int levels, int levelCooldown, int second, int secondsCooldown);

    // Whether a rewarded video is ready; raised by a provider.
    engine::Event<bool> OnRewardVideoReadyChanged;

protected:
    QuarnAds() = default;

    int iSIntervalSeconds = 30;
    int rVCooldownSeconds = 30;
    int iSIntervalLevels = 0;
    int rVCooldownLevels = 1;

private:
    bool showsNonRewardAds = false;
};

}  // namespace Quarn::Base
