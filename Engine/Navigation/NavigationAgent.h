// A character that walks on a navigation surface: it is steered by the surface's crowd toward its
// destination and moves its object. It brakes at its acceleration so that it comes to rest within
// its stopping distance of the end of its path: the slow-down radius is speed^2 / (2 acceleration)
// beyond the stopping distance. Moving the object directly (a push) moves the agent with it, along
// the surface. Its radius and height follow the object's scale.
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
    // The agent comes to rest once its remaining distance is at most this; with a stopping distance
    // under 1 cm it is set on the end of its path once within 1 cm of it.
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
    // Along the path to its end (the destination, or for a partial path the reachable point nearest
    // it); +infinity while the path is being planned or unknown.
    float remainingDistance() const;
    bool pathPending() const;
    // From when the path is planned until a new destination, ResetPath or Warp, arrival included.
    bool hasPath() const;
    // Partial when the path ends short of an unreachable destination, before and after arrival alike.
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
    void ForgetPath();

    float speed_ = 3.5f;
    float acceleration_ = 8.f;
    float stoppingDistance_ = 0.f;
    float radius_ = 0.5f;
    float height_ = 2.f;
    ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQuality;

    glm::vec3 destination_{0.f};
    bool hasDestination_ = false;
    bool arrived_ = false;        // within the stopping distance of the path's end; the crowd brakes it
    bool targetOffMesh_ = false;  // no surface near the destination
    bool partial_ = false;        // the last planned path ends short of the destination
    bool stopped_ = false;
    glm::vec3 pathEnd_{0.f};  // where the path ended, once arrived

    // Kept by the crowd.
    Crowd* crowd_ = nullptr;
    int index_ = -1;
    glm::vec3 writtenPosition_{0.f};
};

}  // namespace engine
