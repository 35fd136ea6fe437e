/*
 * Works out how finished summon results are staged: which decoys come before a result, in what
 * order the slots stand and how long each waits. In effect mode `MakeChangeList` builds one list a
 * result, `SortChangeLists` orders the lists, and `ShouldSummonDelay` and `RevealDelay` give the
 * waits. A larger batch is instead condensed by `MergeBulkResults` and can be ordered by
 * `SortRarestFirst`. Nearly every choice rests on `GradeOf`, which looks the result's row up in
 * the game tables. No state is kept between calls, but the teasers are random, so the same result
 * can get a different list each time.
 */
#include "screens/summon/SummonReveal.h"

#include <algorithm>
#include <tuple>

#include "core/math/EasingCurve.h"
#include "engine/base/Random.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/FoodRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/SoldierRows.h"

namespace ember::SummonReveal {
namespace {

// Skill types that no summon gives, and so no teaser shows.
constexpr SkillType HIDDEN_SKILL_TYPES[] = {static_cast<SkillType>(11), static_cast<SkillType>(31)};

constexpr float FIRST_DELAY = 0.01f;
constexpr float LAST_DELAY = 0.3f;
constexpr float DELAY_SCALE = 0.1f;
constexpr float MANUFACTURE_SPEED = 3;

constexpr int COMPOSE_DELAY_GRADE = 4;
constexpr int ARTIFACT_DELAY_GRADE = 3;

/// A roll from 0 to 100, both included, or a whole one from 0 to 99 for compositions.
double Roll(bool isWhole) {
    // The two calls pick different overloads, and this decides what a threshold means. `Roll(true)
    // <= 4` holds for 0, 1, 2, 3 and 4, which is 5 in 100, while `Roll(false) <= 20` is about 20
    // in 100.
    return isWhole ? Random::Range(0, 100) : Random::Range(0.0, 100.0);
}

bool IsHiddenSkill(const SkillInfoData& row) {
    return std::ranges::find(HIDDEN_SKILL_TYPES, row.SkillType) != std::end(HIDDEN_SKILL_TYPES);
}

/// The rows of a grade that a decoy may be drawn from, as ids.
std::vector<int64_t> PoolOf(SummonItemType type, int grade, const SummonData& result) {
    std::vector<int64_t> ids;
    // Generic over the table, so each row type needs just `Grade` and `Id`; `accepts` narrows the
    // rows further.
    const auto collect = [&](const auto& table, auto accepts) {
        for (const auto& [rowId, row] : table) {
            if (row.Grade == grade && accepts(row)) {
                ids.push_back(row.Id);
            }
        }
    };
    const auto any = [](const auto&) { return true; };
    switch (type) {
        case SummonItemType::DOLL:
            collect(TableManager::DollInfoTable(), any);
            break;
        case SummonItemType::RUNE:
            collect(TableManager::RuneInfoTable(), any);
            break;
        case SummonItemType::SKILL:
            collect(TableManager::SkillInfoTable(),
                    [](const SkillInfoData& row) { return !IsHiddenSkill(row); });
            break;
        case SummonItemType::SKILL_STONE:
            collect(TableManager::SkillStoneInfoTable(), any);
            break;
        case SummonItemType::PHANTOM:
            collect(TableManager::PhantomInfoTable(), any);
            break;
        case SummonItemType::SOUL_STONE: {
            // Decoys for a soul stone are limited to stones of the same soldier, so the teaser
            // changes the grade but not whose stone it is.
            const SoulStoneInfoData* own = TableManager::SoulStoneInfoTable().GetValue(result.Id);
            const int64_t soldier = own ? own->SoldierId : 0;
            collect(TableManager::SoulStoneInfoTable(),
                    [soldier](const SoulStoneInfoData& row) { return row.SoldierId == soldier; });
            break;
        }
        // Types without a pool give an empty list, which `Decoy` turns into no decoy.
        default:
            break;
    }
    return ids;
}

/// A decoy of that grade, or nothing when the grade has no rows.
std::optional<SummonData> Decoy(SummonItemType type, int grade, const SummonData& result) {
    const std::vector<int64_t> pool = PoolOf(type, grade, result);
    if (pool.empty()) {
        return std::nullopt;
    }
    // The upper bound of the whole-number range is excluded, so the index stays inside the pool.
    // The pool must not be empty here, hence the return above.
    const int64_t id = pool[Random::Range(0, static_cast<int>(pool.size()))];
    // A soul stone decoy shows the same amount as the real result; the others show one.
    const Decimal count = type == SummonItemType::SOUL_STONE ? result.Count : Decimal(1);
    return SummonData(type, id, count, 0);
}

// Grades are shown in the order given and a grade without rows is skipped. For {3, 4, 5} with no
// rows of grade 4, the list is a 3, a 5 and then the result, so it never ends up empty.
std::vector<SummonData> WithDecoys(SummonItemType type, std::initializer_list<int> grades,
                                   const SummonData& result) {
    std::vector<SummonData> list;
    for (const int grade : grades) {
        if (std::optional<SummonData> decoy = Decoy(type, grade, result)) {
            list.push_back(*decoy);
        }
    }
    list.push_back(result);
    return list;
}

// The same result twice: the slot has a change to play, but it ends on what it already showed.
std::vector<SummonData> FakeOut(const SummonData& result) {
    return {result, result};
}

// Only summons that draw a single type of thing map to one. For the others `MakeChangeList` shows
// the result without a teaser.
std::optional<SummonItemType> DrawnTypeOf(SummonType kind) {
    switch (kind) {
        case SummonType::DOLL:
            return SummonItemType::DOLL;
        case SummonType::RUNE:
            return SummonItemType::RUNE;
        case SummonType::SKILL:
            return SummonItemType::SKILL;
        case SummonType::PHANTOM:
            return SummonItemType::PHANTOM;
        case SummonType::SOUL_STONE:
            return SummonItemType::SOUL_STONE;
        default:
            return std::nullopt;
    }
}

// The rarer the result, the longer the build-up, and decoys are always of lower grades than the
// result. Grade 6 climbs through 3, 4 and 5; grade 5 starts at 3 or at 4 with about even odds;
// grades below 4 are shown directly, as are skill stones of grade 6.
std::vector<SummonData> SummonTeaser(SummonItemType type, int grade, const SummonData& result) {
    if (grade == 6 && type != SummonItemType::SKILL_STONE) {
        return WithDecoys(type, {3, 4, 5}, result);
    }
    if (grade == 5) {
        return Roll(false) <= 50 ? WithDecoys(type, {3, 4}, result) : WithDecoys(type, {4}, result);
    }
    if (grade == 4) {
        // Rolled once so that the bands don't overlap: up to 20 shows a grade 3 decoy, above 20
        // and up to 30 a fake-out, and the remaining 70 in 100 just the result.
        const double r = Roll(false);
        if (r <= 20) {
            return WithDecoys(type, {3}, result);
        }
        return r <= 30 ? FakeOut(result) : std::vector<SummonData>{result};
    }
    return {result};
}

std::vector<SummonData> ComposeTeaser(SummonItemType type, int grade, const SummonData& result) {
    const bool isStone = type == SummonItemType::SKILL_STONE;
    if (!result.SuccessCompose) {
        // Compared with a whole roll from 0, so 4 means 5 in 100 and 9 means 10 in 100. Only
        // failed compositions with a result of grade 4 or 5 get this fake-out.
        const int chance = (isStone && grade == 5) ? 9 : 4;
        const bool teases = grade == 4 || grade == 5;
        return teases && Roll(true) <= chance ? FakeOut(result) : std::vector<SummonData>{result};
    }
    const bool teases = grade == 5 || (isStone && grade == 6);
    // Half of the successful compositions at these grades (0 to 49 of 0 to 99) first show a decoy
    // one grade lower, such as a grade 4 rune before a grade 5 one.
    if (teases && Roll(true) <= 49) {
        return WithDecoys(type, {grade - 1}, result);
    }
    return {result};
}

/// The sort keys of a change list, by its first entry.
std::tuple<int, int64_t, int, int> KeysOf(SummonItemType kindOfFirst, const SummonAnimationData& list) {
    // The list must not be empty. The first entry may be a decoy, so a grade 6 doll teased with 3,
    // 4 and 5 is placed among the grade 3 ones.
    const SummonData& first = list.DataList.front();
    if (kindOfFirst == SummonItemType::MONSTER_RELATIONSHIP) {
        const auto* row = TableManager::MonsterRelationshipInfoTable().GetValue(first.Id);
        return {row ? row->Tier : 0, first.Id, 0, 0};
    }
    const int grade = GradeOf(first.Type, first.Id).value_or(0);
    // Copies of one item are ordered further by the upgrade shown first, then by the length of
    // their list, so those with fewer steps come earlier.
    if (kindOfFirst == SummonItemType::ITEM) {
        return {grade, first.Id, first.Upgrade, static_cast<int>(list.DataList.size())};
    }
    return {grade, first.Id, 0, 0};
}

bool IsSorted(SummonItemType type) {
    // Relies on the order of the enum's values: moving a type past `FOOD`, or adding one before
    // it, changes what is sorted.
    return type <= SummonItemType::FOOD;
}

}  // namespace

bool IsEffectMode(const std::vector<SummonData>& results) {
    return static_cast<int>(results.size()) < BULK_RESULT_COUNT;
}

std::vector<SummonData> MergeBulkResults(const std::vector<SummonData>& results) {
    std::vector<SummonData> merged;
    for (const SummonData& result : results) {
        const SummonResultKey key{result.Type, result.Id};
        // A linear search of the merged list, rather than a map, keeps the order of first
        // appearance.
        auto same = std::ranges::find_if(
            merged, [&](const SummonData& entry) { return SummonResultKey{entry.Type, entry.Id} == key; });
        if (same == merged.end()) {
            SummonData entry(result.Type, result.Id, 0, result.Count, result.Upgrade);
            // Not among the constructor's arguments, so it is copied here; the merging below then
            // combines it with later results.
            entry.SuccessCompose = result.SuccessCompose;
            merged.push_back(entry);
            continue;
        }
        // Two entries of one doll with counts 1 and 2 and upgrades 0 and 3 become one with count 3
        // and upgrade 3.
        same->Count += result.Count;
        same->Upgrade = std::max(same->Upgrade, result.Upgrade);
        same->SuccessCompose = same->SuccessCompose && result.SuccessCompose;
    }
    return merged;
}

void SortRarestFirst(std::vector<SummonData>& results) {
    std::ranges::stable_sort(results, std::greater<>(), [](const SummonData& result) {
        // A result without a row counts as grade 0 and goes last. Grades 3, 6, 3, 5 become 6, 5,
        // 3, 3.
        return GradeOf(result.Type, result.Id).value_or(0);
    });
}

std::vector<SummonData> MakeChangeList(SummonType kind, const SummonData& result) {
    if (kind == SummonType::MANUFACTURE) {
        // An upgraded item is first shown without its upgrade, then as it is. One without an
        // upgrade gets a fake-out about once in 100.
        if (result.Upgrade != 0) {
            SummonData plain = result;
            plain.Upgrade = 0;
            return {plain, result};
        }
        return Roll(false) <= 1 ? FakeOut(result) : std::vector<SummonData>{result};
    }

    if (kind == SummonType::SKILL_STONE || kind == SummonType::COMPOSE_SKILL_STONE ||
        kind == SummonType::COMPOSE_RUNE) {
        const SummonItemType type =
            kind == SummonType::COMPOSE_RUNE ? SummonItemType::RUNE : SummonItemType::SKILL_STONE;
        // The id is looked up in the table that the kind of summon implies, not the one of
        // `result.Type`.
        const std::optional<int> grade = GradeOf(type, result.Id);
        if (!grade) {
            return {result};
        }
        if (kind == SummonType::SKILL_STONE) {
            return *grade == 6 ? std::vector<SummonData>{result} : SummonTeaser(type, *grade, result);
        }
        return ComposeTeaser(type, *grade, result);
    }

    const std::optional<SummonItemType> type = DrawnTypeOf(kind);
    // Also empty when the kind has no drawn type, so past the check below both `type` and `grade`
    // hold a value.
    const std::optional<int> grade = type ? GradeOf(*type, result.Id) : std::nullopt;
    if (!grade) {
        return {result};
    }
    return SummonTeaser(*type, *grade, result);
}

void SortChangeLists(std::vector<SummonAnimationData>& lists) {
    if (lists.empty() || lists.front().DataList.empty()) {
        return;
    }
    // Taken from the last entry, the real result. This one type sets the keys for the whole batch,
    // so the lists are expected to be of one kind.
    const SummonItemType kindOfFirst = lists.front().DataList.back().Type;
    if (!IsSorted(kindOfFirst)) {
        return;
    }
    // Ascending, so the lowest grades open first, the opposite of `SortRarestFirst`. Each list
    // needs at least one entry, which `MakeChangeList` guarantees; equal keys keep their order.
    std::ranges::stable_sort(lists,
                             [kindOfFirst](const SummonAnimationData& a, const SummonAnimationData& b) {
                                 return KeysOf(kindOfFirst, a) < KeysOf(kindOfFirst, b);
                             });
}

bool ShouldSummonDelay(SummonType kind, const std::vector<SummonData>& results) {
    const auto anyAbove = [&](SummonItemType type, int grade) {
        return std::ranges::any_of(results, [&](const SummonData& result) {
            // Strictly above: a composed rune of grade 5 causes the wait and one of grade 4
            // doesn't. A result without a row counts as 0 and never does.
            return result.Type == type && GradeOf(type, result.Id).value_or(0) > grade;
        });
    };
    switch (kind) {
        // These boxes wait whatever they held; artifact boxes below wait only for an artifact of
        // grade 4 or more.
        case SummonType::UNBOX_GACHA_RUNE:
        case SummonType::UNBOX_GACHA_ITEM:
        case SummonType::UNBOX_GACHA_DOLL:
        case SummonType::UNBOX_GACHA_FOOD:
            return true;
        case SummonType::COMPOSE_RUNE:
            return anyAbove(SummonItemType::RUNE, COMPOSE_DELAY_GRADE);
        case SummonType::COMPOSE_SKILL_STONE:
            return anyAbove(SummonItemType::SKILL_STONE, COMPOSE_DELAY_GRADE);
        case SummonType::UNBOX_GACHA_ARTIFACT:
            return anyAbove(SummonItemType::ARTIFACT, ARTIFACT_DELAY_GRADE);
        default:
            return false;
    }
}

std::optional<SummonType> BoxSummonType(ItemLinkType link) {
    switch (link) {
        case ItemLinkType::GACHA_ITEM:
            return SummonType::UNBOX_GACHA_ITEM;
        case ItemLinkType::GACHA_RUNE:
            return SummonType::UNBOX_GACHA_RUNE;
        case ItemLinkType::GACHA_DOLL:
            return SummonType::UNBOX_GACHA_DOLL;
        case ItemLinkType::GACHA_ARTIFACT:
            return SummonType::UNBOX_GACHA_ARTIFACT;
        case ItemLinkType::GACHA_FOOD:
            return SummonType::UNBOX_GACHA_FOOD;
        default:
            return std::nullopt;
    }
}

// `nullopt` covers both an id without a row and a type that has no table here, so callers that
// need a number choose their own fallback, mostly 0.
std::optional<int> GradeOf(SummonItemType type, int64_t id) {
    const auto gradeIn = [id](const auto& table) -> std::optional<int> {
        const auto* row = table.GetValue(id);
        return row ? std::optional<int>(row->Grade) : std::nullopt;
    };
    switch (type) {
        case SummonItemType::ITEM:
            return gradeIn(TableManager::ItemInfoTable());
        case SummonItemType::DOLL:
            return gradeIn(TableManager::DollInfoTable());
        case SummonItemType::RUNE:
            return gradeIn(TableManager::RuneInfoTable());
        case SummonItemType::SKILL:
            return gradeIn(TableManager::SkillInfoTable());
        case SummonItemType::SKILL_STONE:
            return gradeIn(TableManager::SkillStoneInfoTable());
        case SummonItemType::ARTIFACT:
            return gradeIn(TableManager::ArtifactInfoTable());
        case SummonItemType::PHANTOM:
            return gradeIn(TableManager::PhantomInfoTable());
        case SummonItemType::SOUL_STONE:
            return gradeIn(TableManager::SoulStoneInfoTable());
        case SummonItemType::FOOD:
            return gradeIn(TableManager::FoodInfoTable());
        default:
            return std::nullopt;
    }
}

float RevealDelay(SummonType kind, int index, int count) {
    // Runs from 1/count for the first slot to 1 for the last, so `count` must be above zero. At 1
    // the curve reaches `LAST_DELAY`, giving 0.1 * 0.3 = 0.03, or 0.01 for a manufacture.
    const float t = static_cast<float>(index + 1) / static_cast<float>(count);
    const float delay = DELAY_SCALE * EasingCurve::EaseInBack(FIRST_DELAY, LAST_DELAY, t);
    return kind == SummonType::MANUFACTURE ? delay / MANUFACTURE_SPEED : delay;
}

}  // namespace ember::SummonReveal
