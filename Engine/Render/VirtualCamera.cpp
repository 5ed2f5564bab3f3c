/*
 * Chooses the virtual camera to show and works out its view. Enabling stamps a camera and lists
 * it, and Highest picks from that list. UpdateState builds a fresh CameraState from the pose and
 * targets, moves the object to match and keeps the state as the start of the next smoothing.
 */
#include "Engine/Render/VirtualCamera.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/EnabledList.h"

namespace engine {
namespace {
long long nextEnableStamp = 0;
}  // namespace

void VirtualCamera::Fields(FieldList<VirtualCamera>& f) {
    f("priority", &VirtualCamera::priority_);
    f("fieldOfView", &VirtualCamera::fieldOfView_);
    f("orthographicSize", &VirtualCamera::orthographicSize_);
    f("follow", &VirtualCamera::follow_);
    f("followOffset", &VirtualCamera::followOffset_);
    f("followDamping", &VirtualCamera::followDamping_);
    f("lookAt", &VirtualCamera::lookAt_);
}

VirtualCamera* VirtualCamera::Highest() {
    VirtualCamera* best = nullptr;
    EnabledList<VirtualCamera>::ForEach([&](VirtualCamera& c) {
        // Enabled cameras have different stamps, so equal priorities still leave one winner
        // whatever the list order.
        if (!best || c.priority_ > best->priority_ || (c.priority_ == best->priority_ && c.enableStamp_ > best->enableStamp_))
            best = &c;
    });
    return best;
}

CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    return {a.position + (b.position - a.position) * t, glm::slerp(a.rotation, b.rotation, t),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t,
            a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t};
}

void VirtualCamera::SetFollow(SceneObject* target, glm::vec3 offset) {
    follow_ = target;
    followOffset_ = offset;
}

void VirtualCamera::Enabled() {
    enableStamp_ = ++nextEnableStamp;
    EnabledList<VirtualCamera>::Add(*this);
}

void VirtualCamera::Disabled() { EnabledList<VirtualCamera>::Remove(*this); }

CameraState VirtualCamera::UpdateState(float dt) {
    CameraState next;
    next.position = transform().position();
    next.rotation = transform().rotation();
    next.fieldOfView = fieldOfView_;
    next.orthographicSize = orthographicSize_;
    if (SceneObject* target = follow_.Get()) {
        const glm::vec3 wanted = target->transform().position() + followOffset_;
        // The first update, or one after InvalidatePreviousState, jumps straight to the wanted
        // position. Testing the damping also avoids dividing by zero.
        const bool smooth = previousStateValid_ && followDamping_ > 0.f;
        // The share of the gap closed depends on elapsed time, not on the frame count: with
        // damping 0.5, a step of 0.5 s closes 1 - 1/e, about 63 percent.
        next.position = smooth ? state_.position + (wanted - state_.position) * (1.f - std::exp(-dt / followDamping_))
                               : wanted;
        transform().SetPosition(next.position);
    }
    if (SceneObject* target = lookAt_.Get()) {
        // Aims from the new position, so following has to come first.
        const glm::vec3 towards = target->transform().position() - next.position;
        // Within a millionth of a unit there is no usable direction, and the rotation stays as it
        // was.
        if (glm::dot(towards, towards) > 1e-12f) {
            next.rotation = LookRotation(towards);
            transform().SetRotation(next.rotation);
        }
    }
    state_ = next;
    previousStateValid_ = true;
    return state_;
}

}  // namespace engine
