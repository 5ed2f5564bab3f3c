/*
 * Exercises single tiles made from the project's tile template: owner plate, walls, markers, free
 * units, the entry animation and the lookup of a tile under a point. Most effects are read from
 * the tile's named child objects, so the tests depend on the child names and on the order of the
 * walls in the template. Tiles are usually created without a level; the start owner is tested
 * through BuildLevel, which writes it into the template. Animations run as tasks that each test
 * moves forward in time itself.
 */
#include <array>

#include <glm/geometric.hpp>

#include "Engine/Taps/Selectable.h"
#include "Engine/Physics/Colliders.h"
#include "Scripts/Board/TileHelper.h"
#include "tests/Scripts/BoardFixture.h"

namespace board_test {
namespace {

class TileTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        CreateMain();
    }

    // The owner is given through SetOwner after instantiation, so the start owner stored in the
    // template is not involved. An agent is created only when an owner is asked for.
    static Tile* NewTile(PlayerId startOwner = PlayerId::None, glm::vec3 position = glm::vec3(0.f)) {
        Tile* tile = engine::Instantiate(engine::Prefab<Tile>::Load("Tiles/Tile"));
        tile->transform().SetPosition(position);
        if (startOwner != PlayerId::None) tile->SetOwner(Agent(startOwner));
        return tile;
    }

    // Looks at direct children only. Throwing on an unknown name ends the test with that name in
    // the message, where a null result would crash it.
    static engine::SceneObject& Child(const Tile& tile, const std::string& name) {
        for (const auto& child : tile.gameObject().children())
            if (child->name() == name) return *child;
        throw std::runtime_error("no child " + name);
    }

    static std::vector<bool> Walls(const Tile& tile) {
        std::vector<bool> shown;
        for (int i = 0; i < tile.WallCount(); ++i) shown.push_back(tile.IsWallActive(i));
        return shown;
    }
};

TEST_F(TileTest, ATileFromItsTemplateIsSelectableWithItsMarkersHidden) {
    Tile* tile = NewTile();
    EXPECT_NE(tile->GetComponent<engine::Selectable>(), nullptr);
    // Layer 10 is the one the fixture names "Tile". BuildLevel's navigation mask 1024 is 1 << 10,
    // so tiles on another layer would drop out of the navigation mesh.
    EXPECT_EQ(tile->gameObject().layer(), 10);
    EXPECT_FALSE(Child(*tile, "PointOfInterest").activeSelf());
    EXPECT_FALSE(Child(*tile, "Fight").activeSelf());
    EXPECT_FALSE(Child(*tile, "Owner").activeSelf());
    EXPECT_EQ(tile->OwnedBy(), PlayerId::None);
    EXPECT_EQ(Walls(*tile), std::vector<bool>(6, false));
}

TEST_F(TileTest, TheOwnerPlateFollowsTheStartOwnerAndSetOwner) {
    const Level* level = BuildLevel({{glm::vec3(0.f), PlayerId::Bot1}});
    Tile* tile = level->Tiles().front();
    EXPECT_EQ(tile->StartOwner(), PlayerId::Bot1);
    EXPECT_EQ(tile->OwnedBy(), PlayerId::Bot1);
    ASSERT_TRUE(Child(*tile, "Owner").activeSelf());

    tile->SetOwner(Agent(PlayerId::Human));
    EXPECT_EQ(tile->OwnedBy(), PlayerId::Human);
    const auto* plate = Child(*tile, "Owner").GetComponent<engine::MeshRenderer>();
    // This agent is not the one passed to SetOwner. The materials match because both agents take
    // their configuration from the same player list.
    EXPECT_EQ(plate->sharedMaterial(), Agent(PlayerId::Human)->Config()->TileMaterial());

    // A null agent makes the tile unowned again and hides its plate.
    tile->SetOwner(nullptr);
    EXPECT_EQ(tile->OwnedBy(), PlayerId::None);
    EXPECT_FALSE(Child(*tile, "Owner").activeSelf());
}

