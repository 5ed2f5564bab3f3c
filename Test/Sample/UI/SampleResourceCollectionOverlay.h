// The overlay of the framework's sample resource screen; its show and hide hooks do nothing.
#pragma once
#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Assets/FieldList.h"

namespace Quarn::Base::Test::Samples::UI {

class SampleResourceCollectionOverlay : public Quarn::Base::Runtime::UI::BasePanel {
public:
    static void Fields(engine::FieldList<SampleResourceCollectionOverlay>&);

protected:
    void OnShow() override {}
    void OnHide() override {}
};

}  // namespace Quarn::Base::Test::Samples::UI
