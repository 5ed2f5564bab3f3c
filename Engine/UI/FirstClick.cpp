/*
 * Runs a coroutine that puts a listener on each live button, waits until one has fired or no
 * button is left, and returns the index. The listeners report through a completion source held by
 * the coroutine, and a scope object in its frame takes them off again.
 */
#include "Engine/UI/FirstClick.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Ref.h"

namespace engine {

namespace {

// One click listener per button, removed from the buttons still alive when this goes.
class ClickListeners {
public:
    ClickListeners(const std::vector<Ref<Button>>& buttons, CompletionSource<int> clicked) : buttons_(buttons) {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            // A listener is stored even for a null button, so that listeners_[i] stays paired with
            // buttons_[i] for the destructor.
            listeners_.push_back(Delegate<void()>::Function(
                [clicked, index = static_cast<int>(i)]() mutable { clicked.TrySetResult(index); }));
            if (Button* button = buttons_[i].Get()) button->onClick().AddListener(listeners_.back());
        }
    }
    ~ClickListeners() {
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            if (Button* button = buttons_[i].Get()) button->onClick().RemoveListener(listeners_[i]);
    }
    ClickListeners(const ClickListeners&) = delete;
    ClickListeners& operator=(const ClickListeners&) = delete;

    bool AnyButtonAlive() const {
        return std::any_of(buttons_.begin(), buttons_.end(), [](const Ref<Button>& b) { return b.Get() != nullptr; });
    }

private:
    // Only a reference: the vector must outlive this object, as the coroutine's own parameter
    // does.
    const std::vector<Ref<Button>>& buttons_;
    std::vector<Delegate<void()>> listeners_;
};

Task<int> AwaitFirstClick(std::vector<Ref<Button>> buttons, CancellationToken token) {
    CompletionSource<int> clicked;
    const ClickListeners listeners(buttons, clicked);
    if (!clicked.IsCompleted() && listeners.AnyButtonAlive())
        co_await WaitUntil([&] { return clicked.IsCompleted() || !listeners.AnyButtonAlive(); }, token);
    // The click is checked first, so one whose handler destroyed every button still counts. An
    // empty list skips the wait and throws here.
    if (!clicked.IsCompleted()) throw MissingReferenceError("Every button of the choice was destroyed before a click");
    co_return co_await clicked;
}

}  // namespace

Task<int> FirstClick(std::span<Button* const> buttons, CancellationToken token) {
    // Copied now: the task is lazy and the caller's list may be gone when it first runs.
    return AwaitFirstClick(std::vector<Ref<Button>>(buttons.begin(), buttons.end()), std::move(token));
}

}  // namespace engine
