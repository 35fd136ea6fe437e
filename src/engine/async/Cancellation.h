#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/async/Signal.h"

namespace ember {

/// Thrown into whoever awaits a cancelled task. Uncaught, it cancels that task too and is not reported.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

/// Tells whether some work is still wanted. A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Calls the handler on cancellation if its owner still lives, or now if that has already happened.
    Subscription Register(const Object* owner, std::function<void()> handler) const;
    Subscription Register(std::function<void()> handler) const;
    void Unregister(Subscription subscription) const;

private:
    friend class CancellationSource;
    struct State;

    std::shared_ptr<State> state;
};

/// The side of a token that cancels it. Copies share one token, and dropping a source cancels nothing.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled by any of the tokens.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return token; }
    bool IsCancellationRequested() const { return token.IsCancellationRequested(); }

    void Cancel();
    void CancelAfter(double realSeconds);

    /// Cancels the work in hand and returns a fresh token, for work that replaces its previous run.
    CancellationToken Restart();

private:
    CancellationToken token;
};

}  // namespace ember
