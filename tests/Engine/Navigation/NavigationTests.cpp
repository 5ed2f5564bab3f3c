/*
 * Bakes navigation surfaces from colliders and checks where points can be sampled, how agents
 * walk, how a crowd grows, and what becomes of agents when their surface is rebuilt, disabled or
 * destroyed. A typical test bakes, makes agents, gives them destinations and runs frames until the
 * remaining distance falls to the stopping distance. An agent can also be made before the bake and
 * joins the crowd then. CrowdTest removes the wall to get an open floor, and ArenaTest builds a
 * small walled hexagon of its own.
 */
#include <algorithm>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/Internal/DetourObjects.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationSurface.h"
#include "Engine/Physics/Colliders.h"
#include "tests/Engine/Navigation/WalledFloorTest.h"

using namespace engine;

namespace {

using navigation_test::kWallLayer;
using navigation_test::NavigationTest;

TEST_F(NavigationTest, TheBakedSurfaceCoversTheFloorButNotTheWall) {
    ASSERT_TRUE(surface->BuildNavMesh());
    glm::vec3 point;
    EXPECT_TRUE(surface->SamplePosition({-2, 0, 2}, 0.1f, point));
    EXPECT_NEAR(point.y, 0.f, 0.06f);
    EXPECT_TRUE(surface->SamplePosition({0, 0, 2.5f}, 0.1f, point));  // the gap
    // The reach is tiny so that the floor beside the wall cannot be found instead.
    EXPECT_FALSE(surface->SamplePosition({0, 0, -1}, 0.01f, point));   // the wall cuts the floor
    EXPECT_FALSE(surface->SamplePosition({10, 0, 0}, 1.f, point));

    NavMeshHit hit;
    ASSERT_TRUE(Navigation::SamplePosition({-2, 0.5f, 2}, hit, 1.f));
    EXPECT_NEAR(hit.position.x, -2.f, 0.01f);
    EXPECT_NEAR(hit.distance, 0.5f, 0.06f);
    // The point is 3 above the floor and the reach is 1. `hit` still holds the success from
    // before, so a miss has to clear its flag.
    EXPECT_FALSE(Navigation::SamplePosition({-2, 3, 2}, hit, 1.f));
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavigationTest, SamplingTakesAnyDistanceAndRefusesPointsThatAreNotNumbers) {
    ASSERT_TRUE(surface->BuildNavMesh());
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    glm::vec3 point;
    // A huge search box must not walk the whole tile grid it covers.
    for (float reach : {1e9f, kInf}) {
        ASSERT_TRUE(surface->SamplePosition({-2, 0.5f, 2}, reach, point)) << reach;
        EXPECT_NEAR(point.x, -2.f, 0.01f);
        // Even from 1e8 away the surface lies within a reach of 1e9, so its nearest point is
        // found.
        EXPECT_TRUE(surface->SamplePosition({1e8f, 0, 0}, reach, point)) << reach;
    }
    EXPECT_FALSE(surface->SamplePosition({kNaN, 0, 0}, 1.f, point));
    // An infinite reach is accepted, an infinite point is not: no nearest point can be measured
    // from it.
    EXPECT_FALSE(surface->SamplePosition({kInf, 0, 0}, kInf, point));
    EXPECT_FALSE(surface->SamplePosition({-2, 0, 2}, kNaN, point));

    NavigationAgent* agent = Agent({-2, 0, 2});
    EXPECT_FALSE(agent->SetDestination({kNaN, 0, 0}));
}

TEST_F(NavigationTest, ABakeOfGeometryThatIsNotANumberFailsAndSaysWhy) {
    NavMeshGeometry geometry;
    // Three points make a triangle. The first is finite and the second holds the NaN, so the check
    // must go through the whole list.
    geometry.walkable = {{0, 0, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, std::numeric_limits<float>::quiet_NaN(), 1}, {1, 0, 1}};
    EXPECT_EQ(BakeNavMesh(geometry, {}).error, "the geometry has a point that is not a finite number");
    NavMeshBakeSettings settings;
    settings.agentHeight = std::numeric_limits<float>::infinity();
    // Keeps the finite triangle only, which leaves the settings as the one thing to refuse.
    geometry.walkable.resize(3);
    EXPECT_EQ(BakeNavMesh(geometry, settings).error, "the settings must be finite numbers");
}

TEST_F(NavigationTest, ABakeWithoutFloorFailsAndSaysWhy) {
    SceneObject* empty = SceneObject::Create("Empty");
    // The object has no collider and no children, and the floor of the fixture's level does not
    // count for it, so there is nothing to walk on.
    auto* bare = empty->AddComponent<NavigationSurface>();
    LogCapture log;
    EXPECT_FALSE(bare->BuildNavMesh());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Navigation surface \"Empty\" was not built: no walkable geometry"));
    EXPECT_FALSE(bare->hasMesh());
}

