/*
 * Tests the sample inventory from its JSON assets to the cells on screen, and the sample receiver
 * that adds up currency. The fixture writes the assets to a temporary folder and instantiates the
 * inventory; the tests then step frames while the collection fills the grid one cell at a time.
 * Cells reads the grid afresh on each call, so the timing, the content and the clearing of cells
 * are all checked through it. The receiver tests use only the Gold asset and call the receiver
 * directly.
 */
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Base/Runtime/UI/ResourceCollection.h"
#include "Base/Runtime/UI/ResourceContainer.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/SceneObject.h"
#include "Test/Sample/UI/InventoryMock.h"
#include "Test/Sample/UI/ResourceReceiverSample.h"
#include "Test/Sample/UI/SampleUIClasses.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::Runtime::UI::ResourceContainer;
using engine::SceneObject;

namespace {

// An inventory of a plain sample (amount 1), a set-up sample (amount 2) and 15 gold, filling a grid
// of cells whose icon is designed at (1, 2, 0), scale 2.
class ResourceGridSampleTest : public testing_support::EngineTest {
protected:
    // Once for the suite, before any asset is loaded, since the JSON names its classes by these
    // registered types.
    static void SetUpTestSuite() { Quarn::Base::Test::Samples::UI::RegisterSampleUIClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        // EngineTest::SetUp has just set the root to the project's assets, undoing what the
        // constructor of assets did, so it has to be set again before anything is loaded.
        engine::AssetDatabase::SetRoot(assets.root());
        assets.Write("Gold", R"({"type": "Quarn.Base.Runtime.Currency", "id": "gold", "backgroundColor": [1, 1, 0, 1]})");
        assets.Write("Plain", R"({"type": "Quarn.Base.Test.Samples.UI.ResourceSample", "amount": 1,
            "backgroundColor": [0, 0, 1, 1]})");
        assets.Write("Setup", R"({"type": "Quarn.Base.Test.Samples.UI.ResourceSampleWithSetup", "amount": 2})");
        assets.Write("Cell", R"({"name": "Cell", "components": [{"type": "Quarn.Base.Runtime.UI.ResourceContainer",
            "icon": "Icon", "text": "Text", "background": "Background"}], "children": [
                {"name": "Icon", "scale": [2, 2, 2], "components": [{"type": "engine.RectTransform",
                    "anchoredPosition": [1, 2]}, {"type": "engine.Image"}]},
                {"name": "Text", "components": [{"type": "engine.Label"}]},
                {"name": "Background", "components": [{"type": "engine.Image"}]}]})");
        assets.Write("Inventory", R"({"name": "Inventory", "components": [{"type": "Quarn.Base.Test.Samples.UI.InventoryMock",
            "resources": ["Plain", "Setup"], "currencyAmounts": [{"Currency": "Gold", "Amount": 15}],
            "resourceCollection": "Collection"}], "children": [
                {"name": "Collection", "components": [{"type": "Quarn.Base.Runtime.UI.ResourceCollection",
                    "resourceContainerPrefab": "Cell", "rewardGrid": "Collection/Grid"}],
                 "children": [{"name": "Grid", "components": [{"type": "engine.GridLayout"}]}]}]})");
        // Only instantiated here: no frame has run yet, so each test counts its frames from 0.
        inventory = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Inventory"));
        grid = &inventory->transform().Find("Collection/Grid")->gameObject();
    }

    // A destroyed cell can stay among the children until the destruction is carried out, so cells
    // marked for it are left out.
    std::vector<ResourceContainer*> Cells() const {
        std::vector<ResourceContainer*> cells;
        for (const auto& child : grid->children())
            if (!child->IsPendingDestroy()) cells.push_back(child->GetComponent<ResourceContainer>());
        return cells;
    }

    testing_support::TempAssets assets;
    SceneObject* inventory = nullptr;
    SceneObject* grid = nullptr;
};

// 0.05 s is three frames of 1/60 s. Starting in frame 1, the cells come in frame 1 + 3 = 4, then 4
// + 4 = 8 because of rounding, then 8 + 3 = 11. The table checks the frame before and the frame of
// each arrival, and frame 30 shows that no fourth cell follows.
TEST_F(ResourceGridSampleTest, OneCellEveryFiftyMillisecondsInListOrder) {
    // The inventory starts in frame 1; each 0.05 s wait counts from the frame it begins in, in float
    // steps of 1/60 s, so the second one takes four frames.
    const std::vector<std::pair<int, std::size_t>> cellsAfterFrames = {{3, 0}, {4, 1}, {7, 1}, {8, 2},
                                                                       {10, 2}, {11, 3}, {30, 3}};
    int stepped = 0;
    for (const auto& [frames, cells] : cellsAfterFrames) {
        // The table holds frame numbers since the start, so only the difference to the last row is
        // stepped: 3, 1, 3, 1 and so on.
        Step(frames - stepped);
        stepped = frames;
        EXPECT_EQ(Cells().size(), cells) << "after " << frames << " frames";
    }
    // The two resources come first, in their listed order, and the gold amount last.
    const auto cells = Cells();
    EXPECT_EQ(cells[0]->Text()->text(), "") << "an amount below 2 shows no text";
    EXPECT_EQ(cells[1]->Text()->text(), "x2");
    EXPECT_EQ(cells[2]->Text()->text(), "x15");
    EXPECT_EQ(cells[0]->Background()->color(), (engine::Color{0.f, 0.f, 1.f, 1.f}));
    EXPECT_EQ(cells[2]->Background()->color(), (engine::Color{1.f, 1.f, 0.f, 1.f}));
}

