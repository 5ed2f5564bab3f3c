// The ads facade with no provider: shows nothing, always has a rewarded video ready and finishes
// every ad at once, calling its done or success callback before returning (an empty one is skipped).
#pragma once
#include "Base/Runtime/Ads/QuarnAds.h"

namespace Quarn::Base {

class QuarnAdsDummy final : public QuarnAds {
public:
    void ShowBanner(const std::string& /*placement*/ = {}) override {}
    void HideBanner() override {}
    void ShowInterstitial(int /*level*/, const std::string& /*placement*/, Callback done) override {
        if (done) done();
    }
    bool IsRewardedVideoReady() override { return true; }
    void SuggestRewardedVideo(const std::string& /*placement*/) override {}
    void ShowRewardVideo(const std::string& /*placement*/, Callback success, Callback /*fail*/) override {
        if (success) success();
    }
};

}  // namespace Quarn::Base
