/*
 * Collects the collider and body pairs below its object once, then switches or pushes the bodies
 * as a group. Each operation goes through Bodies, which filters out dead references and repeats.
 */
#include "Base/Runtime/Components/RagdollController.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"

void RagdollController::Created() {
    // Only a body on the collider's own object counts; a body with two colliders yields two parts.
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>())
        if (auto* body = collider->GetComponent<engine::Rigidbody>()) parts.emplace_back(body, collider);
}

std::vector<engine::Rigidbody*> RagdollController::Bodies() const {
    std::vector<engine::Rigidbody*> bodies;
    // Without the search, a body with two colliders would receive AddForce twice.
    for (const RagdollPart& part : parts)
        if (engine::Rigidbody* body = part.body.Get(); body && std::find(bodies.begin(), bodies.end(), body) == bodies.end())
            bodies.push_back(body);
    return bodies;
}

void RagdollController::SetAsAnimated() {
    for (engine::Rigidbody* body : Bodies()) {
        body->SetIsKinematic(true);
        body->SetDetectCollisions(false);
    }
    isRagdoll = false;
}

void RagdollController::SetAsRagdoll() {
    for (engine::Rigidbody* body : Bodies()) {
        body->SetIsKinematic(false);
        body->SetDetectCollisions(true);
    }
    isRagdoll = true;
}

void RagdollController::AddForce(glm::vec3 force, engine::ForceMode forceMode) {
    for (engine::Rigidbody* body : Bodies()) body->AddForce(force, forceMode);
}
