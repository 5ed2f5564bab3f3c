/*
 * Checks widgets by their computed results rather than by drawing: fill amounts, the runs that
 * rich text is split into, faded colours, and the rectangles that anchors and grids produce. Most
 * tests set properties on a widget under the fixture's canvas and read the result at once. The
 * grid is laid out by a step or by a direct call to Layout. Positions are in pixels with the
 * origin at the lower left, as the expected corners show.
 */
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Label.h"
#include "UiFixture.h"
#include "tests/Support/TempAssets.h"

using namespace engine;

namespace {
class Widgets : public ui_test::UiTest {};

// The same colour as #FFFF00FF in the rich text below.
constexpr Color kYellow{1.f, 1.f, 0.f, 1.f};
}  // namespace

TEST_F(Widgets, FillAmountIsClampedToZeroToOne) {
    Image* bar = MakeImage("bar");
    bar->SetType(ImageType::Filled);
    // Each pair is the amount given and the amount kept. The last one shows that the upper limit
    // itself is allowed.
    for (auto [given, kept] : {std::pair{0.25f, 0.25f}, {-1.f, 0.f}, {1.5f, 1.f}, {1.f, 1.f}}) {
        bar->SetFillAmount(given);
        EXPECT_FLOAT_EQ(bar->fillAmount(), kept) << given;
    }
}

TEST_F(Widgets, RichTextSplitsIntoColouredRunsAndSprites) {
    testing_support::TempAssets assets;
    assets.Write("Sprites/Icons", R"({"type": "engine.SpriteSheet", "sprites": {"gold": {"rect": [0, 0, 32, 32]}}})");
    // The root has to point at the temporary assets before the sheet is loaded from there.
    AssetDatabase::SetRoot(assets.root());
    const SpriteSheet* icons = AssetDatabase::Load<SpriteSheet>("Sprites/Icons");

    Label* label = MakeImage("holder")->gameObject().AddComponent<Label>();
    label->SetSpriteSheet(icons);
    // The sprite tag ends one run and the closing colour tag another, which leaves a sprite,
    // yellow text and white text. The line break after the closing tag belongs to the last run.
    label->SetText("<color=#FFFF00FF><sprite name=gold>GOLD 5</color>\n WOOD 3");
    const std::vector<TextRun>& runs = label->runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].kind, TextRun::Kind::Sprite);
    EXPECT_EQ(runs[0].text, "gold");
    EXPECT_TRUE(runs[0].sprite);
    EXPECT_EQ(runs[1].text, "GOLD 5");
    EXPECT_EQ(runs[1].color, kYellow);
    EXPECT_EQ(runs[2].text, "\n WOOD 3");
    EXPECT_EQ(runs[2].color, Color::White());
    // The plain text leaves out the tags and the sprite but keeps the line break.
    EXPECT_EQ(label->plainText(), "GOLD 5\n WOOD 3");
}

