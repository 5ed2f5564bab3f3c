// The framework's camera records: a request to make a named virtual camera the live one, and the two
// registration records of the virtual-camera system (declared for it; nothing raises them yet).
#pragma once
#include <string>
#include <utility>

#include "Base/Runtime/IEvent.h"

namespace engine {
class VirtualCamera;
}

namespace Quarn::Events {

struct CameraTransitionEvent : IEvent {
    enum class Transition { Blend = 0, Cut = 1 };

    explicit CameraTransitionEvent(std::string camera, Transition transition = Transition::Blend)
        : camera(std::move(camera)), transition(transition) {}

    std::string camera;
    Transition transition;
};

struct RegisterCameraEvent : IEvent {
    explicit RegisterCameraEvent(engine::VirtualCamera* camera) : camera(camera) {}
    engine::VirtualCamera* camera;
};

struct UnregisterCameraEvent : IEvent {
    explicit UnregisterCameraEvent(engine::VirtualCamera* camera) : camera(camera) {}
    engine::VirtualCamera* camera;
};

}  // namespace Quarn::Events
