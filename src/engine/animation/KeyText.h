#pragma once

namespace ember {

/// A key as it is written, `time=value` or just `value`, with the value not yet read.
struct KeyText {
    float time = 0;
    std::string value;
};

/// Where keys without a time of their own go.
enum class KeySpacing {
    /// The first at 0 and the last at 1, for values that blend.
    EndToEnd,
    /// Each at the start of an equal share of the time, for values that switch.
    EqualShares,
};

/// Throws `ParseError` unless there is a key and their times rise.
std::vector<KeyText> ReadKeys(std::span<const std::string> words, KeySpacing spacing);

}  // namespace ember
