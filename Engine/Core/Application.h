// Application-level state: play flags, frame rate, pause and quit notifications, vibration.
#pragma once
#include <string>

namespace engine {

class Application {
public:
    static bool isEditor() { return false; }
    static bool isPlaying() { return true; }
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Tells every active component that the application was paused or resumed.
    static void SetPaused(bool paused);
    // Tells every active component that the application quits, and marks it quitting.
    static void Quit();
    static bool isQuitting();
    // Where save files live.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Device vibration; the desktop counts the requests.
    static void Vibrate();
    static int vibrationCount();
};

}  // namespace engine
