#include <algorithm>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "tests/Engine/Navigation/WalledFloorTest.h"

using namespace engine;
using navigation_test::kWallLayer;
using navigation_test::NavigationTest;

namespace {

class ArrivalTest : public NavigationTest {
protected:
    // Walls around the square of side 1.2 centred on (2, 0, -2): its floor is an island.
    void WallInTheSouthEast() {
        for (const glm::vec3 offset : {glm::vec3(0.6f, 0, 0), glm::vec3(-0.6f, 0, 0)})
            Block(glm::vec3(2, 0.25f, -2) + offset, {0.05f, 0.5f, 1.25f}, kWallLayer);
        for (const glm::vec3 offset : {glm::vec3(0, 0, 0.6f), glm::vec3(0, 0, -0.6f)})
            Block(glm::vec3(2, 0.25f, -2) + offset, {1.25f, 0.5f, 0.05f}, kWallLayer);
    }

    static bool Arrived(const NavigationAgent& agent) {
        return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance();
    }
};

// From the west half to the east half, around the wall: the way is about 6.4 long, the straight
// line 4. The island's floor can be seen but not reached: the path ends outside its walls.
TEST_F(ArrivalTest, TheRemainingDistanceFollowsThePathAndThePathKeepsItsStatus) {
    WallInTheSouthEast();
    ASSERT_TRUE(surface->BuildNavMesh());
    const struct {
        glm::vec3 destination;
        NavMeshPathStatus status;
    } cases[] = {{{2, 0, -1}, NavMeshPathStatus::PathComplete}, {{2, 0, -2}, NavMeshPathStatus::PathPartial}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.destination.x << "," << c.destination.z);
        NavigationAgent* agent = Agent({-2, 0, -1});
        ASSERT_TRUE(agent->SetDestination(c.destination));
        ASSERT_TRUE(RunUntil([&] { return agent->hasPath(); }, 1.f));
        const float planned = agent->remainingDistance();
        EXPECT_GT(planned, 6.f);  // not the straight line of 4
        EXPECT_LT(planned, 9.f);

        // Each frame the remaining distance shrinks by about what the agent moved (the crowd may
        // straighten its path a little): it follows the path, and never jumps to a straight line.
        float remaining = planned;
        glm::vec3 last = agent->transform().position();
        ASSERT_TRUE(RunUntil(
            [&] {
                const float now = agent->remainingDistance();
                const float moved = glm::length(agent->transform().position() - last);
                EXPECT_LE(now, remaining + 1e-3f);
                EXPECT_GE(now, remaining - moved - 0.05f);
                EXPECT_EQ(agent->pathStatus(), c.status);
                remaining = now;
                last = agent->transform().position();
                return Arrived(*agent);
            },
            5.f));

        // At rest at the end of its path, well past Detour's one-second replanning of partial paths.
        const glm::vec3 end = agent->transform().position();
        RunFor(2.f);
        EXPECT_EQ(agent->pathStatus(), c.status);
        EXPECT_TRUE(agent->hasPath());
        EXPECT_FALSE(agent->pathPending());
        EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance());
        EXPECT_LT(glm::length(agent->transform().position() - end), 0.02f);
        EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
        if (c.status == NavMeshPathStatus::PathPartial) {
            // Outside the island's walls, not at the destination.
            EXPECT_GT(glm::length(Flat(end - c.destination)), 0.55f);
        } else {
            EXPECT_LE(glm::length(Flat(end - c.destination)), agent->stoppingDistance() + 0.02f);
        }
        DestroyImmediate(&agent->gameObject());
    }
}

// However fast an agent charges, it brakes at its acceleration and comes to rest within its stopping
// distance of its destination, without running past it.
TEST_F(ArrivalTest, AgentsBrakeToAHaltWithinTheirStoppingDistance) {
    ASSERT_TRUE(surface->BuildNavMesh());
    const struct {
        float speed, acceleration, stoppingDistance;
    } cases[] = {{3.f, 8.f, 0.f}, {6.f, 10.f, 0.15f}, {3.f, 20.f, 0.5f}, {1.f, 100.f, 0.f}};
    const glm::vec3 destination{2, 0, -2};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", acceleration " << c.acceleration
                                        << ", stopping distance " << c.stoppingDistance);
        NavigationAgent* agent = Agent({-2, 0, -2}, c.stoppingDistance);
        agent->SetSpeed(c.speed);
        agent->SetAcceleration(c.acceleration);
        ASSERT_TRUE(agent->SetDestination(destination));
        // About 8 along the path, plus the time to speed up and to brake.
        const float inTime = 9.f / c.speed + 2.f * c.speed / c.acceleration + 1.f;
        ASSERT_TRUE(RunUntil([&] { return Arrived(*agent); }, inTime)) << agent->remainingDistance();
        float farthest = 0.f;
        RunUntil(
            [&] {
                farthest = std::max(farthest, glm::length(Flat(agent->transform().position() - destination)));
                return false;
            },
            1.f);
        EXPECT_LE(farthest, c.stoppingDistance + 0.03f);
        EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
        DestroyImmediate(&agent->gameObject());
    }
}

// A stopped agent brakes to a halt and keeps its path; let go, it walks on to its destination.
TEST_F(ArrivalTest, AStoppedAgentBrakesKeepsItsPathAndResumes) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavigationAgent* agent = Agent({-2, 0, -2});
    agent->SetAcceleration(10.f);
    ASSERT_TRUE(agent->SetDestination({-2, 0, 2}));
    ASSERT_TRUE(RunUntil([&] { return glm::length(agent->velocity()) > 2.9f; }, 2.f));
    const glm::vec3 braking = agent->transform().position();
    const float left = agent->remainingDistance();
    agent->SetIsStopped(true);
    RunFor(1.f);
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
    // 3^2 / (2 * 10) to come to rest, and a frame before the brakes bite.
    EXPECT_NEAR(glm::length(agent->transform().position() - braking), 0.45f, 0.06f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), left - glm::length(agent->transform().position() - braking), 0.02f);

    agent->SetIsStopped(false);
    ASSERT_TRUE(RunUntil([&] { return Arrived(*agent); }, 3.f));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
}

// Warping drops the path; the agent stands still where it landed and can be sent on from there.
TEST_F(ArrivalTest, AWarpedAgentDropsItsPathAndTakesANewOne) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavigationAgent* agent = Agent({-2, 0, -2});
    ASSERT_TRUE(agent->SetDestination({-2, 0, 2}));
    RunFor(0.3f);
    ASSERT_TRUE(agent->Warp({2, 0, 2}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    RunFor(0.5f);
    EXPECT_LT(glm::length(Flat(agent->transform().position() - glm::vec3(2, 0, 2))), 0.01f);
    ASSERT_TRUE(agent->SetDestination({2, 0, 0}));
    EXPECT_TRUE(RunUntil([&] { return Arrived(*agent); }, 3.f));
}

}  // namespace
