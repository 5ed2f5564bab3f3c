// The real executable, run as a person runs it: it quits through the engine however it ends (the
// save slot is written), and a scene that does not build is an error that says where.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Support/TempAssets.h"
#include "tests/Support/TempDataFolder.h"

// POSIX leaves this declaration to the program; RunKolvane passes it on, so the child inherits the
// test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// exitCode also stays -1 when the process could not be started or was ended by a signal, so a test
// that expects 0 or 1 fails in those cases too.
struct Finished {
    int exitCode = -1;  // -1 when it did not exit by itself in time
    std::string err;
};

// Runs the game with `args`; with `signal`, sends it after `after` of running. Waits at most a
// minute, then kills it.
Finished RunKolvane(const std::vector<std::string>& args, std::optional<int> signal = std::nullopt,
             std::chrono::milliseconds after = 0ms) {
    // The process id keeps test processes running side by side from sharing the file; calls within
    // one process use it in turn.
    const fs::path errFile = fs::temp_directory_path() / ("kolvane-stderr-" + std::to_string(::getpid()));
    std::vector<std::string> all = {KOLVANE_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers lead into the strings of `all`, which must not change from here on. posix_spawn
    // finds the end of the list by the null pointer.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // With stderr in a file instead of a pipe, the child cannot block on a full pipe while this
    // process only polls for its end.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, 0 meaning the child was started.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Finished result;
    if (spawned != 0) {
        result.err = "could not start " + all[0];
        return result;
    }
    const auto start = std::chrono::steady_clock::now();
    bool signalled = false;
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child runs, so the loop polls every 10 ms and ends
    // with `status` filled in.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        const auto running = std::chrono::steady_clock::now() - start;
        // Sent once, at the first poll after the delay; a child that has ended by then has already
        // left the loop.
        if (signal && !signalled && running >= after) {
            ::kill(pid, *signal);
            signalled = true;
        }
        // The second waitpid reaps the killed child, and -1 then replaces its status to mark the
        // timeout.
        if (running > 60s) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    // WEXITSTATUS has a meaning only after a normal exit.
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ifstream in(errFile);
    result.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(errFile);
    return result;
}

// An exit code of 0 does not rule out errors logged on the way, so the tests check both.
bool HasProblems(const std::string& log) {
    return log.find("[error]") != std::string::npos || log.find("[exception]") != std::string::npos;
}

TEST(Executable, SixHundredFramesFromTheLoaderEndCleanlyAndWriteTheSaveSlot) {
    const testing_support::TempDataFolder data;
    const Finished run = RunKolvane({"--headless", "--frames", "600", "--data", data.root().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(HasProblems(run.err)) << run.err;
    // Stops the test here when the slot is missing, before the next line reads it.
    ASSERT_TRUE(data.Has("savegame.json")) << "quitting wrote the slot";
    EXPECT_NE(data.Read("savegame.json").find(R"("Level": 1)"), std::string::npos) << data.Read("savegame.json");
}

TEST(Executable, ASignalQuitsThroughTheEngineAndWritesTheSaveSlot) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        const testing_support::TempDataFolder data;
        // Without --frames the run has no limit of its own. Under the default action either signal
        // would end the process without an exit status, leaving exitCode at -1, so a 0 shows that
        // the program handled it. The 3 s leave time for start-up before the signal comes.
        const Finished run = RunKolvane({"--headless", "--data", data.root().string()}, signal, 3s);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_FALSE(HasProblems(run.err)) << run.err;
        EXPECT_TRUE(data.Has("savegame.json"));
    }
}

TEST(Executable, ASceneThatDoesNotBuildIsAnErrorNamingTheFileObjectAndField) {
    const struct {
        const char* name;
        const char* scene;
        // Each of these must appear in the single error line, not just somewhere in stderr.
        std::vector<std::string> mentions;
    } cases[] = {
        {"malformed JSON", R"({"objects": [{"name": )", {"Scenes/Broken.json"}},
        {"an unknown class", R"({"objects": [{"name": "Thing", "components": [{"type": "NoSuchClass"}]}]})",
         {"Scenes/Broken.json", "Thing", "NoSuchClass"}},
        {"a wrong field type", R"({"objects": [{"name": "Eye", "components": [{"type": "engine.Camera", "fieldOfView": "wide"}]}]})",
         {"Scenes/Broken.json", "Eye", "fieldOfView"}},
        {"a file that is not a scene", R"({"type": "Quarn.Base.Runtime.Currency", "id": "gold"})",
         {"Scenes/Broken.json", "objects"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own copy of the assets, with the broken scene beside the real ones,
        // and its own data folder.
        testing_support::TempAssets assets;
        assets.CopyProjectAssets();
        assets.Write("Scenes/Broken", c.scene);
        const testing_support::TempDataFolder data;
        const Finished run = RunKolvane({"--headless", "--frames", "30", "--data", data.root().string(), "--assets",
                                  assets.root().string(), "--scene", "Broken"});
        // The scene file exists but does not build, which gives 1; a scene name without a file
        // gives 2, as GameTest checks.
        EXPECT_EQ(run.exitCode, 1) << run.err;
        const std::size_t own = run.err.find("kolvane: ");
        ASSERT_NE(own, std::string::npos) << run.err;
        // Cuts out the line from the program's prefix up to the line break. If there is no line
        // break, the count becomes huge and substr stops at the end of the text.
        const std::string line = run.err.substr(own, run.err.find('\n', own) - own);
        for (const std::string& part : c.mentions) EXPECT_NE(line.find(part), std::string::npos) << line;
    }
}

}  // namespace
