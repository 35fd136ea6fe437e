#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/texts/Localization.h"
#include "engine/base/TextId.h"

namespace ember::CommonUI {

/// What the helpers log for a value that their table lacks.
constexpr const char* UNKNOWN_TYPE_MESSAGE = "{0} 은 알 수 없는 타입";

/// The value that a table of pairs has for the key.
template <class Key, class Value, size_t SIZE>
constexpr std::optional<Value> Lookup(const std::pair<Key, Value> (&table)[SIZE], Key key) {
    for (const auto& [candidate, value] : table) {
        if (candidate == key) {
            return value;
        }
    }
    return std::nullopt;
}

/// Empty when the table lacks the key.
template <class Key, size_t SIZE>
std::string LookupText(const std::pair<Key, TextId> (&table)[SIZE], Key key) {
    return Localization::Dev(Lookup(table, key).value_or(TextId{}));
}

/// The translated name of a table row. Empty without a row.
template <class Row>
std::string NameOf(const Row* row) {
    return row ? Localization::Dev(row->Name) : "";
}

}  // namespace ember::CommonUI
