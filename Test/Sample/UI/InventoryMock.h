// The sample inventory: fills its resource grid with its sample resources, then its currency amounts.
#pragma once
#include <vector>

#include "Base/Runtime/CurrencyAmount.h"
#include "Base/Runtime/UI/ResourceCollection.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Test/Sample/UI/ResourceSample.h"

namespace Quarn::Base::Test::Samples::UI {

class InventoryMock : public engine::Component {
public:
    static void Fields(engine::FieldList<InventoryMock>& f);

protected:
    void Started() override;
    // The grid's cells may point into this inventory's amounts: the filling stops and the cells go.
    void Destroyed() override;

private:
    std::vector<const ResourceSample*> resources;
    std::vector<Quarn::Base::Runtime::CurrencyAmount> currencyAmounts;
    engine::Ref<Quarn::Base::Runtime::UI::ResourceCollection> resourceCollection;
};

}  // namespace Quarn::Base::Test::Samples::UI
