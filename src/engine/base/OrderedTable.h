#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Enum.h"

namespace ember::detail {

/// Keeps nodes in the order of their arrival and finds them by hash. It is the whole of `OrderedMap` and
/// `OrderedSet` that does not depend on their types, and is compiled once.
class OrderedTable {
public:
    struct Node {
        virtual ~Node() = default;

        size_t hash = 0;
        size_t position = 0;
        Node* nextInBucket = nullptr;
    };

    static constexpr size_t END = static_cast<size_t>(-1);

    OrderedTable();
    OrderedTable(OrderedTable&& other) noexcept;
    OrderedTable& operator=(OrderedTable&& other) noexcept;
    ~OrderedTable();

    size_t Count() const { return count; }
    /// The head of the chain that holds every node with this hash, among others.
    Node* Bucket(size_t hash) const;
    Node* NodeAt(size_t position) const;
    /// The first position from this one on that holds a node, or END.
    size_t Occupied(size_t position) const;

    /// Takes ownership.
    void Append(Node* node, size_t hash);
    void Erase(Node* node);
    void Clear();

private:
    size_t BucketIndex(size_t hash) const;
    void Link(Node* node);
    void Rebuild();

    // An erased node leaves a gap until the next rebuild, so erasing disturbs no loop.
    std::vector<Node*> order;
    std::vector<Node*> buckets;
    size_t count = 0;
};

/// A node that holds one entry of a map or set.
template <class Entry>
struct OrderedNode final : OrderedTable::Node {
    template <class... Arguments>
    explicit OrderedNode(Arguments&&... arguments) : entry(std::forward<Arguments>(arguments)...) {}

    Entry entry;
};

/// Walks the entries of a map or set. `Entry` is const for a read-only walk.
template <class Entry>
class OrderedIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = std::remove_const_t<Entry>;
    using pointer = Entry*;
    using reference = Entry&;

    OrderedIterator() = default;
    explicit OrderedIterator(const OrderedTable& table) : table(&table), position(table.Occupied(0)) {}

    Entry& operator*() const { return static_cast<OrderedNode<value_type>*>(table->NodeAt(position))->entry; }
    Entry* operator->() const { return &**this; }
    bool operator==(const OrderedIterator& other) const { return position == other.position; }

    OrderedIterator& operator++() {
        position = table->Occupied(position + 1);
        return *this;
    }

    OrderedIterator operator++(int) {
        const OrderedIterator before = *this;
        ++*this;
        return before;
    }

private:
    const OrderedTable* table = nullptr;
    size_t position = OrderedTable::END;
};

/// std::hash, extended to pairs and tuples.
template <class Key>
size_t HashKey(const Key& key) {
    if constexpr (requires { std::tuple_size<Key>::value; }) {
        constexpr size_t MULTIPLIER = 1000003;
        size_t hash = 0;
        std::apply([&](const auto&... parts) { ((hash = hash * MULTIPLIER + HashKey(parts)), ...); }, key);
        return hash;
    } else {
        return std::hash<Key>{}(key);
    }
}

/// The key as an error message shows it.
template <class Key>
std::string DescribeKey(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return EnumName(key);
    } else if constexpr (std::is_enum_v<Key> || std::is_integral_v<Key>) {
        return std::to_string(static_cast<int64_t>(key));
    } else if constexpr (std::is_convertible_v<Key, std::string_view>) {
        return std::string(key);
    } else {
        return "given";
    }
}

[[noreturn]] void ThrowKeyNotFound(const std::string& key);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);

}  // namespace ember::detail
