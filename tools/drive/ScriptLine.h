#pragma once

#include <string>
#include <string_view>

namespace ember {

/// One line of a script, taken word by word. Double quotes keep spaces inside a word. Asking for something
/// that the line does not have throws.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    /// True for a blank line or a comment.
    bool IsEmpty() const { return IsAtEnd() || rest.starts_with('#'); }
    bool IsAtEnd() const { return rest.empty(); }

    std::string Word();
    /// Not below 0.
    double Number();
    /// Any finite number, negative ones too.
    double SignedNumber();
    /// All that is left: as it stands, or without its quotes when it is one word. `\n` is a line break.
    std::string Rest();
    void End() const;

private:
    std::string rest;
};

}  // namespace ember
