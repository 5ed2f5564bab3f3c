// A screen for recordings: showing it nearly stops game time (scale 0.01); hiding it leaves the
// scale as it is.
#pragma once
#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Assets/FieldList.h"

namespace Quarn::Kolvane::UI {

class DownloadNowOverlay final : public Quarn::Base::Runtime::UI::BasePanel {
public:
    static constexpr float ShownTimeScale = 0.01f;

    static void Fields(engine::FieldList<DownloadNowOverlay>& f);

protected:
    void OnShow() override;
    void OnHide() override {}
};

}  // namespace Quarn::Kolvane::UI
