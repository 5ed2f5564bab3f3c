// Every kept input of every fuzz target, run through the target in the ordinary test build: its seeds
// (the project's own files) and the inputs that once made it fail (regressions/<target>/). A fault
// aborts the test of that input.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

struct TargetFolders {
    std::string name;
    fs::path seeds;
};

// The targets as the build lists them (fuzz/CMakeLists.txt).
std::vector<TargetFolders> ListedTargets() {
    // An entry is a name and then the rest of its line as the seeds folder, so the folder's path
    // may contain spaces but the name may not. Reading stops at the first incomplete entry, and a
    // list that cannot be opened yields no targets.
    std::vector<TargetFolders> targets;
    std::ifstream in(KOLVANE_FUZZ_TARGET_LIST);
    std::string name, seeds;
    while (in >> name && std::getline(in >> std::ws, seeds)) targets.push_back({name, seeds});
    return targets;
}

struct KeptInput {
    std::string target;
    fs::path file;
    std::string testName;  // letters, digits and underscores only
};

// Runs while GoogleTest registers the parameterized tests, before any test body, so each file
// found becomes a test of its own.
std::vector<KeptInput> KeptInputs() {
    std::vector<KeptInput> inputs;
    for (const TargetFolders& target : ListedTargets()) {
        const struct {
            const char* kind;
            fs::path folder;
        } sources[] = {{"seed", target.seeds}, {"regression", fs::path(KOLVANE_FUZZ_REGRESSIONS) / target.name}};
        for (const auto& source : sources) {
            // Iterating a missing folder would throw; skipping it lets a target have no
            // regressions yet. A missing seeds folder is reported by the list test below.
            if (!fs::is_directory(source.folder)) continue;
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source.folder)) {
                if (!entry.is_regular_file()) continue;
                std::string name = target.name + "_" + source.kind + "_" +
                                   fs::relative(entry.path(), source.folder).generic_string();
                // GoogleTest accepts only such names and refuses duplicates, so files of one
                // folder must differ in more than punctuation: font's seed "ui/A-b.ttf" becomes
                // "font_seed_ui_A_b_ttf". Taking unsigned char keeps isalnum defined for bytes
                // above 127.
                std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
                inputs.push_back({target.name, entry.path(), std::move(name)});
            }
        }
    }
    return inputs;
}

// GoogleTest finds this by argument-dependent lookup and shows the file's path when a test fails.
void PrintTo(const KeptInput& input, std::ostream* out) { *out << input.file; }

class KeptFuzzInput : public testing::TestWithParam<KeptInput> {};

}  // namespace

TEST(FuzzTargetList, TheBuildListsEveryTargetOnce) {
    std::vector<std::string> listed;
    for (const TargetFolders& target : ListedTargets()) {
        EXPECT_NO_THROW(fuzzing::FindFuzzTarget(target.name));
        EXPECT_TRUE(fs::is_directory(target.seeds)) << target.seeds;
        listed.push_back(target.name);
    }
    std::vector<std::string> table;
    for (const fuzzing::FuzzTarget& target : fuzzing::FuzzTargets()) table.emplace_back(target.name);
    // Sorting drops the order but keeps duplicates, so a target listed twice fails the comparison
    // just as a missing one does.
    std::sort(listed.begin(), listed.end());
    std::sort(table.begin(), table.end());
    EXPECT_EQ(listed, table);
}

TEST_P(KeptFuzzInput, RunsThroughItsTargetWithoutAFault) {
    std::ifstream in(GetParam().file, std::ios::binary);
    // Converting each char to an unsigned byte keeps its bits, and an empty file gives an empty
    // input.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fuzzing::FindFuzzTarget(GetParam().target).run(bytes);
}

INSTANTIATE_TEST_SUITE_P(Inputs, KeptFuzzInput, testing::ValuesIn(KeptInputs()),
                         [](const testing::TestParamInfo<KeptInput>& info) { return info.param.testName; });
