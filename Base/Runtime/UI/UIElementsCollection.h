// The designer's catalogue of every panel and overlay template the panel manager may create.
#pragma once
#include <vector>

#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/Prefab.h"

namespace Quarn::Base::Runtime::UI {

class UIElementsCollection final : public engine::Asset {
public:
    const std::vector<engine::Prefab<BasePanel>>& Panels() const { return panels; }

    static void Fields(engine::FieldList<UIElementsCollection>& f);

private:
    std::vector<engine::Prefab<BasePanel>> panels;
};

}  // namespace Quarn::Base::Runtime::UI
