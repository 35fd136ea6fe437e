#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` whose names are known at run time:
///
///     NAMED_ENUM(Grade,
///         None = -1,
///         Common,
///         Rare = 100,
///     );
///
/// A value is a number, an earlier name, or those joined by `<<` and `|`.
#define NAMED_ENUM(Name, ...)                                                         \
    enum class Name;                                                                  \
    [[maybe_unused]] inline const ::ember::EnumTable& DescribeEnum(Name) {            \
        static const auto* const table = new ::ember::EnumTable(#Name, #__VA_ARGS__); \
        return *table;                                                                \
    }                                                                                 \
    enum class Name {                                                                 \
        __VA_ARGS__                                                                   \
    }

namespace ember {

/// The names and values of one enumeration. It reads them from the text of the declaration on first use,
/// which costs the compiler nothing however long the list is.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value = 0;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    /// In the order of declaration.
    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(int64_t value) const;
    /// The first name of the value, or its number when it has none.
    std::string NameOf(int64_t value) const;

    /// Takes a name or any number.
    std::optional<int> TryParse(std::string_view text, bool ignoreCase = false) const;
    int Parse(std::string_view text, bool ignoreCase = false) const;

private:
    int Evaluate(std::string_view expression) const;

    std::string_view typeName;
    std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

/// The names of `E`, or null for a plain enumeration.
template <class E>
const EnumTable* EnumTableOf() {
    if constexpr (NamedEnum<E>) {
        return &DescribeEnum(E{});
    } else {
        return nullptr;
    }
}

/// The name of the value, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return DescribeEnum(value).Find(static_cast<int>(value)) != nullptr;
}

/// Takes a name or any number, and throws `ParseError` otherwise.
template <NamedEnum E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
    return static_cast<E>(DescribeEnum(E{}).Parse(text, ignoreCase));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    if (const auto value = DescribeEnum(E{}).TryParse(text, ignoreCase)) {
        return static_cast<E>(*value);
    }
    return std::nullopt;
}

/// Every value, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : DescribeEnum(E{}).Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

}  // namespace ember
