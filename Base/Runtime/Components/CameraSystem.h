// Shows one of the virtual cameras that are direct children of its object, cutting or blending to
// another by its object's name; carries out the camera-transition records the game hands it.
#pragma once
#include <string>
#include <vector>

#include "Base/Runtime/CameraEvents.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/VirtualCamera.h"

namespace Quarn::Base {

class CameraSystem : public engine::Component {
public:
    // Makes `camera` the only active registered camera; the brain blends to it. Nothing for none.
    void BlendTo(engine::VirtualCamera* camera);
    void BlendTo(const std::string& cameraName);
    // As BlendTo, then the view jumps to the camera in this frame, without a blend.
    void CutTo(engine::VirtualCamera* camera);
    void CutTo(const std::string& cameraName);
    // The first registered camera whose object bears the name; warns and gives nullptr when none.
    engine::VirtualCamera* GetCamera(const std::string& cameraName) const;
    void StartTransition(const Events::CameraTransitionEvent& eventData);
    void RegisterCamera(engine::VirtualCamera* camera);
    void UnRegisterCamera(engine::VirtualCamera* camera);
    // The live camera's name in the first active brain, or the empty text.
    std::string GetCurrentCameraName() const;

    static void Fields(engine::FieldList<CameraSystem>&);

protected:
    // Registers the direct children's cameras and cuts to the first.
    void Created() override;

private:
    std::vector<engine::Ref<engine::VirtualCamera>> cameras;
};

}  // namespace Quarn::Base
