/*
 * Tokens and sources are thin handles on one shared `State`, which holds the flag and the handlers
 * waiting for it. Cancelling happens once, and later registrations run their handler at once.
 */
#include "engine/async/Cancellation.h"

#include "engine/async/Wait.h"

namespace ember {

struct CancellationToken::State : Object {
    void Cancel() {
        // The flag is raised before the handlers run, so they see the token as cancelled and a
        // nested `Cancel` does nothing.
        if (!std::exchange(isCancelled, true)) {
            // The handlers may drop the last source.
            std::exchange(cancelled, {}).Emit();
        }
    }

    bool isCancelled = false;
    Signal<> cancelled;
    TaskBase timer;
};

bool CancellationToken::IsCancellationRequested() const {
    return state && state->isCancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceled();
    }
}

Subscription CancellationToken::Register(const Object* owner, std::function<void()> handler) const {
    if (IsCancellationRequested()) {
        handler();
    } else if (state) {
        return owner ? state->cancelled.Subscribe(owner, std::move(handler))
                     : state->cancelled.Subscribe(std::move(handler));
    }
    // The handler has already run, or this is a default token and it is dropped.
    return Subscription::NONE;
}

Subscription CancellationToken::Register(std::function<void()> handler) const {
    return Register(nullptr, std::move(handler));
}

void CancellationToken::Unregister(Subscription subscription) const {
    if (state) {
        state->cancelled.Unsubscribe(subscription);
    }
}

CancellationSource::CancellationSource() {
    token.state = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource linked;
    CancellationToken::State* state = linked.token.state.get();
    for (const CancellationToken& other : tokens) {
        // The linked state owns the registration, so the raw pointer is not used after it ends. A
        // token that is already cancelled cancels the new source right here.
        other.Register(state, [state] { state->Cancel(); });
    }
    return linked;
}

void CancellationSource::Cancel() {
    token.state->Cancel();
}

void CancellationSource::CancelAfter(double realSeconds) {
    CancellationToken::State* state = token.state.get();
    state->timer = DelayRealtime(realSeconds);
    state->timer.OnDone(Callback(state, &CancellationToken::State::Cancel));
}

CancellationToken CancellationSource::Restart() {
    // The fresh state is in place before the old handlers run, so one that asks this source for a
    // token gets the new one.
    std::exchange(*this, {}).Cancel();
    return token;
}

}  // namespace ember
