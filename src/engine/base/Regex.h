#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// One place where a `Regex` matched. Positions count bytes.
struct RegexMatch {
    size_t position = 0;
    /// The whole match, then each group; empty for one that took no part.
    std::vector<std::string> groups;

    const std::string& Value() const { return groups.front(); }
    size_t End() const { return position + Value().size(); }
};

/// A Perl-style regular expression over the code points of UTF-8 text, with classes such as \p{L}; \w, \d
/// and \s know every script. `$` matches only at the very end. Threads may share one.
class Regex {
public:
    enum class Case {
        Match,
        Ignore,
    };

    /// Throws `ParseError` for a malformed pattern.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Match);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    /// The first match at or after byte `start`.
    std::optional<RegexMatch> Match(std::string_view text, size_t start = 0) const;
    /// Every match that overlaps no earlier one, from left to right.
    std::vector<RegexMatch> Matches(std::string_view text) const;
    /// The replacement is used as it stands.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    std::shared_ptr<void> code;
};

}  // namespace ember
