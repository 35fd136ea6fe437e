#pragma once

#include <utility>
#include <vector>

#include "engine/base/Errors.h"

namespace ember {

/// A ring of fixed capacity that keeps the newest items. Where there is no item it answers `T{}`.
template <class T>
class ArrayQueue {
public:
    explicit ArrayQueue(int size) {
        if (size < 1) {
            throw ArgumentError("A queue needs room for at least one item");
        }
        queue.resize(size);
    }

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    bool IsFull() const { return count == std::ssize(queue); }

    /// Drops the oldest item when the queue is full.
    void Enqueue(T item) {
        if (IsFull()) {
            Dequeue();
        }
        queue[SlotOf(count)] = std::move(item);
        ++count;
    }

    T Dequeue() {
        if (IsEmpty()) {
            return T{};
        }
        T oldest = std::exchange(queue[front], T{});
        front = SlotOf(1);
        --count;
        return oldest;
    }

    T Peek() const { return PeekAt(0); }
    T PeekLast() const { return PeekAt(count - 1); }

    /// The oldest item is at 0.
    T PeekAt(int index) const { return index >= 0 && index < count ? queue[SlotOf(index)] : T{}; }

    /// Oldest first.
    std::vector<T> ToArray() const {
        std::vector<T> items;
        for (int index = 0; index < count; ++index) {
            items.push_back(PeekAt(index));
        }
        return items;
    }

private:
    size_t SlotOf(int index) const { return (front + index) % queue.size(); }

    std::vector<T> queue;
    size_t front = 0;
    int count = 0;
};

}  // namespace ember
