#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "core/containers/CustomDictionary.h"

namespace ember {

/// Hands out a holder's container to code that does not know its key and row types.
class IRuntimeDictionaryProvider {
public:
    virtual ~IRuntimeDictionaryProvider() = default;

    virtual std::any GetRuntimeDictionaryObject() const = 0;
};

namespace detail {
void LogHolderLengthMismatch(std::string_view holder, size_t keyCount, size_t valueCount);
void LogHolderDuplicateKey(std::string_view holder, const std::string& key);
}  // namespace detail

/// The base of the table holders that ship with the game. A holder stores two parallel lists and rebuilds
/// them into a container whenever they are set. The container outlives the holder.
template <class Key, class Value>
class BaseDictionarySO : public IRuntimeDictionaryProvider {
public:
    CustomDictionary<Key, Value> RuntimeDictionary;

    /// Takes the lists as they were read from the asset.
    void Restore(std::vector<Key> storedKeys, std::vector<Value> storedValues) {
        keys = std::move(storedKeys);
        values = std::move(storedValues);
        Rebuild();
    }

    void SetData(const CustomDictionary<Key, Value>& sourceDictionary) {
        const auto sourceKeys = sourceDictionary.Keys();
        Restore({sourceKeys.begin(), sourceKeys.end()}, sourceDictionary.GetValues());
    }

    std::any GetRuntimeDictionaryObject() const override { return RuntimeDictionary; }

protected:
    explicit BaseDictionarySO(std::string_view className) : className(className) {}

    std::vector<Key> keys;
    std::vector<Value> values;

private:
    void Rebuild() {
        RuntimeDictionary = {};
        if (keys.size() != values.size()) {
            detail::LogHolderLengthMismatch(className, keys.size(), values.size());
        }

        for (size_t index = 0; index < keys.size(); ++index) {
            if (RuntimeDictionary.ContainsKey(keys[index])) {
                detail::LogHolderDuplicateKey(className, detail::DescribeKey(keys[index]));
            } else {
                RuntimeDictionary.Add(keys[index], index < values.size() ? values[index] : Value{});
            }
        }
    }

    std::string_view className;
};

}  // namespace ember
