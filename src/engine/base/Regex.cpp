/*
 * Wraps PCRE2: the constructor compiles a pattern, Match runs it once from a given byte, and the
 * other methods build on Match. Matches calls it repeatedly, moving the start along, and Replace
 * stitches the text between those matches together with the replacement. Results hold copies of
 * the matched text, so they outlive the text searched.
 */
#include "engine/base/Regex.h"

// pcre2.h needs the code unit width before it is included, as it picks the 8-bit functions by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/base/Errors.h"
#include "engine/base/Unicode.h"

namespace ember {
namespace {

// With PCRE2_MATCH_INVALID_UTF, malformed bytes in a text don't make the search fail; they just
// match nothing.
constexpr uint32_t COMMON_OPTIONS = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY;
constexpr size_t LONGEST_MESSAGE = 256;

PCRE2_SPTR Bytes(std::string_view text) {
    // An empty view may hold a null pointer, so PCRE2 gets a real address instead.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string MessageOf(int error) {
    PCRE2_UCHAR message[LONGEST_MESSAGE] = {};
    pcre2_get_error_message(error, message, LONGEST_MESSAGE);
    return reinterpret_cast<const char*>(message);
}

RegexMatch ToMatch(std::string_view text, pcre2_match_data* data) {
    const size_t* bounds = pcre2_get_ovector_pointer(data);
    RegexMatch match{.position = bounds[0]};
    for (size_t group = 0; group < pcre2_get_ovector_count(data); ++group) {
        // Offsets come in pairs, the whole match first. For (a)|(b) on "b" they are 0,1, then
        // unset, then 0,1. An unset offset is a huge number that substr would throw on, so it is
        // tested first.
        const size_t first = bounds[group * 2];
        const size_t end = bounds[group * 2 + 1];
        match.groups.emplace_back(first == PCRE2_UNSET ? "" : text.substr(first, end - first));
    }
    return match;
}

}  // namespace

Regex::Regex(std::string_view pattern, Case letterCase) {
    const uint32_t options = COMMON_OPTIONS | (letterCase == Case::Ignore ? PCRE2_CASELESS : 0);
    int error = 0;
    size_t errorPosition = 0;
    pcre2_code* compiled =
        pcre2_compile(Bytes(pattern), pattern.size(), options, &error, &errorPosition, nullptr);
    if (!compiled) {
        throw ParseError(pattern, "a regular expression: " + MessageOf(error));
    }
    // Copies of a Regex share this compiled code, and the last one frees it through the stored
    // deleter.
    code = std::shared_ptr<pcre2_code>(compiled, pcre2_code_free);
}

bool Regex::IsMatch(std::string_view text) const {
    return Match(text).has_value();
}

std::optional<RegexMatch> Regex::Match(std::string_view text, size_t start) const {
    const auto* compiled = static_cast<const pcre2_code*>(code.get());
    // Each call has its own match data, sized for all groups of the pattern, so concurrent calls
    // share nothing but the compiled code.
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(compiled, nullptr), pcre2_match_data_free);

    // The whole text is passed along with `start`, not a cut-off piece, so ^ and lookbehind still
    // see what comes before.
    const int result = pcre2_match(compiled, Bytes(text), text.size(), start, 0, data.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) {
        return std::nullopt;
    }
    if (result < 0) {
        throw Error("A regular expression failed: " + MessageOf(result));
    }
    return ToMatch(text, data.get());
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    size_t start = 0;
    while (const auto match = Match(text, start)) {
        matches.push_back(*match);
        start = match->End();

        // An empty match would be found again for ever.
        if (match->Value().empty()) {
            if (start == text.size()) {
                break;
            }
            // Steps over a whole code point, because a search must not start inside one.
            NextCodePoint(text, start);
        }
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string replaced;
    size_t copied = 0;
    for (const RegexMatch& match : Matches(text)) {
        // An empty match inserts without removing: replacing x* by "-" in "abc" matches at 0, 1, 2
        // and 3 and gives "-a-b-c-".
        replaced.append(text.substr(copied, match.position - copied)).append(replacement);
        copied = match.End();
    }
    return replaced.append(text.substr(copied));
}

}  // namespace ember
