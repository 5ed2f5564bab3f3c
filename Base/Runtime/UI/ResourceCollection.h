// A grid that fills itself with one cell per resource, a cell every 0.05 s of game time.
#pragma once
#include <vector>

#include "Base/Runtime/IResource.h"
#include "Base/Runtime/UI/ResourceContainer.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/UI/GridLayout.h"

namespace Quarn::Base::Runtime::UI {

class ResourceCollection : public engine::Component {
public:
    // Starts adding the cells after those already there and returns at once; the resources must
    // outlive their cells. Deactivating the collection's object stops the filling.
    void CreateResourceContainers(std::vector<const IResource*> resources);
    // Destroys every cell.
    void Clear();

    static void Fields(engine::FieldList<ResourceCollection>& f);

protected:
    void Disabled() override { Clear(); }

private:
    engine::Routine CreateResourceContainersCo(std::vector<const IResource*> resources);

    engine::Prefab<ResourceContainer> resourceContainerPrefab;
    engine::Ref<engine::GridLayout> rewardGrid;
};

}  // namespace Quarn::Base::Runtime::UI
