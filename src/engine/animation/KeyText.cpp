/*
 * Splits each word into a time and a value still to be read, filling in times by position and
 * refusing any that do not rise.
 */
#include "engine/animation/KeyText.h"

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"

namespace ember {
namespace {

KeyText ReadKey(const std::string& word, float defaultTime) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
        return {defaultTime, word};
    }
    return {ParseFloat(word.substr(0, equals)), word.substr(equals + 1)};
}

}  // namespace

std::vector<KeyText> ReadKeys(std::span<const std::string> words, KeySpacing spacing) {
    if (words.empty()) {
        throw ParseError("there are no keys");
    }

    // Three words get the times 0, 0.5 and 1 end to end, but 0, 1/3 and 2/3 in equal shares. The
    // max spares a single word a division by zero and puts it at 0.
    const size_t gaps =
        spacing == KeySpacing::EndToEnd ? std::max<size_t>(words.size() - 1, 1) : words.size();
    std::vector<KeyText> keys;
    for (const std::string& word : words) {
        KeyText key = ReadKey(word, static_cast<float>(keys.size()) / static_cast<float>(gaps));
        if (!std::isfinite(key.time) || (!keys.empty() && key.time <= keys.back().time)) {
            throw ParseError(word, "a key later than the one before it");
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace ember
