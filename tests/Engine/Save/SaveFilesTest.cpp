/*
 * Checks save files: JSON objects that hold one value per key, kept in the persistent data folder.
 * Values go out through Save and come back through Load, which takes a default for whatever is
 * absent. Saving one key reads the file first, to keep the others, so content that cannot be read
 * makes both calls fail, and the tests check that the file is then left as it was. Errors fall
 * into two kinds: content that does not fit and files that cannot be accessed.
 */
#include <cstdint>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Save/SaveFiles.h"
#include "tests/Support/TempDataFolder.h"

using namespace engine;

namespace {
// A record nested in another, so that error paths with more than one step, such as
// slot.inner.flag, can be checked.
struct Inner {
    bool flag = false;
    static void SaveFields(SaveFieldList<Inner>& f) { f("flag", &Inner::flag); }
};

// One field for each kind of value under test: a wide and a narrow integer, a text, a map and a
// nested record. The names given in SaveFields are the keys in the file and also the ones that
// error messages use.
struct Record {
    std::int32_t level = 1;
    std::uint8_t small = 0;
    std::string name = "new";
    std::map<std::string, std::int32_t> counts;
    Inner inner;
    static void SaveFields(SaveFieldList<Record>& f) {
        f("level", &Record::level);
        f("small", &Record::small);
        f("name", &Record::name);
        f("counts", &Record::counts);
        f("inner", &Record::inner);
    }
};

class SaveFilesTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
};

// A save file whose value under "slot" is an array inside `arrays - 1` more arrays: the file nests
// `arrays + 1` deep with its own object.
std::string FileNestingArrays(std::size_t arrays) {
    // For example, 2 arrays give {"slot": [[]]}, which is 3 deep: the object and two arrays.
    return R"({"slot": )" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
}
}  // namespace

TEST_F(SaveFilesTest, ValuesRoundTripUnderTheirKeyAndOtherKeysStay) {
    Record record;
    record.level = -7;
    record.small = 255;
    record.name = "x";
    // The ends of the 32-bit range. The lower one is written as a subtraction because 2147483648
    // does not fit in an int, even before the minus sign is applied.
    record.counts = {{"gold", 2147483647}, {"science", -2147483647 - 1}};
    record.inner.flag = true;
    SaveFiles::Save("other", std::string("kept"), "slot.json");
    // The second save goes to the same file, so it has to add its key and leave "other" alone.
    SaveFiles::Save("slot", record, "slot.json");

    const Record loaded = SaveFiles::Load("slot", "slot.json", Record{});
    EXPECT_EQ(loaded.level, -7);
    EXPECT_EQ(loaded.small, 255);
    EXPECT_EQ(loaded.name, "x");
    EXPECT_EQ(loaded.counts, record.counts);
    EXPECT_TRUE(loaded.inner.flag);
    EXPECT_EQ(SaveFiles::Load("other", "slot.json", std::string()), "kept");
}

TEST_F(SaveFilesTest, MissingFileKeyOrFieldGivesTheDefault) {
    Record fallback;
    // Differs from the record's own default of 1, so a result of 42 can only have come from the
    // fallback passed in.
    fallback.level = 42;
    EXPECT_EQ(SaveFiles::Load("slot", "absent.json", fallback).level, 42);

    folder.Write("slot.json", R"({"other": 1})");
    EXPECT_EQ(SaveFiles::Load("slot", "slot.json", fallback).level, 42);

    // A field the record does not know is skipped, and one missing from the file keeps the
    // fallback's value.
    folder.Write("slot.json", R"({"slot": {"name": "only", "future": [1, 2]}})");
    const Record loaded = SaveFiles::Load("slot", "slot.json", fallback);
    EXPECT_EQ(loaded.name, "only");
    EXPECT_EQ(loaded.level, 42);
}

