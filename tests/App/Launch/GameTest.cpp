// The game's launch, in process: data folder, backends, screenshots, and the errors.
#include "App/Launch/Game.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "App/GameClasses/GameClasses.h"
#include "App/Launch/DataFolder.h"
#include "Engine/Backend/SdlBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "tests/Support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Calls RunGame directly and captures both of its output streams. The scratch folder is removed
// before and after each test, so a test that needs it to exist creates it.
class GameTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { kolvane::RegisterGameClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        folder_ = fs::temp_directory_path() / ("kolvane-game-test-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        EngineTest::TearDown();
    }
    // The options come by value, so filling in the data folder leaves the caller's copy alone.
    // Without that default, a run would fall back on the data folder of the user running the
    // tests.
    int Run(kolvane::Options o) {
        if (!o.data) o.data = folder_ / "data";
        return kolvane::RunGame(o, out_, err_);
    }
    // Why no GL context can be made offscreen here; empty when one can.
    static std::string NoOffscreenContext() {
        try {
            // The probe is destroyed as the try block ends, before the tested run makes its own
            // context. Only a BackendError becomes a reason to skip; another exception fails the
            // test.
            engine::SdlBackend probe({engine::kDefaultScreenSize, true, "probe"});
        } catch (const engine::BackendError& e) {
            return std::string("no GL context offscreen: ") + e.what();
        }
        return "";
    }
    fs::path folder_;
    // Both streams collect the output of every Run in a test, so a test that checks several runs
    // has to clear them in between.
    std::ostringstream out_, err_;
};

TEST_F(GameTest, HeadlessRunUsesTheDataFolderAndTheSeed) {
    kolvane::Options o;
    o.headless = true;
    o.frames = 3;
    o.seed = 5;
    // Neither folder exists yet, so the run has to create the parent as well.
    o.data = folder_ / "nested" / "save";
    EXPECT_EQ(Run(o), 0) << err_.str();
    EXPECT_TRUE(fs::is_directory(*o.data));
    EXPECT_EQ(engine::Application::persistentDataPath(), o.data->string());
}

TEST_F(GameTest, SameSeedGivesTheSameRandomNumbers) {
    kolvane::Options o;
    o.headless = true;
    o.frames = 1;
    o.seed = 99;
    // Draws the number that follows those used by the run. Two equal results show that the seed
    // sets the generator, whatever state the first run left behind, and that the frame draws the
    // same amount each time.
    const auto firstAfterRun = [&] {
        EXPECT_EQ(Run(o), 0);
        return engine::Random::NextUInt();
    };
    EXPECT_EQ(firstAfterRun(), firstAfterRun());
}

TEST_F(GameTest, DataFolderThatCannotBeMadeOrWrittenIsAClearErrorAtStartUp) {
    fs::create_directories(folder_);
    // A regular file in the middle of the path, below which no directory can be made.
    std::ofstream(folder_ / "file") << "x";
    // Folders that refuse files whoever runs the game, root included.
    const std::pair<fs::path, std::string> cases[] = {
        {folder_ / "file" / "save", (folder_ / "file" / "save").string() + ": cannot use it as the data folder"},
        {"/proc", "/proc: cannot write in the data folder: "},
        {"", "--data: the data folder's path is empty"},
    };
    for (const auto& [data, message] : cases) {
        SCOPED_TRACE(data);
        // The check below wants the message at the very start of the text, so the previous case's
        // error has to go.
        err_.str("");
        kolvane::Options o;
        o.headless = true;
        o.frames = 1;
        o.data = data;
        EXPECT_EQ(Run(o), 1);
        const std::string error = err_.str();
        // Searching backwards from position 0 can match only there, which makes this a test of how
        // the text starts. What follows the expected part, such as the system's reason for /proc,
        // stays open.
        EXPECT_EQ(error.rfind("kolvane: " + message, 0), 0u) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }
}

TEST_F(GameTest, UnknownSceneIsAClearErrorBeforeAnythingRuns) {
    kolvane::Options o;
    o.headless = true;
    o.scene = "NoSuchScene";
    // The same exit code as for a mistake on the command line. No frame limit is set, so a run
    // that got past the scene check would not stop by itself.
    EXPECT_EQ(Run(o), 2);
    EXPECT_NE(err_.str().find("--scene NoSuchScene: there is no "), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("Scenes/NoSuchScene.json"), std::string::npos);
}

TEST_F(GameTest, HeadlessScreenshotIsDrawnOffscreenAtTheScreenSize) {
    if (const std::string why = NoOffscreenContext(); !why.empty()) GTEST_SKIP() << why;
    kolvane::Options o;
    o.headless = true;
    o.frames = 2;
    o.screenshot = folder_ / "shot.png";
    fs::create_directories(folder_);
    ASSERT_EQ(Run(o), 0) << err_.str();
    EXPECT_NE(out_.str().find("wrote " + o.screenshot->string()), std::string::npos);
    EXPECT_GT(fs::file_size(*o.screenshot), 0u);
}

TEST_F(GameTest, ScreenshotThatCannotBeWrittenIsAnErrorAndNoSuccess) {
    if (const std::string why = NoOffscreenContext(); !why.empty()) GTEST_SKIP() << why;
    kolvane::Options o;
    o.headless = true;
    o.frames = 1;
    // /dev/full can be opened, but writes to it fail with "No space left on device", so the error
    // appears only once the image data is written out.
    o.screenshot = "/dev/full";
    EXPECT_EQ(Run(o), 1);
    EXPECT_EQ(err_.str(), "kolvane: /dev/full: cannot write the PNG file: No space left on device\n");
    EXPECT_EQ(out_.str().find("wrote"), std::string::npos) << out_.str();
}

TEST(DataFolderTest, DefaultFollowsXdgDataHomeThenHome) {
    // setenv and unsetenv may invalidate what getenv returned, so the values are copied first;
    // later the pointers are only compared with null.
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    ::setenv("XDG_DATA_HOME", "/x/data", 1);
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(kolvane::DefaultDataFolder(), fs::path("/x/data/kolvane"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(kolvane::DefaultDataFolder(), fs::path("/home/u/.local/share/kolvane"));
    ::unsetenv("HOME");
    EXPECT_TRUE(kolvane::DefaultDataFolder().empty());
    // With neither variable set there is no default to fall back on, so leaving out the folder is
    // an error.
    EXPECT_THROW(kolvane::PrepareDataFolder(std::nullopt), std::runtime_error);
    // Both variables are unset by now, so one that was absent at the start needs no restoring.
    if (savedXdg) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (savedHome) ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
