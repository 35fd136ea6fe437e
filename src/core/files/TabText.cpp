#include "core/files/TabText.h"

#include <utility>

namespace ember {

namespace {

constexpr std::string_view SOURCE_MARK = "#source ";

/// Removes the first piece and its separator from the text, and returns the piece.
std::string_view TakePiece(std::string_view& text, char separator) {
    const size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return piece;
}

bool HoldsCells(std::string_view line) {
    return !line.starts_with('#') && line.find_first_not_of(" \t") != std::string_view::npos;
}

}  // namespace

std::string TabLine::Origin() const {
    return std::string(file) + ":" + std::to_string(number);
}

void ForEachTabLine(std::string_view text, const std::function<void(const TabLine&)>& visit,
                    size_t cellCount) {
    TabLine line;
    while (!text.empty()) {
        std::string_view rest = TakePiece(text, '\n');
        ++line.number;

        if (rest.starts_with(SOURCE_MARK)) {
            line = TabLine{.file = rest.substr(SOURCE_MARK.size())};
        } else if (HoldsCells(rest)) {
            line.cells.clear();
            while (!rest.empty()) {
                line.cells.push_back(line.cells.size() + 1 < cellCount ? TakePiece(rest, '\t')
                                                                       : std::exchange(rest, {}));
            }
            visit(line);
            line.isFirst = false;
        }
    }
}

}  // namespace ember
