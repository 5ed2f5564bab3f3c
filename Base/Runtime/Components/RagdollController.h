// Switches a character's physics bodies between animated (kinematic, no collisions) and ragdoll
// (simulated, colliding), and pushes them all at once.
#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

struct RagdollPart {
    RagdollPart(engine::Rigidbody* body, engine::Collider* collider) : body(body), collider(collider) {}
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Collider> collider;
};

class RagdollController final : public engine::Component {
public:
    bool IsRagdoll() const { return isRagdoll; }
    void SetAsAnimated();
    void SetAsRagdoll();
    // Every body gets the force once, however many of its colliders are parts.
    void AddForce(glm::vec3 force, engine::ForceMode forceMode);
    const std::vector<RagdollPart>& Parts() const { return parts; }

protected:
    // The parts are fixed here: bodies added later are not included.
    void Created() override;

private:
    // Each live body of the parts once, in part order.
    std::vector<engine::Rigidbody*> Bodies() const;

    bool isRagdoll = false;
    std::vector<RagdollPart> parts;
};
