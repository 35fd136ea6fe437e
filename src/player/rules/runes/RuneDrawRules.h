#pragma once

#include <optional>
#include <vector>

#include "player/records/RuneRecords.h"
#include "player/rules/Rules.h"
#include "tables/values/SummonData.h"

namespace ember {

struct RuneInfoData;

/// Drawing runes, summoning a fixed group of them, and composing four runes into one.
///
/// Composing four runes of grade 5 fails most of the time; a run of failures ends in a rune of grade 6 for
/// certain. None of these rules takes a cost: the caller pays.
class RuneDrawRules : public Rules {
public:
    /// Copies, so that a list outlives the runes that are used up.
    using RuneList = std::vector<UserRuneInfo>;

    /// Grade 5 compositions that fail in a row until the next one gives grade 6.
    static constexpr int MYTH_COMPOSE_PITY_COUNT = 35;

    using Rules::Rules;

    /// A rune of a grade that the summon level weighs, with the summon's experience and counters. Nothing
    /// when no rune came up.
    std::optional<SummonData> GachaRune();

    /// One rune of the grade, without experience or counters.
    std::optional<SummonData> GachaRuneByGradeWithoutExp(int grade);

    /// Every rune of the summon group, in table order. Nothing for a group without runes.
    std::optional<std::vector<SummonData>> SummonRune(int summonGroupNo);

    // Composing
    bool CanComposeRune(int64_t dbKey, bool showErrorNotice) const;

    /// Uses up four runes or more, all free to be composed, for one of their grade or the next. The caller
    /// matches their grades.
    std::optional<SummonData> ComposeRune(int curGrade, const RuneList& materialList);

    /// Composes the runes four at a time, in their order, and leaves a last group of fewer untouched. The
    /// results are counted by rune, highest grade first.
    std::optional<std::vector<SummonData>> ComposeRuneAll(int grade, const RuneList& userRuneList,
                                                          bool needSave);

    /// The runes of the grade that are neither locked nor worn, in the order of the rune list.
    RuneList MakeSortedRuneListForCompose(int grade) const;

private:
    /// The grade that a composition gives, and the run of grade 5 failures after it.
    struct ComposedGrade {
        int grade;
        int failures;
    };

    bool AreMaterials(const RuneList& runes) const;
    ComposedGrade RollComposedGrade(int curGrade) const;
    const RuneInfoData* DrawRuneOfGrade(int grade) const;
    void CountCompose();
};

}  // namespace ember