TEST_F(TileTest, SetWallsChangesOnlyTheWallsItHasFlagsFor) {
    Tile* tile = NewTile();
    // Walls 4 and 5 are switched on first, so that the four flags that follow can be seen to leave
    // them alone. Of the eight flags after that, the last two have no wall and are ignored.
    tile->SetWalls(std::array<bool, 6>{false, false, false, false, true, true});
    tile->SetWalls(std::array<bool, 4>{true, false, true, false});
    EXPECT_EQ(Walls(*tile), (std::vector<bool>{true, false, true, false, true, true}));
    tile->SetWalls(std::array<bool, 8>{false, true, false, true, false, true, true, true});
    EXPECT_EQ(Walls(*tile), (std::vector<bool>{false, true, false, true, false, true}));
    // Indexes just below and just above the range must change nothing.
    for (int outside : {-1, 6}) tile->SetWallActive(outside, true);
    EXPECT_EQ(Walls(*tile), (std::vector<bool>{false, true, false, true, false, true}));
    tile->HideAllWalls();
    EXPECT_EQ(Walls(*tile), std::vector<bool>(6, false));
}

TEST_F(TileTest, WallIFacesDirectionI) {
    Tile* tile = NewTile();
    engine::SceneObject& walls = Child(*tile, "Walls");
    for (int i = 0; i < 6; ++i) {
        const HexCoord d = HexCoord::DirectionsClockwise()[static_cast<std::size_t>(i)];
        const engine::SceneObject& wall = *walls.children()[static_cast<std::size_t>(i)];
        // The wall's shape is offset inside its collider, so turning the collider's center by the
        // wall's rotation tells which way the wall lies from the tile.
        const glm::vec3 center = wall.transform().rotation() * wall.GetComponent<engine::BoxCollider>()->center();
        const glm::vec3 towards = PositionOf(d);
        EXPECT_GT(glm::dot(glm::normalize(glm::vec3(center.x, 0.f, center.z)), glm::normalize(towards)), 0.999f) << i;
        // A wall stands halfway to its neighbour: 1.6 / 2 = 0.8 to the north, and 0.85 to the
        // northeast, where the distance is sqrt(1.5² + 0.8²) = 1.7.
        EXPECT_NEAR(glm::length(glm::vec2(center.x, center.z)), glm::length(towards) / 2.f, 1e-3f) << i;
    }
}

TEST_F(TileTest, SettingTheCoordinateNamesTheTile) {
    Tile* tile = NewTile();
    tile->SetCoord(HexCoord(0, -1, 1));
    EXPECT_EQ(tile->gameObject().name(), "Tile (q:0, r:-1, s:1)");
    EXPECT_EQ(tile->Coord(), HexCoord(0, -1, 1));
}

TEST_F(TileTest, FreeUnitsAreTakenOnce) {
    Tile* tile = NewTile();
    auto* a = engine::SceneObject::Create("A")->AddComponent<Quarn::Kolvane::Unit>();
    auto* b = engine::SceneObject::Create("B")->AddComponent<Quarn::Kolvane::Unit>();
    tile->AddFreeUnit(a);
    tile->AddFreeUnit(b);
    // Taking the units hands them over in the order they were added and empties the tile's list,
    // so a second call finds none.
    const auto first = tile->TakeAllFreeUnits();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].Get(), a);
    EXPECT_EQ(first[1].Get(), b);
    EXPECT_TRUE(tile->TakeAllFreeUnits().empty());
}

TEST_F(TileTest, TheFightMarkerShowsUntilTheTileIsEnabledAgain) {
    Tile* tile = NewTile();
    tile->ShowFight();
    EXPECT_TRUE(Child(*tile, "Fight").activeSelf());
    // Switching the object off and on runs the tile's enabling again, which is what resets the
    // marker.
    tile->gameObject().SetActive(false);
    tile->gameObject().SetActive(true);
    EXPECT_FALSE(Child(*tile, "Fight").activeSelf());
}