TEST_F(ResourceGridSampleTest, AnAllZeroPlacementKeepsTheIconAsDesignedAndASetupOneMovesIt) {
    // By frame 10 the first two cells exist, the second since frame 8; the gold cell is not needed
    // here.
    Step(10);
    const engine::Transform& plain = Cells()[0]->Icon()->transform();
    EXPECT_EQ(plain.localPosition(), glm::vec3(1.f, 2.f, 0.f));
    EXPECT_EQ(plain.localScale(), glm::vec3(2.f));
    // glm::quat takes w first, so this is the identity rotation.
    EXPECT_EQ(plain.rotation(), glm::quat(1.f, 0.f, 0.f, 0.f)) << "an all-zero rotation is no rotation";
    const engine::Transform& setup = Cells()[1]->Icon()->transform();
    EXPECT_EQ(setup.localPosition(), glm::vec3(0.f, 15.f, 0.f));
    EXPECT_EQ(setup.localScale(), glm::vec3(0.75f));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1; the
    // absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(setup.rotation(), glm::angleAxis(glm::radians(180.f), glm::vec3(0, 0, 1)))), 1.f,
                1e-6f);
}

TEST_F(ResourceGridSampleTest, DeactivatingTheCollectionDuringTheFillingEmptiesTheGrid) {
    // In frame 4 the first cell has just appeared and two are still to come, so the filling is
    // interrupted halfway.
    Step(4);
    ASSERT_EQ(Cells().size(), 1u);
    SceneObject& collection = inventory->transform().Find("Collection")->gameObject();
    collection.SetActive(false);
    Step(30);
    collection.SetActive(true);
    // 30 frames would be enough for all three cells, so an empty grid shows that switching the
    // collection back on does not resume or restart the filling.
    Step(30);
    EXPECT_TRUE(Cells().empty());
}

TEST_F(ResourceGridSampleTest, DestroyingTheInventoryDuringTheFillingStopsItAndRemovesItsCells) {
    Step(4);
    ASSERT_EQ(Cells().size(), 1u);
    // The gold cell would point into the inventory's own amounts.
    engine::Destroy(inventory->GetComponent<Quarn::Base::Test::Samples::UI::InventoryMock>());
    // Only the component was destroyed. Its object and the grid below it remain, so the grid can
    // still be asked for its cells.
    Step(30);
    EXPECT_TRUE(Cells().empty());
}

TEST_F(ResourceGridSampleTest, TheSampleReceiverCreditsEachIconItsShare) {
    auto* receiver = SceneObject::Create("Receiver")->AddComponent<Quarn::Base::Test::Samples::UI::ResourceReceiverSample>();
    Step();
    EXPECT_EQ(receiver->CurrentBalance().Amount, 0);
    const auto* gold = engine::AssetDatabase::Load<Quarn::Base::Runtime::Currency>("Gold");
    // 10 gold over 3 icons does not divide evenly: the shares are 3, 3 and 4, which gives balances
    // of 3, 6 and 10. The last icon takes the remainder, so the whole amount arrives.
    receiver->OnStart(gold->CreateAmount(10), 3);
    std::vector<int> balances;
    for (int i = 0; i < 3; ++i) {
        receiver->OnReceive();
        balances.push_back(receiver->CurrentBalance().Amount);
    }
    EXPECT_EQ(balances, (std::vector<int>{3, 6, 10}));
    receiver->OnReceive();
    EXPECT_EQ(receiver->CurrentBalance().Amount, 10) << "nothing announced: a share of 0";
    EXPECT_THROW(receiver->Completed(), std::logic_error);
    // Even an empty callback is refused.
    EXPECT_THROW(receiver->SetOnCompleteCallback({}), std::logic_error);
}

TEST_F(ResourceGridSampleTest, TheSampleReceiverSaturatesInsteadOfOverflowing) {
    auto* receiver = SceneObject::Create("Receiver")->AddComponent<Quarn::Base::Test::Samples::UI::ResourceReceiverSample>();
    Step();
    const auto* gold = engine::AssetDatabase::Load<Quarn::Base::Runtime::Currency>("Gold");
    constexpr int kMax = std::numeric_limits<int>::max();
    receiver->OnStart(gold->CreateAmount(kMax), 1);
    // Two announcements of the largest int add up to more than an int can hold. After both icons
    // the balance must stand at the largest int and not wrap to a negative number.
    receiver->OnStart(gold->CreateAmount(kMax), 1);
    receiver->OnReceive();
    receiver->OnReceive();
    EXPECT_EQ(receiver->CurrentBalance().Amount, kMax);
    receiver->OnStart(gold->CreateAmount(std::numeric_limits<int>::min()), 1);
    // The counts 1 and -2 add up to -1. Dividing the smallest int by -1 gives 2147483648, one more
    // than the largest int, which is undefined behaviour in C++ if done in int.
    receiver->OnStart(gold->CreateAmount(std::numeric_limits<int>::min()), -2);
    receiver->OnReceive();  // the smallest value over a count of -1
    EXPECT_EQ(receiver->CurrentBalance().Amount, kMax);
}

}  // namespace
