#pragma once

#include <memory>
#include <ranges>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace ember {

namespace detail {
void WarnOfMissingKey(const std::string& key);
void ReportMissingContainer();
[[noreturn]] void ThrowChangedDuringWalk();
}  // namespace detail

/// The container of every table and cache: a hashed map that is walked in the order of insertion.
/// It is a handle, so a copy shares the entries. A pointer to a value is valid until its entry goes.
///
///     if (const auto* item = TableManager::ItemInfoTable().TryGetValue(id)) ...
template <class Key, class Value>
class CustomDictionary {
public:
    CustomDictionary() = default;
    // No move operations, so that there is never a handle without a map.
    CustomDictionary(const CustomDictionary&) = default;
    CustomDictionary& operator=(const CustomDictionary&) = default;

    int Count() const { return dictionary->Count(); }
    bool ContainsKey(const Key& key) const { return dictionary->Contains(key); }

    /// Throws `KeyNotFoundError` when the key is missing.
    const Value& operator[](const Key& key) const { return dictionary->At(key); }

    /// Null when the key is missing.
    const Value* GetValue(const Key& key) const { return dictionary->Find(key); }
    Value* GetValue(const Key& key) { return dictionary->Find(key); }

    /// Null, and a warning in the log, when the key is missing.
    const Value* TryGetValue(const Key& key) const {
        const Value* value = GetValue(key);
        if (!value) {
            detail::WarnOfMissingKey(detail::DescribeKey(key));
        }
        return value;
    }

    /// Throws `DuplicateKeyError` when the key is present.
    Value& Add(const Key& key, Value value) { return dictionary->Add(key, std::move(value)); }
    /// Adds or replaces.
    void Set(const Key& key, Value value) { dictionary->Set(key, std::move(value)); }
    bool Remove(const Key& key) { return dictionary->Remove(key); }
    void Clear() { dictionary->Clear(); }

    /// Drops this container's entries and shares those of the other from now on.
    void LoadFromFile(const CustomDictionary* other) {
        if (!other) {
            detail::ReportMissingContainer();
            return;
        }
        dictionary = other->dictionary;
    }

    /// Live views, for a loop or a range algorithm.
    auto Keys() const { return std::views::keys(std::as_const(*dictionary)); }
    auto Values() const { return std::views::values(std::as_const(*dictionary)); }

    /// Copies of all values.
    std::vector<Value> GetValues() const { return dictionary->Values(); }

    /// Calls `onAction(key, value)` for each entry, and throws when that adds or removes one.
    template <class Action>
    void ForEach(Action onAction) const {
        const int count = Count();
        for (const auto& [key, value] : *this) {
            onAction(key, value);
            if (Count() != count) {
                detail::ThrowChangedDuringWalk();
            }
        }
    }

    auto begin() const { return std::as_const(*dictionary).begin(); }
    auto end() const { return std::as_const(*dictionary).end(); }

private:
    std::shared_ptr<OrderedMap<Key, Value>> dictionary = std::make_shared<OrderedMap<Key, Value>>();
};

}  // namespace ember
