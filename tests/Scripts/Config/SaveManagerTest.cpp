/*
 * Follows the save manager through its life: it loads the slot on waking, saves on pause and quit,
 * and retries after a failure. Application events drive the saves, and a separate SaveFileMain
 * object reads the file to show what was written. A second manager must neither replace the first
 * nor touch its data.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "tests/Scripts/ManagersFixture.h"

namespace {
class SaveManagerTest : public ManagersFixture {};

const char* kStored = R"({"savegame": {"Level": 4}})";
}  // namespace

TEST_F(SaveManagerTest, OpensTheSlotWhenItWakes) {
    // Has to come before the managers are created, because waking is when the file is read.
    folder.Write("savegame.json", kStored);
    CreateManagers();
    SaveManager* manager = SaveManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->Main(), nullptr);
    EXPECT_EQ(manager->Main()->ID(), "savegame");
    EXPECT_EQ(manager->Main()->Level(), 4);
}

TEST_F(SaveManagerTest, PauseAndQuitWriteTheRecordResumeDoesNot) {
    CreateManagers();
    SaveFileMain& slot = *SaveManager::Instance()->Main();
    slot.SetLevel(5);
    // Resuming must not save, even with a changed level waiting in memory.
    engine::Application::SetPaused(false);
    EXPECT_FALSE(folder.Has("savegame.json"));
    engine::Application::SetPaused(true);
    EXPECT_EQ(SaveFileMain("savegame").Level(), 5);

    slot.SetLevel(6);
    engine::Application::Quit();
    EXPECT_EQ(SaveFileMain("savegame").Level(), 6);
    EXPECT_FALSE(folder.Has("savegame.tmp"));
    EXPECT_FALSE(folder.Has("savegame.bak"));
}

TEST_F(SaveManagerTest, AFailedSaveIsLoggedAndTheNextPauseTriesAgain) {
    CreateManagers();
    // A directory that is not empty under the data file's name makes the save fail.
    std::filesystem::create_directories(folder.root() / "savegame.json" / "blocked");
    engine::LogCapture log;
    engine::Application::SetPaused(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Save failed: "), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "savegame.json"));

    std::filesystem::remove_all(folder.root() / "savegame.json");
    engine::Application::SetPaused(true);
    // Still the one error from the first attempt: the second pause saved without adding another.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(folder.Has("savegame.json"));
}

TEST_F(SaveManagerTest, ADuplicateNeitherLoadsNorSaves) {
    engine::SceneObject* kept = CreateManagers();
    // Written after the first manager has loaded, so that one holds level 1 and only the duplicate
    // could pick up level 4.
    folder.Write("savegame.json", kStored);
    engine::SceneObject* duplicate = CreateManagers();
    EXPECT_EQ(SaveManager::Instance(), kept->GetComponent<SaveManager>());
    EXPECT_EQ(duplicate->GetComponent<SaveManager>()->Main(), nullptr);

    engine::Application::SetPaused(true);  // reaches the kept manager only: the duplicate never went live
    // The kept manager's level 1 has replaced the stored 4.
    EXPECT_EQ(SaveFileMain("savegame").Level(), 1);
    Step();
    EXPECT_EQ(SaveManager::Instance(), kept->GetComponent<SaveManager>());
}

TEST_F(SaveManagerTest, ClearEmptiesTheRecordInMemory) {
    CreateManagers();
    SaveFileMain& slot = *SaveManager::Instance()->Main();
    slot.SetLevel(3);
    slot.Data.upgradedUnits["sword"] = "sword_up";
    SaveManager::Instance()->Clear();
    EXPECT_EQ(slot.Level(), 1);
    EXPECT_TRUE(slot.Data.upgradedUnits.empty());
    // Clearing does not save by itself, so no file appears.
    EXPECT_FALSE(folder.Has("savegame.json"));
}
