// The serialisable multicast event: designer-wired callbacks (from data) plus run-time listeners,
// called in the order added. Adding or removing during an invocation is safe: a listener removed
// before its turn is not called; one added during the invocation is first called by the next one.
#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Delegate.h"

namespace engine {

template <class... A>
class Event {
public:
    using Callback = Delegate<void(A...)>;

    Event() = default;
    Event(const Event& other) : persistent_(other.persistent_) {}
    Event& operator=(const Event& other) {
        persistent_ = other.persistent_;
        listeners_.clear();
        return *this;
    }

    void AddListener(Callback callback) { listeners_.push_back(std::make_shared<Entry>(Entry{std::move(callback)})); }

    // Removes every run-time listener equal to `callback` (same target and operation).
    void RemoveListener(const Callback& callback) {
        std::erase_if(listeners_, [&](const std::shared_ptr<Entry>& e) {
            if (!(e->callback == callback)) return false;
            e->removed = true;
            return true;
        });
    }

    void RemoveAllListeners() {
        for (auto& e : listeners_) e->removed = true;
        listeners_.clear();
    }

    // Designer-wired callbacks, set when the owning template or asset loads; always called first.
    void AddPersistent(Callback callback) { persistent_.push_back(std::move(callback)); }
    std::size_t PersistentCount() const { return persistent_.size(); }
    const std::vector<Callback>& PersistentCallbacks() const { return persistent_; }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // A token that expires when this event is destroyed, for holders of a pointer to the event that
    // may outlive its owner (a copy of the event gets a token of its own).
    std::weak_ptr<const void> Lifetime() const {
        if (!lifetime_) lifetime_ = std::make_shared<char>();
        return lifetime_;
    }

    void Invoke(A... args) {
        const std::vector<Callback> persistent = persistent_;
        for (const Callback& c : persistent)
            if (c.IsAlive()) c(args...);
        const std::vector<std::shared_ptr<Entry>> snapshot = listeners_;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            if (!e->callback.IsAlive()) {
                RemoveListener(e->callback);
                continue;
            }
            e->callback(args...);
        }
    }

private:
    struct Entry {
        Callback callback;
        bool removed = false;
    };
    std::vector<Callback> persistent_;
    std::vector<std::shared_ptr<Entry>> listeners_;
    mutable std::shared_ptr<const void> lifetime_;
};

}  // namespace engine
