/*
 * Checks debug box geometry and the helpers that draw it. The plain tests compare points with
 * hand-worked positions, while the fixture tests call a draw helper and read the queued lines back
 * from the engine's shared DebugLines system. Time is advanced only after the draw call, so what
 * is left in that list shows how long the lines live.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/Debug/DebugHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Debug/DebugLines.h"
#include "tests/Support/EngineTest.h"

using Quarn::Base::Runtime::Debug::DebugHelper;

namespace {

class DebugDrawing : public testing_support::EngineTest {
protected:
    static const std::vector<engine::DebugLine>& Lines() { return engine::Runtime::GetSystem<engine::DebugLines>().Lines(); }
};

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(DebugBox, CornersFollowTheHalfExtentsAndRotationsAddUp) {
    const glm::vec3 origin(1.f, 2.f, 3.f);
    // glm takes w first, so this is the identity rotation. Back is +z and front is -z, which puts
    // backTopRight at (2, 4, 6) and frontBottomLeft at (0, 0, 0).
    const DebugHelper::DebugBox box(origin, {1.f, 2.f, 3.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
    ExpectNear(box.backTopRight(), origin + glm::vec3(1.f, 2.f, 3.f));
    ExpectNear(box.frontBottomLeft(), origin + glm::vec3(-1.f, -2.f, -3.f));
    ExpectNear(box.localBackBottomLeft(), -box.localFrontTopRight());

    DebugHelper::DebugBox twice(origin, {1.f, 2.f, 3.f});
    // A Rotate that replaced the orientation instead of adding to it would stop at 90 degrees.
    twice.Rotate(engine::Euler({0.f, 90.f, 0.f}));
    twice.Rotate(engine::Euler({0.f, 90.f, 0.f}));
    const DebugHelper::DebugBox once(origin, {1.f, 2.f, 3.f}, engine::Euler({0.f, 180.f, 0.f}));
    ExpectNear(twice.frontTopLeft(), once.frontTopLeft());
    ExpectNear(twice.backBottomRight(), once.backBottomRight());
}

TEST(DebugHelper, CastCenterOnCollisionMovesAlongTheNormalisedDirection) {
    ExpectNear(DebugHelper::CastCenterOnCollision({1.f, 1.f, 1.f}, {0.f, 0.f, 5.f}, 2.f), {1.f, 1.f, 3.f});
    // A direction this short counts as none, so the origin comes back; normalising it would have
    // given z = 3.
    ExpectNear(DebugHelper::CastCenterOnCollision({1.f, 1.f, 1.f}, {0.f, 0.f, 1e-6f}, 2.f), {1.f, 1.f, 1.f});
    // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1) before the pivot is added back.
    ExpectNear(DebugHelper::RotatePointAroundPivot({2.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, engine::Euler({0.f, 90.f, 0.f})),
               {1.f, 0.f, -1.f});
}

TEST_F(DebugDrawing, ABoxIsTwelveEdgesInFaceOrderForItsDuration) {
    DebugHelper::DrawBox(Quarn::Base::Runtime::Math::Box({0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}), engine::Color::White(), 0.5f);
    ASSERT_EQ(Lines().size(), 12u);
    const DebugHelper::DebugBox box({0.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
    ExpectNear(Lines()[0].start, box.frontTopLeft());
    ExpectNear(Lines()[0].end, box.frontTopRight());
    ExpectNear(Lines()[4].start, box.backTopLeft());
    ExpectNear(Lines()[11].end, box.backBottomLeft());
    EXPECT_FALSE(Lines()[0].depthTest);
    // 0.4 s is inside the 0.5 s duration; the next 0.2 s brings the total to 0.6 s and past it.
    RunFor(0.4f);
    EXPECT_EQ(Lines().size(), 12u);
    RunFor(0.2f);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DebugDrawing, ACastWithoutDirectionDrawsBothBoxesAtTheOriginAndZeroLengthJoins) {
    DebugHelper::DrawBoxCastBox({2.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, glm::quat(1.f, 0.f, 0.f, 0.f), {0.f, 0.f, 0.f}, 5.f,
                                engine::Color::Black());
    // Eight joining lines come first, then twelve edges for each of the two boxes, so the boxes
    // start at indices 8 and 20.
    ASSERT_EQ(Lines().size(), 8u + 24u);
    for (int i = 0; i < 8; ++i) {
        ExpectNear(Lines()[i].start, Lines()[i].end);
        EXPECT_TRUE(Lines()[i].depthTest);
        EXPECT_EQ(Lines()[i].duration, 0.f);
    }
    ExpectNear(Lines()[0].start, glm::vec3(2.f, 0.f, 0.f) + DebugHelper::DebugBox({0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}).backBottomLeft());
    ExpectNear(Lines()[8].start, Lines()[20].start);
    Step();
    EXPECT_TRUE(Lines().empty());  // one frame
}

TEST_F(DebugDrawing, EditorLogCallsLogNothingOutsideTheEditor) {
    engine::LogCapture capture;
    DebugHelper::EditorLog("hello");
    DebugHelper::EditorWarning(42);
    DebugHelper::EditorError("boom");
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(DebugHelper::ShowDebugMessages);
}

}  // namespace
