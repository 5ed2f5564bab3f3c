/*
 * Checks which graphics lie under a screen point and in what order they are found. Images are
 * placed on the fixture's canvas or on canvases of their own, then Raycast gives the front hit,
 * RaycastAll lists hits from front to back, and DrawOrder lists graphics from back to front. The
 * later tests add canvases shown by a camera, which need a step before they stand in their place.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Math.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/FadeGroup.h"
#include "UiFixture.h"

using namespace engine;
using ui_test::kCentre;

namespace {
class HitTesting : public ui_test::UiTest {};
}  // namespace

TEST_F(HitTesting, LaterSiblingsAreHitFirst) {
    Image* back = MakeImage("back", {}, {300, 300});
    Image* front = MakeImage("front");
    EXPECT_EQ(EventSystem::Raycast(kCentre), front);
    EXPECT_EQ(EventSystem::RaycastAll(kCentre), (std::vector<Graphic*>{front, back}));
    // The front image ends 50 pixels from the centre and the back one at 150, so 100 lies on the
    // back one alone.
    EXPECT_EQ(EventSystem::Raycast(kCentre + glm::vec2(100, 0)), back) << "outside the front image";
    EXPECT_EQ(EventSystem::Raycast({10, 10}), nullptr);
    // As first sibling the image is drawn first and so ends up beneath the other, although it was
    // made later.
    front->transform().SetAsFirstSibling();
    EXPECT_EQ(EventSystem::Raycast(kCentre), back) << "drawing order is child order";
    EXPECT_EQ(EventSystem::DrawOrder(*canvas), (std::vector<Graphic*>{front, back}));
}

TEST_F(HitTesting, ChildrenDrawOverTheirParents) {
    Image* parent = MakeImage("parent", {}, {300, 300});
    Image* child = MakeImage("child", {}, {50, 50}, &parent->gameObject());
    Image* sibling = MakeImage("sibling", {200, 0});
    // The order goes down into children before it moves on to the next sibling, so the child comes
    // before an image that was made after it.
    EXPECT_EQ(EventSystem::DrawOrder(*canvas), (std::vector<Graphic*>{parent, child, sibling}));
    EXPECT_EQ(EventSystem::Raycast(kCentre), child);
}

TEST_F(HitTesting, OnlyActiveEnabledRaycastTargetsAreHit) {
    Image* back = MakeImage("back");
    Image* front = MakeImage("front");
    // Each of the three switches is tried alone and set back before the next, so that a pass can't
    // be owed to an earlier one.
    front->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::Raycast(kCentre), back);
    front->SetRaycastTarget(true);
    front->SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast(kCentre), back);
    front->SetEnabled(true);
    front->gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::Raycast(kCentre), back);
}

TEST_F(HitTesting, AFadeGroupThatDoesNotBlockRaycastsHidesItsSubtreeFromHits) {
    Image* back = MakeImage("back");
    // The panel carries no graphic itself. The group on it has to act on the image below it in the
    // tree.
    SceneObject* panel = Element("panel", &canvas->gameObject(), {}, {720, 1280});
    auto* group = panel->AddComponent<FadeGroup>();
    MakeImage("front", {}, {100, 100}, panel);
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::Raycast(kCentre), back);
}

TEST_F(HitTesting, IsPointerOverUserInterface) {
    MakeImage("button", {0, 300});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(kCentre + glm::vec2(0, 300)));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(kCentre));
    // This is the point (400, 980). The button is centred at (360, 940) and reaches 50 pixels each
    // way, so the pointer is on it.
    Input::MovePointer(kCentre + glm::vec2(40, 340));
    Step();
    // Without an argument the pointer's own position is used, which the step above has brought up
    // to date.
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

TEST_F(HitTesting, OverlaysAreHitBeforeCameraCanvasesAndHigherSortingOrdersFirst) {
    auto* cameraObject = SceneObject::Create("UI Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    SceneObject* worldCanvasObject = SceneObject::Create("World canvas");
    auto* worldCanvas = worldCanvasObject->AddComponent<Canvas>();
    worldCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    worldCanvas->SetWorldCamera(camera);
    // Higher than the order of the overlay canvas, which was not given one, and still hit after
    // it: the render mode decides before the sorting order does.
    worldCanvas->SetSortingOrder(10);
    Image* inWorld = MakeImage("in world", {}, {100, 100}, worldCanvasObject);
    Image* overlay = MakeImage("overlay");
    Step();
    EXPECT_EQ(EventSystem::RaycastAll(kCentre), (std::vector<Graphic*>{overlay, inWorld}));

    SceneObject* topObject = SceneObject::Create("Top canvas");
    // No render mode is set, so this is an overlay like the fixture's canvas. Between two overlays
    // the higher order wins.
    topObject->AddComponent<Canvas>()->SetSortingOrder(5);
    Image* top = MakeImage("top", {}, {100, 100}, topObject);
    EXPECT_EQ(EventSystem::Raycast(kCentre), top);
}

TEST_F(HitTesting, ACameraCanvasStandsAtItsPlaneDistanceAndFillsTheView) {
    SceneObject* cameraObject = SceneObject::Create("UI Camera");
    // A shifted and turned camera, so that a canvas placed without regard to the camera's position
    // or rotation would miss the points expected below.
    cameraObject->transform().SetPositionAndRotation({5, 2, -3}, Euler(10, 30, 0));
    auto* camera = cameraObject->AddComponent<Camera>();
    SceneObject* canvasObject = SceneObject::Create("World canvas");
    auto* worldCanvas = canvasObject->AddComponent<Canvas>();
    worldCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    worldCanvas->SetWorldCamera(camera);
    worldCanvas->SetPlaneDistance(10.f);
    Image* image = MakeImage("image", {100, 200}, {50, 50}, canvasObject);
    Step();

    const glm::vec3 world = image->transform().position();
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // The view centre is (360, 640) and the image is offset by (100, 200), which gives (460, 840).
    // Canvas units are thus still pixels on a plane seen by a camera.
    EXPECT_NEAR(screen.x, 460.f, 1e-2f);
    EXPECT_NEAR(screen.y, 840.f, 1e-2f);
    EXPECT_NEAR(screen.z, 10.f, 1e-3f) << "on the plane at the canvas's distance";
    const glm::vec2 point = EventSystem::ScreenPointOf(image->rectTransform());
    EXPECT_NEAR(point.x, 460.f, 1e-2f);
    EXPECT_NEAR(point.y, 840.f, 1e-2f);
    // The image is 50 wide and covers x from 435 to 485, so 470 hits and 490 misses.
    EXPECT_EQ(EventSystem::Raycast({470, 850}), image);
    EXPECT_EQ(EventSystem::Raycast({490, 840}), nullptr) << "25 pixels is the edge";

    // Moving the camera moves the canvas with it in the next frame.
    cameraObject->transform().SetPosition({0, 0, 0});
    // The canvas takes its new place during a step. The image then has the same screen position as
    // before, because canvas and camera moved together.
    Step();
    EXPECT_NEAR(camera->WorldToScreenPoint(image->transform().position()).x, 460.f, 1e-2f);
}
