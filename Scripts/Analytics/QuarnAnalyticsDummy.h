// The analytics facade with no provider: every call returns at once and does nothing.
#pragma once
#include "Scripts/Analytics/QuarnAnalytics.h"

namespace Quarn::Base {

class QuarnAnalyticsDummy final : public QuarnAnalytics {
public:
    void OnLevelStarted(int /*level*/) override {}
    void OnLevelCompleted(int /*level*/) override {}
    void OnLevelCompleted(int /*level*/, int /*score*/) override {}
    void OnLevelFailed(int /*level*/) override {}
    void OnLevelFailed(int /*level*/, int /*score*/) override {}
    void TrackDesignEvent(const std::string& /*eventName*/, float /*eventValue*/ = 0.f) override {}
};

}  // namespace Quarn::Base
