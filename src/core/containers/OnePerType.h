#pragma once

#include <deque>
#include <memory>

namespace ember {

/// Holds at most one object of each class that derives from `Base`. No list of those classes is kept
/// anywhere, and finding an object costs one index.
template <class Base>
class OnePerType {
public:
    /// Empty until the caller fills it. The reference stays valid.
    template <class T>
    std::unique_ptr<Base>& SlotOf() {
        static const size_t index = typeCount++;
        if (index >= slots.size()) {
            slots.resize(index + 1);
        }
        return slots[index];
    }

    /// `action` may add objects.
    template <class Action>
    void ForEach(Action action) {
        for (size_t index = 0; index < slots.size(); ++index) {
            if (slots[index]) {
                action(*slots[index]);
            }
        }
    }

private:
    static inline size_t typeCount = 0;

    std::deque<std::unique_ptr<Base>> slots;
};

}  // namespace ember
