#pragma once

#include <functional>
#include <limits>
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
/// a "#source path" line in front of each, from which its lines are counted anew. A line is cut into
/// `cellCount` cells at most, the last of which then holds the rest of it.
void ForEachTabLine(std::string_view text, const std::function<void(const TabLine&)>& visit,
                    size_t cellCount = std::numeric_limits<size_t>::max());

}  // namespace ember
