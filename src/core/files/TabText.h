#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// One line of a tab-separated text. Its views point into that text.
struct TabLine {
    std::string_view file;
    int number = 0;
    /// No line of the same file came before it.
    bool isFirst = true;
    std::vector<std::string_view> cells;

    /// "file:number".
    std::string Origin() const;
};

/// Visits the lines that are neither blank nor comments. A text that was joined from several files has
/// a "#source path" line in front of each, from which its lines are counted anew.
void ForEachTabLine(std::string_view text, const std::function<void(const TabLine&)>& visit);

}  // namespace ember
