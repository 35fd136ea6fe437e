#pragma once

namespace ember::BattleFieldRankGrades {

inline constexpr int PLAIN_GRADE = 1;

/// Gold, silver and bronze for the first three on a rank's badge.
constexpr int BadgeGradeOf(int rank) {
    constexpr int PODIUM_GRADES[] = {5, 4, 3};
    return rank >= 1 && rank <= 3 ? PODIUM_GRADES[rank - 1] : PLAIN_GRADE;
}

/// A row's highlight also sets the fourth place apart.
constexpr int HighlightGradeOf(int rank) {
    constexpr int LEADING_GRADES[] = {5, 4, 3, 2};
    return rank >= 1 && rank <= 4 ? LEADING_GRADES[rank - 1] : PLAIN_GRADE;
}

}  // namespace ember::BattleFieldRankGrades
