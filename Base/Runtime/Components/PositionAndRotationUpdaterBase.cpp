#include "Base/Runtime/Components/PositionAndRotationUpdaterBase.h"

#include <fmt/format.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace Quarn::Base {

void PositionAndRotationUpdaterBase::Fields(engine::FieldList<PositionAndRotationUpdaterBase>& f) {
    f("update", &PositionAndRotationUpdaterBase::update);
    f("positionAndRotation", &PositionAndRotationUpdaterBase::positionAndRotation);
}

void PositionAndRotationUpdaterBase::OnChange(PositionAndRotation posAndRot) {
    transform().SetPositionAndRotation(posAndRot.position, posAndRot.rotation);
}

// The mode is read at each moment: switching to or from EventUpdate later neither attaches nor detaches.
void PositionAndRotationUpdaterBase::Created() {
    if (positionAndRotation && update == UpdateType::EventUpdate)
        positionAndRotation->AddListener({this, &PositionAndRotationUpdaterBase::OnChange});
    if (!positionAndRotation && update != UpdateType::EventUpdate)
        engine::Log::Error(fmt::format("PositionAndRotationUpdaterBase on \"{}\" has no positionAndRotation value to follow",
                                       gameObject().name()));
}

void PositionAndRotationUpdaterBase::ApplyIn(UpdateType mode) {
    if (update == mode && positionAndRotation) OnChange(positionAndRotation->Value());
}

void PositionAndRotationUpdaterBase::LateTick() { ApplyIn(UpdateType::LateFrame); }
void PositionAndRotationUpdaterBase::PhysicsTick() { ApplyIn(UpdateType::PhysicsStep); }

// Whatever the mode is now: the asset outlives this component and must not call it again.
void PositionAndRotationUpdaterBase::Destroyed() {
    if (positionAndRotation) positionAndRotation->RemoveListener({this, &PositionAndRotationUpdaterBase::OnChange});
}

}  // namespace Quarn::Base