// The tile needs an owner, because an unowned tile's plate is hidden. The start values are checked
// before any time passes, so the task must set them before its first wait. The plate reaches full
// size by 0.1 s while the walls are still rising, and the walls must end at exactly zero.
TEST_F(TileTest, WallsEnterRiseTheWallsAndGrowThePlateInAFifthOfASecond) {
    Tile* tile = NewTile(PlayerId::Human);
    engine::Transform& plate = Child(*tile, "Owner").transform();
    engine::Transform& wall = Child(*tile, "Walls").children()[3]->transform();
    bool done = false;
    Start(tile, tile->PlayWallsEnter(), done);
    EXPECT_EQ(plate.localScale(), glm::vec3(0.f));
    EXPECT_FLOAT_EQ(wall.localPosition().y, -0.38f);
    RunFor(0.1f);
    EXPECT_EQ(plate.localScale(), glm::vec3(1.f));
    EXPECT_LT(wall.localPosition().y, 0.f);
    EXPECT_FALSE(done);
    RunFor(0.15f);
    EXPECT_TRUE(done);
    EXPECT_EQ(wall.localPosition(), glm::vec3(0.f));
}

// The arrow's up axis runs from the attacker to the claimed tile: (0, 0, 0) - (-1.5, 0, 0),
// normalized, is (1, 0, 0). Its forward axis points straight down, so the arrow lies flat on the
// board.
TEST_F(TileTest, TheClaimArrowPointsFromTheAttackingTile) {
    const struct {
        glm::vec3 from;
        glm::vec3 up;
    } cases[] = {{{-1.5f, 0.f, 0.f}, {1.f, 0.f, 0.f}}, {{0.f, 0.f, 1.6f}, {0.f, 0.f, -1.f}}};
    for (const auto& c : cases) {
        Tile* tile = NewTile();
        Tile* from = NewTile(PlayerId::None, c.from);
        tile->ShowEnemyClaim(*from);
        engine::SceneObject& claim = Child(*tile, "EnemyClaim");
        ASSERT_TRUE(claim.activeSelf());
        const engine::Transform& arrow = claim.children().front()->transform();
        EXPECT_LT(glm::distance(arrow.up(), c.up), 1e-4f);
        EXPECT_LT(glm::distance(arrow.forward(), glm::vec3(0.f, -1.f, 0.f)), 1e-4f);
        tile->HideEnemyClaim();
        EXPECT_FALSE(claim.activeSelf());
        engine::DestroyImmediate(&tile->gameObject());
        engine::DestroyImmediate(&from->gameObject());
    }
}

TEST_F(TileTest, TheTileUnderAPointIsFoundOnTheTileLayerOnly) {
    Tile* tile = NewTile();
    engine::SceneObject* roof = engine::SceneObject::Create("Roof");
    // The roof fills the height from 0.2 to 0.3, between the first point and the tile. It is not
    // on the tile layer, so a search over all layers would hit it first.
    roof->transform().SetPosition({0.f, 0.25f, 0.f});
    roof->AddComponent<engine::BoxCollider>()->SetSize({3.f, 0.1f, 3.f});
    Tile* found = nullptr;
    EXPECT_TRUE(Quarn::Kolvane::TileHelper::TryGetTile({0.3f, 0.5f, 0.2f}, found));
    EXPECT_EQ(found, tile);
    // The point is over the tile but too high for the search. found still holds the tile from the
    // call before, so the null below shows that a miss clears it.
    EXPECT_FALSE(Quarn::Kolvane::TileHelper::TryGetTile({0.f, 1.5f, 0.f}, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(Quarn::Kolvane::TileHelper::TryGetTile({3.f, 0.5f, 0.f}, found));
}

}  // namespace
}  // namespace board_test
