// Keeps its object's world position and rotation equal to a shared position-and-rotation value:
// in every late update, in every physics step, or whenever the value changes.
#pragma once
#include "Base/Runtime/Values/Values.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

namespace Quarn::Base {

class PositionAndRotationUpdaterBase : public engine::Component {
public:
    enum class UpdateType { LateFrame = 0, PhysicsStep = 1, EventUpdate = 2 };

    static void Fields(engine::FieldList<PositionAndRotationUpdaterBase>& f);

protected:
    // Applies the value; also the handler of EventUpdate, so an override changes every mode.
    virtual void OnChange(PositionAndRotation posAndRot);

    void Created() override;
    void LateTick() override;
    void PhysicsTick() override;
    void Destroyed() override;

private:
    void ApplyIn(UpdateType mode);

    UpdateType update = UpdateType::LateFrame;
    PositionAndRotationValue* positionAndRotation = nullptr;
};

}  // namespace Quarn::Base
