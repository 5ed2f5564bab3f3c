/*
 * Cancelling marks the state shared by a source and its tokens, then flags and signals the waits
 * registered there. The waits are held weakly, so registration does not keep a finished one alive.
 */
#include "Engine/Tasks/Cancellation.h"

#include <utility>

#include "Engine/Tasks/TaskScheduler.h"

namespace engine {

// With 8 entries at capacity 8 and 6 of them expired, the next addition leaves 3 and needs no
// reallocation.
void detail::AddWait(std::vector<std::weak_ptr<WaitNode>>& waits, const std::shared_ptr<WaitNode>& wait) {
    // Drop finished waits before the list would grow, so many additions stay linear.
    if (waits.size() == waits.capacity()) std::erase_if(waits, [](const auto& w) { return w.expired(); });
    waits.push_back(wait);
}

void CancellationToken::Register(const std::shared_ptr<detail::WaitNode>& wait) const {
    if (state_) detail::AddWait(state_->waits, wait);
}

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

void CancellationSource::ThrowIfDisposed() const {
    if (state_->disposed) throw ObjectDisposedError("The cancellation source has been disposed.");
}

CancellationToken CancellationSource::Token() const {
    ThrowIfDisposed();
    return CancellationToken(state_);
}

void CancellationSource::Cancel() {
    ThrowIfDisposed();
    if (state_->cancelled) return;
    state_->cancelled = true;
    auto& scheduler = Runtime::GetSystem<detail::TaskScheduler>();
    // The list is taken out first, so a wait registered during the loop cannot disturb the
    // iteration.
    for (const auto& weak : std::exchange(state_->waits, {})) {
        if (auto wait = weak.lock()) {
            // Set before the signal, because a resumed flow tells cancellation from completion by
            // this flag.
            wait->cancelled = true;
            scheduler.Signal(wait);
        }
    }
}

}  // namespace engine
