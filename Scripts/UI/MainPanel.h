// An empty panel of the catalogue; nothing shows it.
#pragma once
#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Assets/FieldList.h"

class MainPanel final : public Quarn::Base::Runtime::UI::BasePanel {
public:
    static void Fields(engine::FieldList<MainPanel>& f);

protected:
    void OnShow() override {}
    void OnHide() override {}
};
