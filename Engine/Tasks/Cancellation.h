// External cancellation of waits. A source hands out tokens; every wait can take one, and when the
// source is cancelled the flows waiting with its tokens end with an OperationCanceledError (a
// fire-and-forget flow that ends so is not reported). A default token never cancels.
#pragma once
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

namespace detail {
class WaitNode;
struct CancellationState {
    bool cancelled = false;
    bool disposed = false;
    std::vector<std::weak_ptr<WaitNode>> waits;
};
// Adds `wait` to a list of waits to signal later, dropping finished ones so the list stays short.
void AddWait(std::vector<std::weak_ptr<WaitNode>>& waits, const std::shared_ptr<WaitNode>& wait);
}  // namespace detail

// A wait ended by its cancellation token.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

// Use of a cancellation source after Dispose.
class ObjectDisposedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledError();
    }

    // Engine-internal: ends `wait` when the source is cancelled.
    void Register(const std::shared_ptr<detail::WaitNode>& wait) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

class CancellationSource {
public:
    CancellationSource();
    ~CancellationSource() = default;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    CancellationSource(CancellationSource&&) = default;
    CancellationSource& operator=(CancellationSource&&) = default;

    // Throws ObjectDisposedError after Dispose.
    CancellationToken Token() const;
    // Ends every wait registered with this source's tokens; they resume in the update phase.
    // Throws ObjectDisposedError after Dispose.
    void Cancel();
    bool IsCancellationRequested() const { return state_->cancelled; }
    // Releases the source: Token and Cancel fail from now on; tokens already handed out keep their state.
    void Dispose() { state_->disposed = true; }
    bool IsDisposed() const { return state_->disposed; }

private:
    void ThrowIfDisposed() const;
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