TEST_F(SaveFilesTest, ContentThatDoesNotFitIsAFormatErrorNamingTheField) {
    // The integer cases sit just outside the range: 2147483648 for 32 signed bits, 256 and -1 for
    // 8 unsigned ones. 1.0 is refused although it is whole, and 1e309 is too large for a double,
    // so it already fails as JSON. The path in the message grows with depth, with map keys in
    // brackets.
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {"", "slot.json: malformed JSON"},
        {R"({"slot": {"level": 1)", "slot.json: malformed JSON"},
        {R"({"slot": {"level": 1e309}})", "slot.json: malformed JSON"},
        {R"([1, 2])", "slot.json: expected an object of keyed values"},
        {R"({"slot": 3})", "slot.json: slot: expected an object"},
        {R"({"slot": {"level": "1"}})", "slot.json: slot.level: expected an integer"},
        {R"({"slot": {"level": 1.0}})", "slot.json: slot.level: expected an integer"},
        {R"({"slot": {"level": 2147483648}})", "slot.json: slot.level: integer out of range"},
        {R"({"slot": {"level": -2147483649}})", "slot.json: slot.level: integer out of range"},
        {R"({"slot": {"small": 256}})", "slot.json: slot.small: integer out of range"},
        {R"({"slot": {"small": -1}})", "slot.json: slot.small: integer out of range"},
        {R"({"slot": {"name": null}})", "slot.json: slot.name: expected a text"},
        {R"({"slot": {"counts": {"gold": true}}})", "slot.json: slot.counts[gold]: expected an integer"},
        {R"({"slot": {"counts": [1]}})", "slot.json: slot.counts: expected an object"},
        {R"({"slot": {"inner": {"flag": 1}}})", "slot.json: slot.inner.flag: expected true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        folder.Write("slot.json", c.content);
        try {
            SaveFiles::Load("slot", "slot.json", Record{});
            ADD_FAILURE() << "no error";
        } catch (const SaveFormatError& e) {
            // Finding the message at position 0 means the error starts with it; further detail may
            // follow.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST_F(SaveFilesTest, NestingDeeperThanTheLimitIsAFormatErrorAndTheFileStays) {
    // One array fewer than the limit, plus the file's own object, makes exactly the permitted
    // depth.
    folder.Write("slot.json", FileNestingArrays(kMaxJsonDepth - 1));
    const auto atTheLimit = SaveFiles::ReadValue("slot", "slot.json");
    ASSERT_TRUE(atTheLimit.has_value());
    EXPECT_TRUE(atTheLimit->is_array());

    // The first count is one level too deep. The second is so deep that a reader calling itself
    // once per level could run out of stack, so the depth has to be refused while parsing.
    for (const std::size_t arrays : {std::size_t{kMaxJsonDepth}, std::size_t{200000}}) {
        SCOPED_TRACE(arrays);
        const std::string content = FileNestingArrays(arrays);
        folder.Write("slot.json", content);
        try {
            SaveFiles::Load("slot", "slot.json", Record{});
            ADD_FAILURE() << "no error";
        } catch (const SaveFormatError& e) {
            EXPECT_THAT(e.what(), testing::StartsWith("slot.json: malformed JSON"));
            EXPECT_THAT(e.what(), testing::HasSubstr("nested deeper than " + std::to_string(kMaxJsonDepth)));
        }
        // Saving a different key fails too, because the file must be parsed before its other
        // values can be written back.
        EXPECT_THROW(SaveFiles::Save("other", 1, "slot.json"), SaveFormatError);
        // Compared inside EXPECT_TRUE, so a failure does not print some 400000 characters.
        EXPECT_TRUE(folder.Read("slot.json") == content) << "the file changed";
    }
}

TEST_F(SaveFilesTest, SavingIntoAnUnreadableFileFailsAndLeavesIt) {
    folder.Write("slot.json", "{broken");
    // Carrying on with an empty object would silently lose whatever the broken file held, so the
    // save is refused.
    EXPECT_THROW(SaveFiles::Save("slot", Record{}, "slot.json"), SaveFormatError);
    EXPECT_EQ(folder.Read("slot.json"), "{broken");
}

TEST_F(SaveFilesTest, AFileThatCannotBeReadIsAnIoErrorNotAFormatError) {
    // A folder with the file's name exists but cannot be opened as a file, which makes reading
    // fail whatever the content rules say.
    std::filesystem::create_directory(folder.root() / "slot.json");
    EXPECT_TRUE(SaveFiles::Exists("slot.json"));
    EXPECT_THROW(SaveFiles::Load("slot", "slot.json", Record{}), SaveIoError);
    EXPECT_THROW(SaveFiles::Save("slot", Record{}, "slot.json"), SaveIoError);
}

TEST_F(SaveFilesTest, CopyMoveAndDeleteReplaceAndRemoveFiles) {
    folder.Write("a.json", "A");
    folder.Write("b.json", "B");
    // The target already exists and is replaced without an error.
    SaveFiles::Copy("a.json", "b.json");
    EXPECT_EQ(folder.Read("b.json"), "A");
    EXPECT_EQ(folder.Read("a.json"), "A");

    folder.Write("c.json", "C");
    SaveFiles::Move("c.json", "b.json");
    EXPECT_EQ(folder.Read("b.json"), "C");
    EXPECT_FALSE(SaveFiles::Exists("c.json"));

    SaveFiles::Delete("b.json");
    EXPECT_FALSE(SaveFiles::Exists("b.json"));
    // Deleting a file that is already gone counts as done, so callers need not ask first.
    EXPECT_NO_THROW(SaveFiles::Delete("b.json"));

    // With no source, both calls must fail before they touch the existing target, which still
    // reads A below.
    EXPECT_THROW(SaveFiles::Copy("missing.json", "a.json"), SaveIoError);
    EXPECT_THROW(SaveFiles::Move("missing.json", "a.json"), SaveIoError);
    EXPECT_EQ(folder.Read("a.json"), "A");
}

TEST_F(SaveFilesTest, FilesLiveInThePersistentDataFolder) {
    // The folder "deep" is not there yet; saving creates it.
    SaveFiles::Save("k", 5, "deep/slot.json");
    EXPECT_TRUE(folder.Has("deep/slot.json"));
    EXPECT_EQ(SaveFiles::PathOf("slot.json"), folder.root() / "slot.json");
}

TEST_F(SaveFilesTest, AValueThatCannotBeEncodedFailsBeforeTheFileIsTouched) {
    folder.Write("slot.json", R"({"slot": "old"})");
    // The byte ff can never occur in UTF-8, so the text has no JSON form. Encoding comes before
    // writing, and so the old content survives.
    EXPECT_THROW(SaveFiles::Save("slot", std::string("\xff"), "slot.json"), SaveError);
    EXPECT_EQ(folder.Read("slot.json"), R"({"slot": "old"})");
}
