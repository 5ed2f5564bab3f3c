// Fires named shake impulses at the main camera: each impulse source among the manager's children
// is a shake, named after its object.
#pragma once
#include <map>
#include <string>

#include "Base/Runtime/Singleton.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Impulse.h"

namespace Quarn::Base {

class SimpleCameraShakeManager : public Singleton<SimpleCameraShakeManager> {
public:
    // Fires the shake `key` at the main camera, pushing the view down the screen; nothing for an
    // unknown key or when there is no main camera.
    void Shake(const std::string& key);

    static void Fields(engine::FieldList<SimpleCameraShakeManager>&);

protected:
    // Takes the main camera and collects the shakes; a repeated name is logged and the first kept.
    void OnAwake() override;

private:
    engine::Ref<engine::Camera> camera;
    std::map<std::string, engine::Ref<engine::ImpulseSource>> shakes;
};

}  // namespace Quarn::Base
