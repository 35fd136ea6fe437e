/*
 * Takes a line of a script apart from the front, word by word. What has not been taken yet is the
 * only state, kept without leading blanks, so that an empty remainder means the end of the line.
 * The number readers build on Word, and End checks that nothing is left.
 */
#include "tools/drive/ScriptLine.h"

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

constexpr char QUOTE = '"';

/// The length of the first word.
size_t WordLength(std::string_view text) {
    // A quote may open or close anywhere in a word, and blanks between quotes do not end it: in
    // "big red" x the first word is nine characters long, quotes included.
    bool isQuoted = false;
    for (size_t length = 0; length < text.size(); ++length) {
        if (text[length] == QUOTE) {
            isQuoted = !isQuoted;
        } else if (!isQuoted && (text[length] == ' ' || text[length] == '\t')) {
            return length;
        }
    }
    return text.size();
}

}  // namespace

ScriptLine::ScriptLine(std::string_view text) : rest(Trim(text)) {}

std::string ScriptLine::Word() {
    if (IsAtEnd()) {
        throw ParseError("an argument is missing");
    }

    const size_t length = WordLength(rest);
    std::string word = Replace(rest.substr(0, length), "\\n", "\n");
    rest = TrimStart(rest.substr(length));
    // Erasing returns how many quotes were removed. An odd count means that one was left open, in
    // which case the word had run to the end of the line.
    if (std::erase(word, QUOTE) % 2 != 0) {
        throw ParseError("a quote is not closed");
    }
    return word;
}

double ScriptLine::Number() {
    const std::string word = Word();
    const std::optional<double> number = TryParseDouble(word);
    // Infinity and NaN can come out of the parser as numbers, so they are turned down separately.
    if (!number || !std::isfinite(*number) || *number < 0) {
        throw ParseError(word, "a number from 0 up");
    }
    return *number;
}

double ScriptLine::SignedNumber() {
    const std::string word = Word();
    const std::optional<double> number = TryParseDouble(word);
    if (!number || !std::isfinite(*number)) {
        throw ParseError(word, "a number");
    }
    return *number;
}

std::string ScriptLine::Rest() {
    // Also true when nothing is left, and Word then throws for the missing argument.
    if (WordLength(rest) == rest.size()) {
        return Word();
    }
    // Empties the remainder while taking it, so that a later End passes. Quotes stay in the text
    // here, as it is more than one word.
    return Replace(std::exchange(rest, {}), "\\n", "\n");
}

void ScriptLine::End() const {
    if (!IsAtEnd()) {
        throw ParseError("there is too much on the line: " + rest);
    }
}

}  // namespace ember
