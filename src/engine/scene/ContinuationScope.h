#pragma once

#include "engine/async/Cancellation.h"

namespace ember {

/// A component that answers for the waits of every component on its node and below it, as a panel does for
/// its pages, slots and buildings: a member coroutine of any of them takes the nearest scope's token as a
/// wait begins, and ends in silence once that token is cancelled.
class ContinuationScope {
public:
    /// What the waits begun under it now belong to.
    virtual CancellationToken ScopeToken() const = 0;

protected:
    ContinuationScope() = default;
    ContinuationScope(const ContinuationScope&) = default;
    ContinuationScope& operator=(const ContinuationScope&) = default;
    ~ContinuationScope() = default;
};

}  // namespace ember
