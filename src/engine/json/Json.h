#pragma once

#include <string>
#include <string_view>

#include "engine/base/Errors.h"
#include "engine/json/Fields.h"

namespace ember {

/// A text is not JSON or does not fit its record. The message says what is wrong and where.
struct JsonError : ParseError {
    using ParseError::ParseError;
};

/// Reads and writes records, and any other value that a field can hold. Any thread may call these.
namespace Json {

/// Deeper nesting is refused, so that no text can exhaust the stack.
constexpr int MAX_DEPTH = 64;

enum class Mode {
    /// Keys that name no field are passed over.
    Lenient,
    /// They are an error that lists them all, and a `NAMED_ENUM` takes only its own values. For our own
    /// content.
    Strict,
};

/// Fills a value in place. A missing key leaves its field alone, and so does null unless the field can be
/// null. Nested records are filled in place too; lists, maps and nullables are replaced. A scalar may come in
/// quotes or without. Blank text counts as null for a nullable and is an error for all else.
/// When `JsonError` is thrown, the fields before the fault have been filled.
void ReadInto(std::string_view text, ValueRef target, Mode mode = Mode::Lenient);

/// Reads a new value. Ask for an optional or a pointer where the text may be empty or null.
template <FieldType T>
T Parse(std::string_view text, Mode mode = Mode::Lenient) {
    T value = T();
    ReadInto(text, value, mode);
    return value;
}

/// Compact, with every field in the order of `Describe`. Enumerations are numbers, but names as map keys;
/// reals always have a fraction or an exponent.
std::string Write(ValueRef value);

template <FieldType T>
std::string Write(const T& value) {
    return Write(ValueRef::ForReading(value));
}

}  // namespace Json
}  // namespace ember
