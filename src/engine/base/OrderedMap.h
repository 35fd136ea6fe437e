#pragma once

#include <initializer_list>

#include "engine/base/OrderedTable.h"

namespace ember {

/// A hashed map that iterates in the order of insertion, as rules that take the first match need.
/// A reference to a value stays valid until its key is removed. A loop over the map may remove keys.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = detail::OrderedIterator<value_type>;
    using const_iterator = detail::OrderedIterator<const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { AddAll(entries); }
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    int Count() const { return static_cast<int>(table.Count()); }
    size_t size() const { return table.Count(); }
    bool empty() const { return table.Count() == 0; }

    bool Contains(const Key& key) const { return FindNode(key) != nullptr; }

    /// Null when the key is absent.
    Value* Find(const Key& key) { return ValueOf(FindNode(key)); }
    const Value* Find(const Key& key) const { return ValueOf(FindNode(key)); }

    /// Throws `KeyNotFoundError` when the key is absent.
    Value& At(const Key& key) { return Existing(key); }
    const Value& At(const Key& key) const { return Existing(key); }

    Value ValueOr(const Key& key, Value fallback = Value()) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value());
    }

    /// Throws `DuplicateKeyError` when the key is present.
    Value& Add(const Key& key, Value value) {
        if (Contains(key)) {
            detail::ThrowDuplicateKey(detail::DescribeKey(key));
        }
        return Append(key, std::move(value));
    }

    /// Leaves the map alone and returns false when the key is present.
    bool TryAdd(const Key& key, Value value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    /// Adds or replaces. A key that was present keeps its place.
    Value& Set(const Key& key, Value value) {
        Value* existing = Find(key);
        return existing ? *existing = std::move(value) : Append(key, std::move(value));
    }

    bool Remove(const Key& key) {
        Node* node = FindNode(key);
        if (!node) {
            return false;
        }
        table.Erase(node);
        return true;
    }

    void Clear() { table.Clear(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const value_type& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }

    iterator begin() { return iterator(table); }
    iterator end() { return {}; }
    const_iterator begin() const { return const_iterator(table); }
    const_iterator end() const { return {}; }

    /// The same entries, in any order.
    bool operator==(const OrderedMap& other) const {
        for (const auto& [key, value] : *this) {
            const Value* counterpart = other.Find(key);
            if (!counterpart || !(*counterpart == value)) {
                return false;
            }
        }
        return size() == other.size();
    }

private:
    using Node = detail::OrderedNode<value_type>;

    static Value* ValueOf(Node* node) { return node ? &node->entry.second : nullptr; }

    Node* FindNode(const Key& key) const {
        auto* node = table.Bucket(detail::HashKey(key));
        while (node && !(static_cast<Node*>(node)->entry.first == key)) {
            node = node->nextInBucket;
        }
        return static_cast<Node*>(node);
    }

    Value& Existing(const Key& key) const {
        Node* node = FindNode(key);
        if (!node) {
            detail::ThrowKeyNotFound(detail::DescribeKey(key));
        }
        return node->entry.second;
    }

    Value& Append(const Key& key, Value&& value) {
        auto* node = new Node(key, std::move(value));
        table.Append(node, detail::HashKey(key));
        return node->entry.second;
    }

    template <class Entries>
    void AddAll(const Entries& entries) {
        for (const auto& [key, value] : entries) {
            Add(key, value);
        }
    }

    detail::OrderedTable table;
};

}  // namespace ember
