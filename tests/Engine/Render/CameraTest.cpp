/*
 * Checks the arithmetic that takes points between world, screen and viewport space, for
 * perspective and orthographic cameras. Most tests place a camera through the fixture and compare
 * its answers either with a second conversion that must undo the first or with values worked out
 * by hand. Screen points are in pixels, viewport points run from 0 to 1, and z in both is the
 * distance in front of the camera. One test covers instead which camera counts as the main one.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/EnabledList.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {
class CameraProjection : public testing_support::EngineTest {
protected:
    // Places the object before the camera is added. Angles are in degrees, and a pitch of 90 looks
    // straight down.
    Camera* MakeCamera(bool orthographic, glm::vec3 position, glm::vec3 euler) {
        SceneObject* o = SceneObject::Create("Camera");
        o->transform().SetPositionAndRotation(position, Euler(euler));
        auto* camera = o->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }
};

// Compares component by component, so a failure shows which axis is off. The tolerance leaves room
// for float error across several matrix steps.
void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST_F(CameraProjection, ScreenIsAPortraitPhoneByDefault) {
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    Camera* camera = MakeCamera(false, {}, {});
    EXPECT_EQ(camera->pixelWidth(), 720);
    EXPECT_FLOAT_EQ(camera->aspect(), 720.f / 1280.f);
}

TEST_F(CameraProjection, WorldScreenAndViewportPointsRoundTrip) {
    struct Case {
        bool orthographic;
        glm::vec3 position, euler, world;
    };
    // Both projections are covered, with straight, pitched and turned views. Each world point is
    // chosen to lie in front of its camera, since a point behind it would not come back from the
    // round trip in a meaningful way.
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {1, 2, 10}},
        {false, {0, 10, -5}, {60, 0, 0}, {-2, 0, 3}},
        {false, {3, 4, 5}, {20, 130, 0}, {0, 1, -2}},
        {true, {0, 10, 0}, {90, 0, 0}, {2, 0, -3}},
        {true, {1, 2, 3}, {30, 45, 0}, {4, 0, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "orthographic " << c.orthographic << " euler " << c.euler.x << "," << c.euler.y);
        Camera* camera = MakeCamera(c.orthographic, c.position, c.euler);
        const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_GT(screen.z, 0.f) << "the point lies in front of the camera";
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world);
        const glm::vec3 viewport = camera->WorldToViewportPoint(c.world);
        ExpectNear(camera->ViewportToScreenPoint(viewport), screen);
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world);
        // The ray through the screen point passes through the world point.
        const Ray ray = camera->ScreenPointToRay(screen);
        // The distance along the ray at which it comes closest to the world point. If the ray is
        // right, the point at that distance is the world point itself.
        const float along = glm::dot(c.world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), c.world);
        // Removes this case's camera, so that the next one starts without it.
        DestroyImmediate(&camera->gameObject());
    }
}

TEST_F(CameraProjection, TheViewCentreIsStraightAhead) {
    Camera* camera = MakeCamera(false, {0, 5, 0}, {90, 0, 0});  // looking down
    // The middle of a 720 by 1280 screen is (360, 640), and z is the 5 units from the camera's
    // height down to the ground.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {360, 640, 5});
    // With a 60 degree field of view the top edge of the screen is 30 degrees up from the centre.
    const glm::vec3 top = camera->ViewportToWorldPoint({0.5f, 1.f, 5.f});
    // At a distance of 5 the top edge is 5 * tan(30°), about 2.89, from the centre. The camera
    // looks down, so its up direction is world +z and the offset shows up in z.
    ExpectNear(top, {0, 0, 5.f * std::tan(glm::radians(30.f))});
    const Ray ray = camera->ScreenPointToRay({360, 640, 0});
    ExpectNear(ray.direction, {0, -1, 0});
    // The ray starts on the near plane and not at the camera, so its origin lies below y = 5 by
    // the near distance.
    EXPECT_NEAR(ray.origin.y, 5.f - camera->nearClipPlane(), 1e-4f);
}

TEST_F(CameraProjection, OrthographicSizeIsHalfTheVisibleHeight) {
    Camera* camera = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
    camera->SetOrthographicSize(4.f);
    // With a size of 4 the view reaches from y = -4 to y = 4, so y = 4 is the top edge, viewport y
    // = 1. The depth is 10, from z = -10 to z = 0.
    ExpectNear(camera->WorldToViewportPoint({0, 4, 0}), {0.5f, 1.f, 10.f});
    // The half width is the half height times the aspect: 4 * 0.5625 = 2.25, which is the right
    // edge, viewport x = 1.
    ExpectNear(camera->WorldToViewportPoint({4.f * camera->aspect(), 0, 0}), {1.f, 0.5f, 10.f});
}

TEST_F(CameraProjection, TheMainCameraIsTheFirstEnabledOneMarkedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled first but not marked, so it has to be passed over in the search for the main camera.
    Camera* plain = MakeCamera(false, {}, {});
    Camera* first = MakeCamera(false, {}, {});
    Camera* second = MakeCamera(false, {}, {});
    first->SetMainCamera(true);
    second->SetMainCamera(true);
    EXPECT_EQ(Camera::main(), first);
    // The list the render library fills is the one this program reads: one per kind in the process.
    EXPECT_EQ(EnabledList<Camera>::Items(), (std::vector<Camera*>{plain, first, second}));
    // Switching the object off takes its camera out of the choice, and the next marked one follows
    // without any further call.
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
}

TEST_F(CameraProjection, MatricesAgreeWithTheProjection) {
    Camera* camera = MakeCamera(false, {1, 2, -8}, {10, 20, 0});
    const glm::vec3 world{0.5f, 1.f, 3.f};
    // Read from right to left: world to camera space first, then the projection to clip space.
    const glm::vec4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() * glm::vec4(world, 1.f);
    const glm::vec3 viewport = camera->WorldToViewportPoint(world);
    // Dividing by w gives -1 to 1 across the view; halving and adding 0.5 turns that into the
    // viewport's 0 to 1, so a clip ratio of 0 becomes 0.5.
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
}
