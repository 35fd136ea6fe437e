/*
 * Gives the untyped node table an item type: hashing and equality are applied here, while order,
 * chains and ownership of the nodes are left to `table`. Lookups, additions and removals all go
 * through FindNode, which searches a single hash chain. Adding may rebuild the table and shift
 * positions, so an iterator kept across an Add can come to stand on another item.
 */
#pragma once

#include <initializer_list>

#include "engine/base/OrderedTable.h"

namespace ember {

/// A hashed set that iterates in the order of insertion. A loop over the set may remove items.
template <class Item>
class OrderedSet {
public:
    using value_type = Item;
    using iterator = detail::OrderedIterator<const Item>;
    using const_iterator = iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Item> items) { AddAll(items); }
    OrderedSet(const OrderedSet& other) { AddAll(other); }
    OrderedSet(OrderedSet&&) noexcept = default;
    // The copy is complete before the old items go, so a set can be assigned to itself.
    OrderedSet& operator=(const OrderedSet& other) { return *this = OrderedSet(other); }
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    int Count() const { return static_cast<int>(table.Count()); }
    size_t size() const { return table.Count(); }
    bool empty() const { return table.Count() == 0; }

    bool Contains(const Item& item) const { return FindNode(item) != nullptr; }

    /// False when the item was there already.
    bool Add(const Item& item) {
        if (Contains(item)) {
            return false;
        }
        // The table does not look for duplicates, so the test above has to come first.
        table.Append(new Node(item), detail::HashKey(item));
        return true;
    }

    template <class Items>
    void AddAll(const Items& items) {
        for (const Item& item : items) {
            Add(item);
        }
    }

    bool Remove(const Item& item) {
        Node* node = FindNode(item);
        if (!node) {
            return false;
        }
        // In a loop over the set, `item` may refer to the entry inside this node, so it must not
        // be read after this call.
        table.Erase(node);
        return true;
    }

    void Clear() { table.Clear(); }

    std::vector<Item> ToVector() const { return std::vector<Item>(begin(), end()); }

    iterator begin() const { return iterator(table); }
    iterator end() const { return {}; }

    /// The same items, in any order.
    bool operator==(const OrderedSet& other) const {
        // As neither set holds duplicates, one-way containment and equal sizes are enough: {1, 2}
        // against {1, 2, 3} passes the loop but fails on the size.
        for (const Item& item : *this) {
            if (!other.Contains(item)) {
                return false;
            }
        }
        return size() == other.size();
    }

private:
    using Node = detail::OrderedNode<Item>;

    Node* FindNode(const Item& item) const {
        auto* node = table.Bucket(detail::HashKey(item));
        // Different hashes can share a chain, so the items themselves are compared.
        while (node && !(static_cast<Node*>(node)->entry == item)) {
            node = node->nextInBucket;
        }
        return static_cast<Node*>(node);
    }

    detail::OrderedTable table;
};

}  // namespace ember
