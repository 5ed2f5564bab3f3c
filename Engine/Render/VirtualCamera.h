// A virtual camera: one way of viewing the scene that a camera brain can show. Its object's name
// is the camera's name. It views from its own pose, or follows a target object at an offset
// (smoothed over followDamping seconds) and turns to look at another.
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

namespace engine {

// What a camera shows: pose and lens.
struct CameraState {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f;
    float orthographicSize = 5.f;
};

CameraState Lerp(const CameraState& a, const CameraState& b, float t);

class VirtualCamera final : public Component {
public:
    // The enabled virtual camera a brain shows: highest priority, then the latest enabled; or nullptr.
    static VirtualCamera* Highest();

    // Among enabled virtual cameras the brain shows the highest priority, then the latest enabled.
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float orthographicSize() const { return orthographicSize_; }
    SceneObject* follow() const { return follow_.Get(); }
    void SetFollow(SceneObject* target, glm::vec3 offset);
    SceneObject* lookAt() const { return lookAt_.Get(); }
    void SetLookAt(SceneObject* target) { lookAt_ = target; }

    // The next update takes up the view at once instead of smoothing from the last one.
    void InvalidatePreviousState() { previousStateValid_ = false; }
    bool previousStateValid() const { return previousStateValid_; }

    // Advances the camera by dt seconds and returns what it shows now (the brain calls it).
    CameraState UpdateState(float dt);
    // What it showed at its last update.
    const CameraState& state() const { return state_; }
    // Increases every time a virtual camera is enabled: the later, the higher.
    long long enableStamp() const { return enableStamp_; }

    static void Fields(FieldList<VirtualCamera>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    int priority_ = 10;
    float fieldOfView_ = 60.f;
    float orthographicSize_ = 5.f;
    Ref<SceneObject> follow_;
    glm::vec3 followOffset_{0.f};
    float followDamping_ = 0.f;
    Ref<SceneObject> lookAt_;
    bool previousStateValid_ = false;
    CameraState state_;
    long long enableStamp_ = 0;
};

}  // namespace engine