TEST_F(NavigationTest, AnAgentWalksAroundTheWallAndStopsWithinItsStoppingDistance) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavigationAgent* agent = Agent({-2, 0, -1});
    ASSERT_TRUE(agent->isOnNavMesh());
    const glm::vec3 target{2, 0, -1};
    ASSERT_TRUE(agent->SetDestination(target));
    // The destination is accepted at once, but the path is worked out in later frames. Until then
    // the distance reads as very large, so a test for "remaining <= stopping distance" cannot
    // succeed too early.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_GT(agent->remainingDistance(), 100.f);  // unknown, never a false 0

    // Start and target both lie at z = -1 and the gap near z = 2.5, so the largest z reached tells
    // whether the agent went round the wall. The first value is below the whole floor, so the
    // first frame replaces it.
    float northmost = -10.f;
    float lastRemaining = 0.f;
    const bool arrived = RunUntil(
        [&] {
            northmost = std::max(northmost, agent->transform().position().z);
            lastRemaining = agent->remainingDistance();
            if (agent->pathPending()) {
                EXPECT_GT(lastRemaining, 100.f);
            }
            return lastRemaining <= agent->stoppingDistance();
        },
        10.f);
    ASSERT_TRUE(arrived) << "remaining " << lastRemaining;
    EXPECT_GT(northmost, 1.5f);  // it went through the gap
    EXPECT_LE(glm::length(Flat(agent->transform().position() - target)), 0.2f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // The agent may still be moving when it crosses the threshold; half a second more shows that
    // it comes to rest.
    RunFor(0.5f);
    EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    EXPECT_LE(agent->remainingDistance(), 0.25f);
}

TEST_F(NavigationTest, ARebuildKeepsAgentsMoving) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavigationAgent* agent = Agent({-2, 0, -1});
    agent->SetDestination({2, 0, -1});
    // The agent has to be well under way before the rebuild, or keeping its velocity would prove
    // nothing.
    RunFor(0.5f);
    const glm::vec3 before = agent->transform().position();
    ASSERT_GT(glm::length(agent->velocity()), 1.f);

    wall->SetActive(false);  // the way is open now
    ASSERT_TRUE(surface->BuildNavMesh());
    // No step lies between the bake and these checks: position and velocity must be carried over
    // within BuildNavMesh() itself.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_GT(glm::length(agent->velocity()), 1.f);
    EXPECT_NEAR(glm::length(agent->transform().position() - before), 0.f, 0.05f);
    // SetDestination is not called again, so the old destination must have outlived the rebuild.
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() <= agent->stoppingDistance(); }, 10.f));
    EXPECT_LE(glm::length(Flat(agent->transform().position() - glm::vec3(2, 0, -1))), 0.2f);
}

TEST_F(NavigationTest, AgentsMadeBeforeTheBakeJoinItsCrowd) {
    NavigationAgent* agent = Agent({-2, 0, 2});
    EXPECT_FALSE(agent->isOnNavMesh());
    // Without a surface the call returns false, yet the destination is remembered as pending, and
    // the agent sets off after the bake without being told again.
    EXPECT_FALSE(agent->SetDestination({-2, 0, -2}));
    EXPECT_TRUE(agent->pathPending());
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() <= agent->stoppingDistance(); }, 10.f));
}