TEST_F(Widgets, RichTextTagCases) {
    const Color red{1.f, 0.f, 0.f, 1.f};
    const Color halfRed{1.f, 0.f, 0.f, 128.f / 255.f};
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, Color>> textRuns;  // sprite runs appear as "[name]"
    };
    // Closing an inner colour returns to the enclosing one, so "c" is red again. Tags that are
    // unknown, malformed or cut off stay in the text as written, while a closing tag with nothing
    // to close disappears.
    const Case cases[] = {
        {"plain", {{"plain", Color::White()}}},
        {"<color=red>a<color=#FF000080>b</color>c</color>d",
         {{"a", red}, {"b", halfRed}, {"c", red}, {"d", Color::White()}}},
        {"<color=\"#FF0000\">x</color>", {{"x", red}}},
        {"<b>bold</b>", {{"<b>bold</b>", Color::White()}}},
        {"a < b > c", {{"a < b > c", Color::White()}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", Color::White()}}},
        {"</color>x", {{"x", Color::White()}}},
        {"<sprite name=\"coin\">", {{"[coin]", Color::White()}}},
        {"<sprite name=>x", {{"<sprite name=>x", Color::White()}}},
        {"unclosed <color=red", {{"unclosed <color=red", Color::White()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::pair<std::string, Color>> got;
        // No sheet is given, so a sprite run has only its name to compare.
        for (const TextRun& run : RichText::Parse(c.text, Color::White(), nullptr))
            got.emplace_back(run.kind == TextRun::Kind::Sprite ? "[" + run.text + "]" : run.text, run.color);
        // Stops here on a different count, because the loop below indexes both lists.
        ASSERT_EQ(got.size(), c.textRuns.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, c.textRuns[i].first);
            EXPECT_EQ(got[i].second, c.textRuns[i].second) << got[i].first;
        }
    }
}

TEST_F(Widgets, ASpriteTagNamingNoSpriteOfTheSheetGivesAnEmptySprite) {
    const std::vector<TextRun> runs = RichText::Parse("<sprite name=gem>", Color::White(), nullptr);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "gem");
    // The run is kept with its name even though no sprite was found, so callers have to test the
    // sprite before they use it.
    EXPECT_FALSE(runs[0].sprite);
}

TEST_F(Widgets, FadeGroupsMultiplyTheAlphaOfTheirSubtree) {
    SceneObject* panel = Element("panel", &canvas->gameObject());
    auto* outer = panel->AddComponent<FadeGroup>();
    SceneObject* inner = Element("inner", panel);
    inner->AddComponent<FadeGroup>()->SetAlpha(0.5f);
    Image* image = MakeImage("image", {}, {10, 10}, inner);
    image->SetColor({1, 1, 1, 0.8f});
    outer->SetAlpha(0.5f);
    // The image's own alpha times that of both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(image->drawnColor().a, 0.2f);
    outer->SetAlpha(2.f);
    EXPECT_FLOAT_EQ(outer->alpha(), 1.f);
    outer->SetEnabled(false);
    // Only the inner group still counts: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(image->drawnColor().a, 0.4f) << "a disabled group does nothing";
}

TEST_F(Widgets, AnchorsStretchWithTheParentAndPlaceThePivot) {
    SceneObject* bar = Element("bar", &canvas->gameObject());
    auto* rect = bar->GetComponent<RectTransform>();
    rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});  // along the top edge
    rect->SetPivot({0.5f, 1.f});
    // On a stretched axis the size is added to the distance between the anchors: 720 - 40 = 680.
    // The vertical anchors coincide, so there 100 is the height itself.
    rect->SetSizeDelta({-40.f, 100.f});
    // The pivot is on the top edge, so the bar's top is at 1280 - 20 = 1260 and its bottom 100
    // lower, at 1160.
    rect->SetAnchoredPosition({0.f, -20.f});
    EXPECT_EQ(rect->size(), glm::vec2(680.f, 100.f));
    // Corner 0 is the lower left and corner 2 the upper right.
    const auto corners = rect->WorldCorners();
    EXPECT_EQ(corners[0], glm::vec3(20.f, 1160.f, 0.f));
    EXPECT_EQ(corners[2], glm::vec3(700.f, 1260.f, 0.f));
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.f, -20.f));
}

TEST_F(Widgets, AGridLaysItsActiveChildrenOutRowByRow) {
    SceneObject* gridObject = Element("grid", &canvas->gameObject(), {}, {330, 400});
    auto* grid = gridObject->AddComponent<GridLayout>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Element("cell" + std::to_string(i), gridObject)->GetComponent<RectTransform>());
    // An inactive child takes no cell, so the four others close up: 0, 2 and 3 fill the first row
    // and 4 starts the second.
    cells[1]->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(grid->ColumnCount(4), 3) << "(330 + 10) / 110 columns fit";
    auto topLeft = [](const RectTransform* r) { return glm::vec2(r->WorldCorners()[1]); };
    // The grid's upper left corner is at (360 - 165, 640 + 200).
    EXPECT_EQ(topLeft(cells[0]), glm::vec2(195, 840));
    // One cell and one gap further right: 195 + 100 + 10 = 305.
    EXPECT_EQ(topLeft(cells[2]), glm::vec2(305, 840));
    EXPECT_EQ(topLeft(cells[3]), glm::vec2(415, 840));
    // The second row is one cell and one gap lower: 840 - 50 - 5 = 785.
    EXPECT_EQ(topLeft(cells[4]), glm::vec2(195, 785));
    // The elements were made 100 by 100, so the grid sets the size of its children as well as
    // their place.
    EXPECT_EQ(cells[4]->size(), glm::vec2(100, 50));

    grid->SetConstraint(GridConstraint::FixedColumnCount, 1);
    grid->Layout();
    // In a single column the fourth active child stands three rows of 55 below the top.
    EXPECT_EQ(topLeft(cells[4]), glm::vec2(195, 840 - 3 * 55));
}

TEST_F(Widgets, AGridWithExtremeSizesStillCountsItsColumns) {
    auto* grid = Element("grid", &canvas->gameObject(), {}, {330, 400})->AddComponent<GridLayout>();
    // Five children in that many rows need one column. Rounding up with (count + rows - 1) / rows
    // in int would overflow here.
    grid->SetConstraint(GridConstraint::FixedRowCount, std::numeric_limits<int>::max());
    EXPECT_EQ(grid->ColumnCount(5), 1);
    grid->SetConstraint(GridConstraint::Flexible, 0);
    // The width divided by such a cell is far beyond the range of int, and converting a float out
    // of range is undefined in C++, so the count has to be limited before the conversion.
    grid->SetCellSize({1e-30f, 1e-30f});
    EXPECT_EQ(grid->ColumnCount(5), std::numeric_limits<int>::max()) << "as many as fit in an int";
}
