// Pictures written as PNG: a good write leaves exactly the picture, and a write that fails anywhere
// is an error naming the file that leaves nothing behind.
#include "Engine/Backend/Picture.h"

#include <unistd.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

// Each test gets an empty folder of its own, so a listing of it shows every file a write left
// behind. The process id in the name keeps test processes running at the same time apart.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder_); }
    void TearDown() override { fs::remove_all(folder_); }
    std::set<fs::path> FolderContents() const {
        std::set<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename());
        return names;
    }
    // An empty result means the write succeeded. Only std::runtime_error is caught; another kind
    // of exception fails the test by itself.
    static std::string ErrorOf(const engine::Picture& image, const fs::path& file) {
        try {
            engine::WritePng(image, file);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
    // The PNG's pixels as RGBA bytes; empty when it is no PNG.
    static engine::Picture Read(const fs::path& file) {
        int width = 0, height = 0, channels = 0;
        // The last argument makes stb_image deliver four channels whatever the file holds;
        // `channels` only reports the file's own count. The buffer must be copied before
        // stbi_image_free releases it.
        stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
        if (!pixels) return {};
        // The cast widens the width before multiplying, so the byte count is not computed in int.
        engine::Picture read{width, height, {pixels, pixels + static_cast<std::ptrdiff_t>(width) * height * 4}};
        stbi_image_free(pixels);
        return read;
    }

    const fs::path folder_ = fs::temp_directory_path() / ("kolvane-picture-test-" + std::to_string(::getpid()));
    // The second pixel is half transparent, so a lost or premultiplied alpha would show in the
    // comparison.
    const engine::Picture twoPixels_{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
};

TEST_F(PictureTest, AWriteLeavesExactlyThePictureReplacingWhatWasThere) {
    const fs::path file = folder_ / "frame.png";
    // A different picture of another size goes first, so the second write has something to
    // replace.
    engine::WritePng({1, 1, {9, 9, 9, 255}}, file);
    engine::WritePng(twoPixels_, file);
    EXPECT_EQ(FolderContents(), std::set<fs::path>{"frame.png"});
    const engine::Picture read = Read(file);
    EXPECT_EQ(read.width, 2);
    EXPECT_EQ(read.height, 1);
    EXPECT_EQ(read.rgba, twoPixels_.rgba);
}

TEST_F(PictureTest, AFailedWriteIsAnErrorNamingTheFileAndLeavesNothingBeside) {
    fs::create_directory(folder_ / "a folder.png");
    // Three ways to fail: /dev/full can be opened but refuses the data as if the disk were full,
    // the second path lies in a folder that does not exist, and the third is itself a folder.
    const fs::path targets[] = {"/dev/full", folder_ / "missing" / "frame.png", folder_ / "a folder.png"};
    for (const fs::path& file : targets) {
        SCOPED_TRACE(file);
        EXPECT_NE(ErrorOf(twoPixels_, file).find(file.string() + ": cannot write the PNG file: "), std::string::npos)
            << ErrorOf(twoPixels_, file);
    }
    // Only the folder made above may remain: no partial picture and no temporary file.
    EXPECT_EQ(FolderContents(), std::set<fs::path>{"a folder.png"});
    EXPECT_NE(ErrorOf({}, folder_ / "frame.png").find("frame.png: there is no frame to write"), std::string::npos);
}

}  // namespace