TEST_F(NavigationTest, ADestinationOffTheSurfaceIsInvalid) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavigationAgent* agent = Agent({-2, 0, 2});
    // With a surface present, a point too far from it is refused for good: nothing stays pending.
    EXPECT_FALSE(agent->SetDestination({20, 0, 0}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavigationTest, TheRadiusFollowsTheScale) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavigationAgent* agent = Agent({-2, 0, 2});
    // Gives the radius of the first active agent, or -1 if there is none. Detour's agent count is
    // the crowd's capacity and not the number in use, so inactive entries must be skipped.
    auto radiusInCrowd = [&] {
        dtCrowd& crowd = *surface->crowd()->detour().crowd;
        for (int i = 0; i < crowd.getAgentCount(); ++i)
            if (crowd.getAgent(i)->active) return crowd.getAgent(i)->params.radius;
        return -1.f;
    };
    Step();
    EXPECT_FLOAT_EQ(radiusInCrowd(), 0.1f);
    // The crowd takes over the new scale in the next step: 0.1 x 0.2 = 0.02.
    agent->transform().SetLocalScale(glm::vec3(0.2f));
    Step();
    EXPECT_FLOAT_EQ(radiusInCrowd(), 0.02f);
}

TEST_F(NavigationTest, MovingTheObjectMovesTheAgentAlongTheSurface) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavigationAgent* agent = Agent({-1, 0, -1});
    Step();
    // Writing the transform directly moves the agent along the surface in the next step, so walls
    // still hold it back, unlike a warp.
    agent->transform().SetPosition({-1.5f, 0, -1});  // a push
    Step();
    EXPECT_NEAR(agent->transform().position().x, -1.5f, 0.01f);
    agent->transform().SetPosition({1, 0, -1});  // a push into the wall stops at the wall
    Step();
    EXPECT_LT(agent->transform().position().x, 0.f);
    // A warp crosses it.
    EXPECT_TRUE(agent->Warp({1, 0, -1}));
    // Read without a step: a warp moves the object at once.
    EXPECT_NEAR(agent->transform().position().x, 1.f, 0.01f);
}

TEST_F(NavigationTest, DisabledAgentsLeaveTheCrowd) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavigationAgent* agent = Agent({-2, 0, 2});
    EXPECT_EQ(surface->crowd()->agentCount(), 1);
    // The counts are read without a step, so leaving and joining must be complete when the call
    // returns.
    agent->SetEnabled(false);
    EXPECT_EQ(surface->crowd()->agentCount(), 0);
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->SetEnabled(true);
    EXPECT_EQ(surface->crowd()->agentCount(), 1);
    DestroyImmediate(&agent->gameObject());
    EXPECT_EQ(surface->crowd()->agentCount(), 0);
}

// Agents that walk east along lanes 0.3 apart on the open floor, in columns 0.3 apart from `x`.
class CrowdTest : public NavigationTest {
protected:
    static constexpr float kWalk = 2.5f;

    void SetUp() override {
        NavigationTest::SetUp();
        // Must happen before a test bakes, or the wall would cut the lanes.
        wall->SetActive(false);
    }

    std::vector<NavigationAgent*> Wave(float x, int count) {
        std::vector<NavigationAgent*> wave;
        for (int i = 0; i < count; ++i) {
            // Fills a column of 20 lanes before starting the next: i = 25 is column 1, lane 5, at
            // x + 0.3 and z = -2.85 + 1.5 = -1.35. The lanes run from z = -2.85 to 2.85.
            const glm::vec3 start{x + 0.3f * static_cast<float>(i / 20), 0.f, -2.85f + 0.3f * static_cast<float>(i % 20)};
            NavigationAgent* agent = Agent(start, 0.05f);
            agent->SetRadius(0.05f);  // a quarter of its lane and column
            EXPECT_TRUE(agent->SetDestination(start + glm::vec3(kWalk, 0, 0)));
            wave.push_back(agent);
        }
        return wave;
    }

    // Runs until every agent has come within its stopping distance (it may coast a little past).
    static bool RunUntilEachArrives(const std::vector<NavigationAgent*>& agents) {
        // An entry stays true once set, so the agents need not be within their stopping distances
        // in the same frame.
        std::vector<bool> arrived(agents.size(), false);
        return RunUntil([&] {
            for (std::size_t i = 0; i < agents.size(); ++i)
                arrived[i] = arrived[i] || agents[i]->remainingDistance() <= agents[i]->stoppingDistance();
            return std::ranges::all_of(arrived, [](bool a) { return a; });
        });
    }

