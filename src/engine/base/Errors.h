#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace ember {

/// The base of every exception of ours.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A lookup that had to succeed did not.
struct KeyNotFoundError : Error {
    using Error::Error;
};

/// A key was added a second time.
struct DuplicateKeyError : Error {
    using Error::Error;
};

/// A position lies outside its list or text.
struct IndexOutOfRangeError : Error {
    using Error::Error;
    IndexOutOfRangeError(int64_t index, size_t size);
};

/// A text is not in the form that its reader expects.
struct ParseError : Error {
    using Error::Error;
    /// Says: "abc" is not `expected`.
    ParseError(std::string_view text, std::string_view expected);
};

/// A format string is malformed or names an argument that was not given.
struct FormatError : Error {
    using Error::Error;
};

/// A result does not fit its type.
struct OverflowError : Error {
    using Error::Error;
};

/// A decimal was divided by zero.
struct DivideByZeroError : Error {
    using Error::Error;
};

/// A function was given a value that it cannot work with.
struct ArgumentError : Error {
    using Error::Error;
};

/// An object was asked for something that its state does not allow.
struct InvalidOperationError : Error {
    using Error::Error;
};

/// Something absent or destroyed was dereferenced.
struct NullReferenceError : Error {
    using Error::Error;
};

}  // namespace ember
