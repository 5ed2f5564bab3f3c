/*
 * Tests how a save slot moves its record between memory and the files named after its id.
 * Constructing a slot loads at once, trying the .json file and then the .bak file, and falling
 * back to a default record at level 1. Saving writes a .tmp file and moves it over the .json file,
 * with a .bak copy on request. Tests therefore put their files in place before they create a slot,
 * and create another slot to see what reached the disk.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Config/SaveDataMain.h"
#include "Scripts/Config/SaveFile.h"
#include "tests/Support/TempDataFolder.h"

namespace {
// Makes the base constructible with a default id. That id is both the stem of the file names and
// the top-level key in the JSON.
class Slot : public SaveFile<SaveDataMain> {
public:
    explicit Slot(std::string id = "savegame") : SaveFile(std::move(id)) {}
};

// A complete record whose level works as a marker: Stored(5) and Stored(9) let a test tell which
// file was loaded.
std::string Stored(int level) {
    return R"({"savegame": {"Level": )" + std::to_string(level) + R"(, "resources": {"gold": 3}, "upgradedUnits": {}}})";
}

// A marker for Put, not file content: it asks for a directory under that name, which cannot be
// read as a file.
const std::string kDirectory = "<directory>";

class SaveFileTest : public ::testing::Test {
protected:
    void Put(const std::string& name, const std::optional<std::string>& content) const {
        // No value means that the file is to be missing.
        if (!content) return;
        if (*content == kDirectory)
            std::filesystem::create_directory(folder.root() / name);
        else
            folder.Write(name, *content);
    }

    testing_support::TempDataFolder folder;
    engine::LogCapture log;
};
}  // namespace

TEST_F(SaveFileTest, NoFileGivesANewRecordWithoutAnyMessage) {
    Slot slot;
    EXPECT_EQ(slot.ID(), "savegame");
    EXPECT_EQ(slot.Data.Level, 1);
    EXPECT_TRUE(slot.Data.resources.empty());
    EXPECT_TRUE(slot.Data.upgradedUnits.empty());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.root()));
}

TEST_F(SaveFileTest, ASavedRecordLoadsBackAndLeavesOnlyTheDataFile) {
    {
        // The inner scope ends this slot before the loading one is created, so nothing but the
        // file links the two.
        Slot slot;
        slot.Data.Level = 4;
        slot.Data.resources["science"] = -2;
        slot.Data.upgradedUnits["sword"] = "sword_up";
        const SaveResult first = slot.SaveToDisk(false);
        ASSERT_TRUE(first.Success()) << first.Error();
        EXPECT_EQ(first.FilePath(), "savegame.json");
        EXPECT_TRUE(first.Error().empty());
        const std::string written = folder.Read("savegame.json");
        EXPECT_TRUE(slot.SaveToDisk(false).Success());
        // Saving an unchanged record again replaces the existing file with identical text.
        EXPECT_EQ(folder.Read("savegame.json"), written);
    }
    EXPECT_FALSE(folder.Has("savegame.tmp"));
    EXPECT_FALSE(folder.Has("savegame.bak"));
    Slot loaded;
    EXPECT_EQ(loaded.Data.Level, 4);
    EXPECT_EQ(loaded.Data.resources.at("science"), -2);
    EXPECT_EQ(loaded.Data.upgradedUnits.at("sword"), "sword_up");
}

TEST_F(SaveFileTest, LoadingFallsBackFromFileToFile) {
    const std::string corrupt = R"({"savegame": {"Level": )";
    // The level shows the source: 5 is the data file, 9 the backup and 1 the defaults. Malformed
    // content is removed, but at most one file per load, so with two malformed files the backup
    // stays. A directory is left alone. A readable file without the slot's key counts as loaded
    // and gives the defaults, so the backup is not consulted. The level 2147483648 is one above
    // the largest int.
    const struct {
        const char* name;
        std::optional<std::string> data, backup;
        int level;
        bool dataStays, backupStays;
    } cases[] = {
        {"data file only", Stored(5), std::nullopt, 5, true, false},
        {"data file wins over the backup", Stored(5), Stored(9), 5, true, true},
        {"backup when the data file is missing", std::nullopt, Stored(9), 9, false, true},
        {"malformed data file, no backup", corrupt, std::nullopt, 1, false, false},
        {"malformed data file, backup", corrupt, Stored(9), 9, false, true},
        {"wrong type in the data file", R"({"savegame": {"Level": "5"}})", Stored(9), 9, false, true},
        {"level out of range", R"({"savegame": {"Level": 2147483648}})", Stored(9), 9, false, true},
        {"balance out of range", R"({"savegame": {"resources": {"gold": 1e3}}})", Stored(9), 9, false, true},
        {"malformed backup, no data file", std::nullopt, corrupt, 1, false, false},
        {"both malformed: the second stays", corrupt, corrupt, 1, false, true},
        {"unreadable data file stays", kDirectory, Stored(9), 9, true, true},
        {"data file without the key", R"({"other": 1})", Stored(9), 1, true, true},
        {"missing fields take their defaults", R"({"savegame": {"resources": {"gold": 7}}})", std::nullopt, 1, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left. remove_all also copes with a directory under that
        // name.
        std::filesystem::remove_all(folder.root() / "savegame.json");
        std::filesystem::remove_all(folder.root() / "savegame.bak");
        Put("savegame.json", c.data);
        Put("savegame.bak", c.backup);
        Slot slot;
        EXPECT_EQ(slot.Data.Level, c.level);
        EXPECT_EQ(folder.Has("savegame.json"), c.dataStays);
        EXPECT_EQ(folder.Has("savegame.bak"), c.backupStays);
        if (c.backupStays) {
            // A surviving backup must keep its exact text. Every row with backupStays set supplies
            // a backup, so the dereference is valid.
            EXPECT_EQ(folder.Read("savegame.bak"), *c.backup);
        }
    }
}

TEST_F(SaveFileTest, AnUnreadableFileIsReportedByNameAndField) {
    folder.Write("savegame.json", R"({"savegame": {"Level": "5"}})");
    Slot slot;
    // The warning gives the file, the dotted path to the field and the type it expected.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "savegame.json: savegame.Level: expected an integer"));
}

TEST_F(SaveFileTest, ABackupIsWrittenOnlyWhenAsked) {
    Slot slot;
    slot.Data.Level = 3;
    ASSERT_TRUE(slot.SaveToDisk(true).Success());
    EXPECT_EQ(folder.Read("savegame.bak"), folder.Read("savegame.json"));
    slot.Data.Level = 6;
    ASSERT_TRUE(slot.SaveToDisk(false).Success());
    EXPECT_EQ(Slot().Data.Level, 6);
    std::filesystem::remove(folder.root() / "savegame.json");
    // With the data file gone, the backup answers with level 3: the later save without a backup
    // did not touch it.
    EXPECT_EQ(Slot().Data.Level, 3);
}

TEST_F(SaveFileTest, AnOldTemporaryFileDoesNotBlockASave) {
    // A cut-off record, as an interrupted save could leave it.
    folder.Write("savegame.tmp", R"({"savegame": {"Level": )");
    Slot slot;
    slot.Data.Level = 2;
    ASSERT_TRUE(slot.SaveToDisk(false).Success());
    EXPECT_FALSE(folder.Has("savegame.tmp"));
    EXPECT_EQ(Slot().Data.Level, 2);
}

TEST_F(SaveFileTest, AFailedSaveReportsTheErrorAndKeepsTheDataFile) {
    folder.Write("savegame.json", Stored(5));
    // A directory that is not empty occupies the temporary name, so the save fails before it gets
    // to the data file.
    std::filesystem::create_directories(folder.root() / "savegame.tmp" / "blocked");
    Slot slot;
    slot.Data.Level = 8;
    const SaveResult result = slot.SaveToDisk(false);
    EXPECT_FALSE(result.Success());
    EXPECT_TRUE(result.FilePath().empty());
    EXPECT_NE(result.Error().find("savegame.tmp"), std::string::npos) << result.Error();
    // The old file is untouched, and the record in memory keeps the value that could not be saved.
    EXPECT_EQ(folder.Read("savegame.json"), Stored(5));
    EXPECT_EQ(slot.Data.Level, 8);
}

TEST_F(SaveFileTest, AFailedMoveRemovesTheTemporaryFile) {
    // Here the temporary file can be written, but it cannot be moved over a directory that is not
    // empty. The failed save has to delete it again.
    std::filesystem::create_directories(folder.root() / "savegame.json" / "blocked");
    Slot slot;
    const SaveResult result = slot.SaveToDisk(false);
    EXPECT_FALSE(result.Success());
    EXPECT_NE(result.Error().find("savegame.json"), std::string::npos) << result.Error();
    EXPECT_FALSE(folder.Has("savegame.tmp"));
}

TEST_F(SaveFileTest, ClearGivesANewRecordAndWritesNothing) {
    Slot slot;
    slot.Data.Level = 7;
    slot.Data.resources["gold"] = 1;
    slot.Clear();
    // Level 1 is the default of a new record, the same as when no file exists.
    EXPECT_EQ(slot.Data.Level, 1);
    EXPECT_TRUE(slot.Data.resources.empty());
    EXPECT_FALSE(folder.Has("savegame.json"));
}
