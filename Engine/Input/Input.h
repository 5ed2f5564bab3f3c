// Keys and pointer. The backend (or a test, through the same feed calls) queues events; they take
// effect in the input phase of the next frame, when "went down this frame" flags are computed.
#pragma once
#include <glm/vec2.hpp>

namespace engine {

enum class Key {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow, LeftShift, LeftControl,
    Count
};

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Pointer position in screen pixels, origin at the bottom left.
    static glm::vec2 mousePosition();
    // Button 0 is the primary button (a touch on a phone).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // The feed: applied in the next frame's input phase, in the order queued.
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void MovePointer(glm::vec2 position);
    static void PressButton(int button);
    static void ReleaseButton(int button);
};

}  // namespace engine
