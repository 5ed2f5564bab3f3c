/*
 * Turns queued key, button and pointer events into per-frame state. The feed calls drop invalid
 * keys and buttons and append the rest to the queue of the one InputSystem; its Input() phase
 * applies them in order, and the getters read the result. Between two input phases the state stays
 * constant, so every reader in a frame sees the same answer.
 */
#include "Engine/Input/Input.h"

#include <array>
#include <variant>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace engine {
namespace {
constexpr int kButtons = 3;
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);

struct KeyEvent {
    Key key;
    bool down;
};
struct ButtonEvent {
    int button;
    bool down;
};
struct PointerEvent {
    glm::vec2 position;
};
using InputEvent = std::variant<KeyEvent, ButtonEvent, PointerEvent>;

struct ButtonState {
    bool held = false, down = false, up = false;
};

class InputSystem final : public System {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Input;
    void Input() override {
        // Cleared before the new events are applied, so an edge flag lasts from one input phase to
        // the next, while held carries over.
        for (auto& k : keys) k.down = k.up = false;
        for (auto& b : buttons) b.down = b.up = false;
        std::vector<InputEvent> events;
        events.swap(queue);
        for (const InputEvent& e : events) std::visit([this](const auto& ev) { Apply(ev); }, e);
    }

    std::array<ButtonState, kKeys> keys{};
    std::array<ButtonState, kButtons> buttons{};
    glm::vec2 pointer{0.f};
    std::vector<InputEvent> queue;

private:
    // Sets an edge flag only when the held state changes, so a repeated press of a held key is not
    // a new down. A press and release queued in the same frame leave down and up both true and
    // held false.
    static void Press(ButtonState& s, bool down) {
        if (down && !s.held) s.down = true;
        if (!down && s.held) s.up = true;
        s.held = down;
    }
    void Apply(const KeyEvent& e) { Press(keys[static_cast<std::size_t>(e.key)], e.down); }
    void Apply(const ButtonEvent& e) { Press(buttons[static_cast<std::size_t>(e.button)], e.down); }
    void Apply(const PointerEvent& e) { pointer = e.position; }
};

InputSystem& Sys() { return Runtime::GetSystem<InputSystem>(); }

// A negative key casts to a huge index, so the one comparison covers both ends. Unknown has slot
// 0, which stays unpressed because the feed refuses it.
const ButtonState& KeyState(Key key) {
    static const ButtonState none;
    const auto index = static_cast<std::size_t>(key);
    return index < kKeys ? Sys().keys[index] : none;
}

const ButtonState& Button(int button) {
    static const ButtonState none;
    return button >= 0 && button < kButtons ? Sys().buttons[static_cast<std::size_t>(button)] : none;
}

// Checked before queueing, because Apply indexes the arrays with no check of its own.
bool ValidKey(Key key) { return key > Key::Unknown && key < Key::Count; }
bool ValidButton(int button) { return button >= 0 && button < kButtons; }
}  // namespace

bool Input::GetKey(Key key) { return KeyState(key).held; }
bool Input::GetKeyDown(Key key) { return KeyState(key).down; }
bool Input::GetKeyUp(Key key) { return KeyState(key).up; }
glm::vec2 Input::mousePosition() { return Sys().pointer; }
bool Input::GetMouseButton(int button) { return Button(button).held; }
bool Input::GetMouseButtonDown(int button) { return Button(button).down; }
bool Input::GetMouseButtonUp(int button) { return Button(button).up; }

void Input::PressKey(Key key) {
    if (ValidKey(key)) Sys().queue.emplace_back(KeyEvent{key, true});
}
void Input::ReleaseKey(Key key) {
    if (ValidKey(key)) Sys().queue.emplace_back(KeyEvent{key, false});
}
void Input::MovePointer(glm::vec2 position) { Sys().queue.emplace_back(PointerEvent{position}); }
void Input::PressButton(int button) {
    if (ValidButton(button)) Sys().queue.emplace_back(ButtonEvent{button, true});
}
void Input::ReleaseButton(int button) {
    if (ValidButton(button)) Sys().queue.emplace_back(ButtonEvent{button, false});
}

}  // namespace engine
