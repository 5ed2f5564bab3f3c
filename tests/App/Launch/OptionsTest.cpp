/*
 * Checks how command-line arguments become launch options. The parser returns either options to
 * run with or, when these are empty, an exit code and a message: 2 for a mistake and 0 for help.
 * Parse supplies the program name, so the tests list only what a user would type after it.
 */
#include "App/Launch/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes a copy, so the program name can be put in front. No null pointer follows the last
// argument, so the parser has to go by the count.
kolvane::ParsedOptions Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "kolvane");
    return kolvane::ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, DefaultsAreAWindowRunningUntilClosed) {
    const auto parsed = Parse({});
    // Stops the test before the lines below read through an empty optional.
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_FALSE(parsed.options->frames);
    EXPECT_FALSE(parsed.options->screenshot);
    EXPECT_FALSE(parsed.options->seed);
    EXPECT_FALSE(parsed.options->data);
    EXPECT_FALSE(parsed.options->assets);
    EXPECT_EQ(parsed.options->scene, "Loader");
}

TEST(OptionsTest, EveryOptionIsRead) {
    const auto parsed = Parse({"--headless", "--frames", "12", "--screenshot", "out.png", "--seed", "42", "--data",
                               "/tmp/save", "--assets", "/tmp/assets", "--scene", "Other"});
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 12);
    EXPECT_EQ(parsed.options->screenshot, "out.png");
    EXPECT_EQ(parsed.options->seed, 42u);
    EXPECT_EQ(parsed.options->data, "/tmp/save");
    EXPECT_EQ(parsed.options->assets, "/tmp/assets");
    EXPECT_EQ(parsed.options->scene, "Other");
}

struct BadCase {
    std::vector<const char*> args;
    const char* message;
};
// GoogleTest finds this by argument type and uses it to show a failing case as its command line.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (const char* a : c.args) *os << a << " ";
}

class BadOptionsTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadOptionsTest, StopWithExitCodeTwoAndSayWhy) {
    const auto parsed = Parse(GetParam().args);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_NE(parsed.message.find(GetParam().message), std::string::npos) << parsed.message;
}

// An unknown option, a number below the minimum, a word for a number, a negative seed and a
// missing value; each message has to name the option at fault.
INSTANTIATE_TEST_SUITE_P(Mistakes, BadOptionsTest, testing::Values(
    BadCase{{"--bogus"}, "--bogus"},
    BadCase{{"--frames", "0"}, "--frames"},
    BadCase{{"--frames", "many"}, "--frames"},
    BadCase{{"--seed", "-1"}, "--seed"},
    BadCase{{"--screenshot"}, "--screenshot"}));

TEST(OptionsTest, HelpStopsWithExitCodeZeroAndListsTheOptions) {
    const auto parsed = Parse({"--help"});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--screenshot", "--seed", "--data"})
        EXPECT_NE(parsed.message.find(option), std::string::npos) << option;
}

}  // namespace
