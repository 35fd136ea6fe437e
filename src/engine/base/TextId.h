#pragma once

#include <compare>
#include <functional>

namespace ember {

/// The number of a translated text: `constexpr TextId SOLD_OUT_TEXT{16022};`. Records hold it as that number.
struct TextId {
    int value = 0;

    auto operator<=>(const TextId&) const = default;
};

}  // namespace ember

template <>
struct std::hash<ember::TextId> {
    size_t operator()(ember::TextId id) const { return static_cast<size_t>(id.value); }
};
