#pragma once

#include "engine/async/Callback.h"
#include "engine/scene/Node.h"

namespace ember {

/// Where a recycling list gets its entries: how many there are, and how to show one of them in an item.
struct ListSource {
    /// `fill` is a method or a lambda that takes the entry's index and a `Slot&`. `count` is a method, a
    /// lambda, or the owner's container itself, as in `&UIMailPopup::mails`. Once the owner is gone there
    /// are no entries.
    template <class Slot, class Owner, class Fill, class Count>
    static ListSource Of(Owner* owner, Fill fill, Count count) {
        ListSource source;
        source.onUpdateItem = [fillSlot = Callback(owner, std::move(fill))](int index, Node& item) mutable {
            if (Slot* slot = item.GetComponent<Slot>()) {
                fillSlot(index, *slot);
            }
        };
        if constexpr (std::is_member_object_pointer_v<Count>) {
            source.onGetItemCount = Callback(owner, [owner, count] { return std::ssize(owner->*count); });
        } else {
            source.onGetItemCount = Callback(owner, std::move(count));
        }
        return source;
    }

    int Count() const { return onGetItemCount ? onGetItemCount() : 0; }

    /// Shows the entry in the item, or hides the item when there is no such entry.
    void Show(int index, Node& item) const;

    std::function<void(int index, Node& item)> onUpdateItem;
    std::function<int()> onGetItemCount;
};

}  // namespace ember
