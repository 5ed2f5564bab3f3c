/*
 * Hands the grid one list of pointers at start and empties the grid again when destroyed.
 */
#include "Test/Sample/UI/InventoryMock.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Base::Test::Samples::UI {

void InventoryMock::Fields(engine::FieldList<InventoryMock>& f) {
    f("resources", &InventoryMock::resources);
    f("currencyAmounts", &InventoryMock::currencyAmounts);
    f("resourceCollection", &InventoryMock::resourceCollection);
}

void InventoryMock::Started() {
    std::vector<const Quarn::Base::Runtime::UI::IResource*> all;
    for (const ResourceSample* sample : resources)
        if (sample) all.push_back(sample);
    // These point into the vector itself, so currencyAmounts must not grow or shrink while the
    // grid uses them.
    for (const auto& amount : currencyAmounts) all.push_back(&amount);
    if (resourceCollection) resourceCollection->CreateResourceContainers(std::move(all));
}

void InventoryMock::Destroyed() {
    Quarn::Base::Runtime::UI::ResourceCollection* collection = resourceCollection.Get();
    if (!collection) return;
    // Stopped before the clearing, so that a filling still under way cannot add cells afterwards.
    engine::StopAllRoutines(collection);
    collection->Clear();
}

}  // namespace Quarn::Base::Test::Samples::UI
