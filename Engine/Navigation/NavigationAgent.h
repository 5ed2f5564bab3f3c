// A character that walks on a navigation surface: it is steered by the surface's crowd toward its
// destination and moves its object. Moving the object directly (a push) moves the agent with it,
// along the surface. Its radius and height follow the object's scale.
#pragma once
#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

namespace engine {

class Crowd;
class NavigationSurface;

enum class ObstacleAvoidanceType { NoObstacleAvoidance = 0, LowQuality = 1, MediumQuality = 2, GoodQuality = 3, HighQuality = 4 };
enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

class NavigationAgent final : public Component {
public:
    ~NavigationAgent() override;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
    // The agent stops once its remaining distance is at most this.
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType type) { avoidance_ = type; }

    // Starts a walk to the point of the surface nearest to `target`. False when the agent is on no
    // surface yet (it walks once it is) or no surface lies near the target.
    bool SetDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }
    // A stopped agent keeps its path and slows to a halt.
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped) { stopped_ = stopped; }
    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    // Along the path to the destination; +infinity while the path is being planned or unknown.
    float remainingDistance() const;
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    bool isOnNavMesh() const { return crowd_ != nullptr; }
    // Places the agent at the surface point nearest `position`, dropping its path.
    bool Warp(glm::vec3 position);
    void ResetPath();

    static void Fields(FieldList<NavigationAgent>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class Crowd;
    void RequestDestination();
    float PathDistance() const;

    float speed_ = 3.5f;
    float acceleration_ = 8.f;
    float stoppingDistance_ = 0.f;
    float radius_ = 0.5f;
    float height_ = 2.f;
    ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQuality;

    glm::vec3 destination_{0.f};
    bool hasDestination_ = false;
    bool arrived_ = false;        // stopped within the stopping distance; the crowd has no target
    bool targetOffMesh_ = false;  // no surface near the destination
    bool stopped_ = false;
    glm::vec3 arrivalPoint_{0.f};

    // Kept by the crowd.
    Crowd* crowd_ = nullptr;
    int index_ = -1;
    glm::vec3 writtenPosition_{0.f};
};

}  // namespace engine