    // The tolerance of 0.2 is wider than the stopping distance of 0.05, because an agent may coast
    // on after it has counted as arrived.
    static void ExpectAtTheirDestinations(const std::vector<NavigationAgent*>& agents) {
        for (const NavigationAgent* a : agents)
            EXPECT_LT(glm::length(Flat(a->transform().position() - a->destination())), 0.2f) << a->destination().z;
    }
};

TEST_F(CrowdTest, TwoHundredAgentsOnOneSurfaceAllWalkToTheirDestinations) {
    ASSERT_TRUE(surface->BuildNavMesh());
    std::vector<NavigationAgent*> agents = Wave(-1.3f, 100);
    // Gives the first wave time to get its paths and pick up speed before the crowd changes around
    // it.
    RunFor(0.25f);
    // A second wave behind the first, while the first is under way: nobody loses its path.
    const std::vector<NavigationAgent*> second = Wave(-2.8f, 100);
    for (const NavigationAgent* a : agents) {
        EXPECT_TRUE(a->hasPath());
        EXPECT_GT(glm::length(a->velocity()), 1.f);
    }
    agents.insert(agents.end(), second.begin(), second.end());
    EXPECT_EQ(surface->crowd()->agentCount(), 200);
    // All 200 fit in the room set aside at the bake, so the crowd has not grown.
    EXPECT_EQ(surface->crowd()->capacity(), surface->maxAgents());

    ASSERT_TRUE(RunUntilEachArrives(agents));
    ExpectAtTheirDestinations(agents);
}

TEST_F(CrowdTest, AFullCrowdGrowsAndItsAgentsKeepWalkingWhereTheyWereGoing) {
    surface->SetMaxAgents(0);  // room for one: every wave below overfills it
    ASSERT_TRUE(surface->BuildNavMesh());
    ASSERT_EQ(surface->crowd()->capacity(), 1);
    std::vector<NavigationAgent*> agents;
    // The room doubles whenever it runs out: 2 agents take it from 1 to 2, the third from 2 to 4,
    // and three more, 6 in all, from 4 to 8. Each wave starts farther west than the last, so it
    // does not land on agents already walking.
    const struct {
        float x;
        int count, capacity;  // the wave, and the crowd's room once it has joined
    } waves[] = {{-1.f, 2, 2}, {-1.5f, 1, 4}, {-2.f, 3, 8}};
    for (const auto& wave : waves) {
        SCOPED_TRACE(testing::Message() << "wave of " << wave.count);
        struct Before {
            glm::vec3 position, velocity;
        };
        // Taken just before the new wave, because the crowd grows while Wave() adds its agents.
        std::vector<Before> before;
        for (const NavigationAgent* a : agents) before.push_back({a->transform().position(), a->velocity()});

        const std::vector<NavigationAgent*> added = Wave(wave.x, wave.count);
        EXPECT_EQ(surface->crowd()->capacity(), wave.capacity);
        // No frame has run since the snapshot, so any difference beyond rounding would come from
        // the growth itself.
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_TRUE(agents[i]->isOnNavMesh());
            EXPECT_NEAR(glm::length(agents[i]->transform().position() - before[i].position), 0.f, 1e-3f);
            EXPECT_NEAR(glm::length(agents[i]->velocity() - before[i].velocity), 0.f, 1e-3f);
        }
        agents.insert(agents.end(), added.begin(), added.end());
        // Lets the newcomers reach walking speed, since the next check includes them.
        RunFor(0.2f);
        for (const NavigationAgent* a : agents) EXPECT_GT(glm::length(a->velocity()), 1.f);
    }
    EXPECT_EQ(surface->crowd()->agentCount(), 6);
    ASSERT_TRUE(RunUntilEachArrives(agents));
    ExpectAtTheirDestinations(agents);
}

}  // namespace

