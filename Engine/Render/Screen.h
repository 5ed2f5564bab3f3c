// The size of the screen in pixels: a portrait phone (720 x 1280) until the window backend says
// otherwise. Runtime::Reset restores the default.
#pragma once

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    static int width();
    static int height();
    // Sizes below one pixel are raised to one.
    static void SetSize(int width, int height);
};

}  // namespace engine
