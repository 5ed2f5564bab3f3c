// The navigation tests' board: a 6 x 6 floor with its top at y = 0 and, at x = 0, a thin wall from
// z = -3 to z = 1.5, so that the way from one half to the other runs through the gap at the north end.
#pragma once
#include <glm/vec3.hpp>

#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationSurface.h"
#include "Engine/Physics/Colliders.h"
#include "tests/Support/EngineTest.h"

namespace navigation_test {

constexpr int kWallLayer = 11;

class NavigationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        level = engine::SceneObject::Create("Level");
        Block({0, -0.1f, 0}, {6, 0.2f, 6}, 0);
        wall = Block({0, 0.25f, -0.75f}, {0.05f, 0.5f, 4.5f}, kWallLayer);
        surface = level->AddComponent<engine::NavigationSurface>();
        surface->SetBlockingLayers(engine::LayerMask(1 << kWallLayer));
    }

    engine::SceneObject* Block(glm::vec3 position, glm::vec3 size, int layer) {
        engine::SceneObject* o = engine::SceneObject::Create("Block", level);
        o->SetLayer(layer);
        o->transform().SetPosition(position);
        o->AddComponent<engine::BoxCollider>()->SetSize(size);
        return o;
    }

    engine::NavigationAgent* Agent(glm::vec3 position, float stoppingDistance = 0.15f) {
        engine::SceneObject* o = engine::SceneObject::Create("Unit", level);
        o->transform().SetPosition(position);
        auto* agent = o->AddComponent<engine::NavigationAgent>();
        agent->SetRadius(0.1f);
        agent->SetSpeed(3.f);
        agent->SetAcceleration(20.f);
        agent->SetStoppingDistance(stoppingDistance);
        return agent;
    }

    static glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.f, v.z}; }

    engine::SceneObject* level = nullptr;
    engine::SceneObject* wall = nullptr;
    engine::NavigationSurface* surface = nullptr;
};

}  // namespace navigation_test
