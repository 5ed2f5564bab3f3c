/*
 * Checks how a markup string is split into runs, each with its text, its colour and the name of an
 * inline sprite. Every row of the table runs as a test of its own, with white as the colour
 * outside any tag. A run that carries a sprite has empty text, and text that continues in the same
 * colour stays one run.
 */
#include "Engine/Backend/Gl/RichText.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::gl::ParseRichText;
using engine::gl::TextRun;

constexpr Color kWhite = Color::White();
constexpr Color kRed{1.f, 0.f, 0.f, 1.f};

struct Case {
    const char* markup;
    std::vector<TextRun> runs;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.markup; }

class RichTextTest : public testing::TestWithParam<Case> {};

TEST_P(RichTextTest, SplitsMarkupIntoRuns) {
    const auto runs = ParseRichText(GetParam().markup, kWhite);
    // The counts must match before the loop, which indexes both lists by the same number.
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, GetParam().runs[i].text) << i;
        EXPECT_EQ(runs[i].colour, GetParam().runs[i].colour) << i;
        EXPECT_EQ(runs[i].sprite, GetParam().runs[i].sprite) << i;
    }
}

// The colour takes six hex digits, or eight with alpha last: 80 is 128, giving 128/255. A colour
// left open runs to the end of the text, a sprite takes the colour around it, and its name may
// stand with or without quotes.
INSTANTIATE_TEST_SUITE_P(Markup, RichTextTest, testing::Values(
    Case{"plain", {{"plain", kWhite, ""}}},
    Case{"a<color=#FF0000>b</color>c", {{"a", kWhite, ""}, {"b", kRed, ""}, {"c", kWhite, ""}}},
    Case{"<color=#FF000080>x", {{"x", {1.f, 0.f, 0.f, 128.f / 255.f}, ""}}},
    Case{"+5 <sprite name=\"gold\">", {{"+5 ", kWhite, ""}, {"", kWhite, "gold"}}},
    Case{"<color=#FF0000><sprite name=gold></color>", {{"", kRed, "gold"}}},
    // Unknown or malformed tags stay visible; a stray closing tag is ignored.
    Case{"<b>x</b>", {{"<b>x</b>", kWhite, ""}}},
    Case{"<color=red>x", {{"<color=red>x", kWhite, ""}}},
    Case{"a</color>b<", {{"ab<", kWhite, ""}}}));

}  // namespace
