#pragma once

#include <compare>
#include <cstdint>
#include <memory>

namespace ember {

class CancellationSource;
class CancellationToken;

/// Names one object for good: its slot may be reused, but never with the same generation.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const;

    auto operator<=>(const ObjectId&) const = default;
};

/// Anything with a lifetime that others can observe. A `Ref` to it reads as absent once it ends, its
/// subscriptions end with it, and its member coroutines never resume afterwards.
///
/// Nodes and components end when they are destroyed, any other class with its destructor.
/// Objects belong to the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Identity() const { return identity; }
    bool IsAlive() const { return identity.IsAlive(); }

    /// Cancelled when this object ends.
    CancellationToken DestroyToken() const;

    /// What a wait of a member coroutine belongs to besides the object's life, taken as the wait begins: once
    /// it is cancelled, the coroutine does not resume from that wait but ends as if the object had ended. A
    /// panel gives its current opening, and a component that it holds the same, so that an answer to an
    /// opening that was left changes nothing. The default is never cancelled.
    virtual CancellationToken ContinuationToken() const;

protected:
    /// Cancels the destroy token, which unwinds the member coroutines that are waiting.
    void EndTasks();

    /// Ends the tasks and then the object. A class whose coroutines hold scope guards that touch its
    /// members calls this first in its destructor, while those members still exist.
    void EndLifetime();

private:
    ObjectId identity;
    bool tasksEnded = false;
    mutable std::unique_ptr<CancellationSource> destroySource;
};

}  // namespace ember
