#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/scene/ParseSetting.h"

namespace ember {

class Bindings;

/// One of the words that a template attribute accepts, and what it stands for.
template <class T>
struct SettingWord {
    std::string_view word;
    T value;
};

/// Throws a `ParseError` that lists the words when the text is none of them.
template <class T, size_t COUNT>
T ParseWord(std::string_view text, const SettingWord<T> (&words)[COUNT]) {
    std::string expected = "one of";
    for (const auto& [word, value] : words) {
        if (word == text) {
            return value;
        }
        expected.append(" ").append(word);
    }
    throw ParseError(text, expected);
}

template <class T>
T ParsedSetting(std::string_view text) {
    T value{};
    ParseSetting(text, value);
    return value;
}

/// The values of an attribute, set apart by spaces or commas.
std::vector<std::string> SplitWords(std::string_view text);

/// Binds an attribute that takes a number or one of the theme's distances.
void BindDistance(Bindings& b, std::string_view name, float& field);

}  // namespace ember