namespace {

// A hexagonal tile walled in on its six sides, like the fight arena, with its 12 x 12 slots 1/15 apart.
class ArenaTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* arena = SceneObject::Create("Arena");
        SceneObject* floor = SceneObject::Create("Floor", arena);
        floor->AddComponent<ConvexCollider>()->SetPoints(ConvexCollider::Prism(ConvexCollider::Hexagon(1.f, 0.8f), -0.2f, 0.f));
        const glm::vec2 corners[] = {{1, 0}, {0.5f, -0.8f}, {-0.5f, -0.8f}, {-1, 0}, {-0.5f, 0.8f}, {0.5f, 0.8f}};
        for (int i = 0; i < 6; ++i) {
            // Neighbouring corners share a side, and the remainder closes the ring: side 5 runs
            // from corner 5 back to corner 0.
            const glm::vec2 a = corners[i], b = corners[(i + 1) % 6];
            SceneObject* wall = SceneObject::Create("Wall", arena);
            wall->SetLayer(kWallLayer);
            // Centred on the side and raised by half its height of 0.3, so the wall stands on the
            // floor's top at y = 0.
            wall->transform().SetPosition({(a.x + b.x) / 2, 0.15f, (a.y + b.y) / 2});
            // The box is long along x, and a positive turn about y swings +x towards -z, hence the
            // minus sign. The first side runs by (-0.5, -0.8), so the angle is atan2(0.8, -0.5),
            // about 122 degrees.
            wall->transform().SetRotation(glm::angleAxis(std::atan2(-(b.y - a.y), b.x - a.x), glm::vec3(0, 1, 0)));
            wall->AddComponent<BoxCollider>()->SetSize({glm::length(b - a), 0.3f, 0.04f});
        }
        surface = arena->AddComponent<NavigationSurface>();
        // The shift turns the layer's index into its bit in the mask. It has to be set before the
        // bake, which reads it.
        surface->SetBlockingLayers(LayerMask(1 << kWallLayer));
        ASSERT_TRUE(surface->BuildNavMesh());
    }
    // 5.5 is the middle of 0 to 11, so the grid is centred on the origin: Slot(0, 0) lies at about
    // (-0.367, 0, -0.367) and Slot(11, 11) opposite.
    static glm::vec3 Slot(int row, int column) { return {(column - 5.5f) / 15.f, 0.f, (row - 5.5f) / 15.f}; }
    NavigationSurface* surface = nullptr;
};

TEST_F(ArenaTest, EverySlotLiesOnTheSurface) {
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column) {
            glm::vec3 p;
            // The reach of 0.03 is less than half the spacing of 1/15, so a point found belongs to
            // this slot and not to its neighbour.
            EXPECT_TRUE(surface->SamplePosition(Slot(row, column), 0.03f, p)) << row << "," << column;
        }
}

TEST_F(ArenaTest, AShrunkUnitReachesACornerSlot) {
    SceneObject* unit = SceneObject::Create("Unit");
    // Position and scale are set before the agent is added, because it joins the crowd where its
    // object stands.
    unit->transform().SetPosition(Slot(0, 0));
    unit->transform().SetLocalScale(glm::vec3(0.2f));
    auto* agent = unit->AddComponent<NavigationAgent>();
    // In the crowd the scale of 0.2 makes this a radius of 0.02.
    agent->SetRadius(0.1f);
    agent->SetSpeed(3.f);
    agent->SetAcceleration(20.f);
    agent->SetObstacleAvoidanceType(ObstacleAvoidanceType::NoObstacleAvoidance);
    // From one corner of the grid to the opposite one, about 1.04 in a straight line.
    ASSERT_TRUE(agent->SetDestination(Slot(11, 11)));
    EXPECT_TRUE(RunUntil([&] { return agent->remainingDistance() < 0.1f; }, 5.f));
}

}  // namespace

namespace {

TEST_F(NavigationTest, AgentsOfARemovedSurfaceWaitForAnother) {
    ASSERT_TRUE(surface->BuildNavMesh());
    SceneObject* unit = SceneObject::Create("Stray");
    unit->transform().SetPosition({-2, 0, 2});
    auto* agent = unit->AddComponent<NavigationAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->SetDestination({-2, 0, -2});
    surface->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    // With no surface the distance is unknown and must read as large, not as an arrival.
    EXPECT_GT(agent->remainingDistance(), 100.f);
    Step(3);
    // The surface is not baked again. A step later the agent is back on it, and it walks on to the
    // destination given before the surface was disabled.
    surface->SetEnabled(true);
    Step();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(RunUntil([&] { return agent->remainingDistance() < 0.05f; }, 10.f));
    // This time the surface is destroyed while its agent lives on; the last step runs the agent
    // with no surface to return to.
    DestroyImmediate(level);
    EXPECT_FALSE(agent->isOnNavMesh());
    Step();
}

}  // namespace
