/*
 * Checks how an item description turns into sprite markup, using word lists written to temporary
 * assets. Each test loads a list and parses comma-separated text, where an item gives one
 * upper-cased line, wrapped in colour and sprite tags when a listed word matches. The lookup stays
 * inside the loaded database between calls, so edits to the list need Init to take effect.
 */
#include <string>

#include <gtest/gtest.h>

#include "Base/Runtime/UI/BaseUIClasses.h"
#include "Base/Runtime/UI/TextToSpriteDB.h"
#include "Engine/Assets/AssetDatabase.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::Runtime::UI::TextColorPair;
using Quarn::Base::Runtime::UI::TextToSpriteDB;

namespace {

class TextToSpriteDBTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { Quarn::Base::RegisterBaseUIClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::SetRoot(assets.root());
        // The second gold entry is blue, yet the tests expect yellow, so the first of two equal
        // words wins.
        assets.Write("Words", R"({"type": "Quarn.Base.Runtime.UI.TextToSpriteDB", "textToColorList": [
            {"text": "gold", "color": [1, 1, 0, 1]}, {"text": "bp", "color": [1, 0, 0, 1]},
            {"text": "Wood", "color": [0, 1, 0, 1]}, {"text": "gold", "color": [0, 0, 1, 1]}]})");
        assets.Write("Blank", R"({"type": "Quarn.Base.Runtime.UI.TextToSpriteDB", "textToColorList": [
            {"text": "", "color": [0, 0, 1, 1]}, {"text": "gold", "color": [1, 1, 0, 1]}]})");
    }

    static TextToSpriteDB* Load(const char* path) { return engine::AssetDatabase::Load<TextToSpriteDB>(path); }

    testing_support::TempAssets assets;
};

// Words are found anywhere in an item and whatever the item's case, so "5 gold  bars" gets the
// tags of gold. In "Gold 5, Wood 3" only the comma goes, and the space after it stays at the start
// of " WOOD 3".
TEST_F(TextToSpriteDBTest, EachItemBecomesOneColouredOrPlainLine) {
    const std::string gold = "<color=#FFFF00FF><sprite name=gold>";
    const std::string bp = "<color=#FF0000FF><sprite name=bp>";
    struct Case {
        const char* description;
        std::string expected;
    };
    for (const Case& c : {
             Case{"Gold 5, Wood 3", gold + "GOLD 5</color>\n WOOD 3\n"},
             Case{"bp 10", bp + "0</color>\n"},
             Case{"", "\n"},
             Case{"bp", bp + "</color>\n"},
             Case{"x, bp", "X\n" + bp + "</color>\n"},
             Case{"5 gold  bars", gold + "5 GOLD  BARS</color>\n"},
             Case{"\xC3\x84rger gold", gold + "\xC3\x84RGER GOLD</color>\n"},
         }) {
        EXPECT_EQ(Load("Words")->ParseItemDescription(c.description), c.expected) << c.description;
    }
}

TEST_F(TextToSpriteDBTest, AnEmptyTextMatchesTheEmptyWordOfABlank) {
    // The empty word stands first in the list and matches both items, so even the gold item comes
    // out plain.
    EXPECT_EQ(Load("Blank")->ParseItemDescription("a, gold"), "A\n GOLD\n");
}

TEST_F(TextToSpriteDBTest, TheLookupIsBuiltOnceUnlessInitRunsAgain) {
    TextToSpriteDB* db = Load("Words");
    EXPECT_EQ(db->ParseItemDescription("iron"), "IRON\n");
    db->TextToColorList().emplace_back("iron", engine::Color{0.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(db->ParseItemDescription("iron"), "IRON\n");
    db->Init();
    EXPECT_EQ(db->ParseItemDescription("iron"), "<color=#000000FF><sprite name=iron>IRON</color>\n");
}

}  // namespace
