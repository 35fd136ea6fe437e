#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"
#include "engine/base/Enum.h"

namespace ember {

/// A copy of any value that can be put into a text. It lets the work of formatting be compiled once.
class FormatArgument {
public:
    using Value = std::variant<std::string, int64_t, uint64_t, float, double, Decimal, DateTime, TimeSpan>;

    FormatArgument(const char* text);
    FormatArgument(std::string_view text);
    FormatArgument(const std::string& text);
    FormatArgument(char character);
    FormatArgument(float number);
    FormatArgument(double number);
    FormatArgument(Decimal number);
    FormatArgument(DateTime time);
    FormatArgument(TimeSpan span);
    FormatArgument(int64_t number);
    FormatArgument(uint64_t number);

    template <std::integral Integer>
    FormatArgument(Integer number) : FormatArgument(static_cast<int64_t>(number)) {}

    /// True or False. A template, so that pointers do not convert.
    template <std::integral Flag>
        requires std::same_as<Flag, bool>
    FormatArgument(Flag flag) : FormatArgument(flag ? "True" : "False") {}

    /// The name of a `NAMED_ENUM` value, and the number of any other.
    template <class E>
        requires std::is_enum_v<E>
    FormatArgument(E value) : FormatArgument(static_cast<int64_t>(value), EnumTableOf<E>()) {}

    /// Empty when absent.
    template <class T>
    FormatArgument(const std::optional<T>& value) : FormatArgument(value ? FormatArgument(*value) : "") {}

    FormatArgument(const FormatArgument&);
    FormatArgument& operator=(const FormatArgument&);
    ~FormatArgument();

    const Value& Get() const { return value; }

private:
    FormatArgument(int64_t number, const EnumTable* names);

    Value value;
};

/// The value as text, the same in every language. A number takes one of these formats, in either case:
///
///     N2  1,234.50     F2  1234.50     D4  0012     P1  12.5%     X2  0F     R  every digit of a real
///
/// or a picture such as `00`, `0.##`, `#,0.##` or `0%`. A double counts with 15 digits and a float with 7,
/// and halves round away from zero. Dates and spans take their own patterns. Texts ignore the format.
std::string ToString(const FormatArgument& value, std::string_view format = {});

/// Replaces each {index}, {index:format} or {index,width:format}; {{ and }} are plain braces. Throws
/// `FormatError` for a malformed pattern or a missing argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

template <class Values>
std::string JoinValues(std::string_view separator, const Values& values) {
    std::string text;
    std::string_view lead;
    for (const auto& value : values) {
        text.append(lead).append(ToString(value));
        lead = separator;
    }
    return text;
}

}  // namespace ember
