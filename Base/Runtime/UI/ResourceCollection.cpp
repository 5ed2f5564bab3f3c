/*
 * Fills a grid gradually from a coroutine and empties it again. Each step waits, then instantiates
 * one cell under the grid and hands it its resource.
 */
#include "Base/Runtime/UI/ResourceCollection.h"

#include <utility>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::Runtime::UI {

void ResourceCollection::Fields(engine::FieldList<ResourceCollection>& f) {
    f("resourceContainerPrefab", &ResourceCollection::resourceContainerPrefab);
    f("rewardGrid", &ResourceCollection::rewardGrid);
}

void ResourceCollection::CreateResourceContainers(std::vector<const IResource*> resources) {
    engine::StartRoutine(this, CreateResourceContainersCo(std::move(resources)));
}

// Takes the list by value: the coroutine's frame keeps it after the caller has returned.
engine::Routine ResourceCollection::CreateResourceContainersCo(std::vector<const IResource*> resources) {
    for (const IResource* resource : resources) {
        // The wait precedes each entry, null ones included, so the third cell comes after about
        // 0.15 s.
        co_yield engine::WaitSeconds{0.05f};
        if (!rewardGrid || !resource) continue;
        engine::Instantiate(resourceContainerPrefab, &rewardGrid->gameObject())->Init(*resource);
    }
}

void ResourceCollection::Clear() {
    if (!rewardGrid) return;
    for (const auto& child : rewardGrid->gameObject().children()) engine::Destroy(child.get());
}

}  // namespace Quarn::Base::Runtime::UI
