/*
 * Hands out runes in three ways: by weighted draw, from a fixed summon group, and by composing
 * several runes into one. Draws and composes both settle on a grade first and then pick a rune of
 * that grade through DrawRuneOfGrade. Composing checks everything before it changes anything, so a
 * refused compose costs no runes and leaves the failure count alone. That count, kept in the
 * records, guarantees a myth after enough failed tries at legend grade.
 */
#include "player/rules/runes/RuneDrawRules.h"

#include <algorithm>
#include <set>

#include "core/math/Chance.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Draws.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/summons/DrawCounters.h"
#include "player/rules/summons/SummonRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SummonRows.h"

namespace ember {
namespace {

constexpr TextId MATERIAL_NOT_OWNED_TEXT{9964};
constexpr TextId MATERIAL_EQUIPPED_TEXT{9778};
constexpr TextId MATERIAL_LOCKED_TEXT{9913};
constexpr TextId MATERIAL_WITHOUT_ROW_TEXT{10267};

constexpr int MYTH_GRADE = 6;
constexpr int LEGEND_GRADE = 5;
constexpr int SAVE_CHANCE = 100;

// The counters that one rune draw moves forward, kept together so that GachaRune can advance them
// in a single call.
constexpr DrawCounters RUNE_DRAW_COUNTERS{
    .quest = QuestType::GACHA_RUNE,
    .dayMission = MissionType::GACHA_RUNE,
    .trainingMission = TrainingMissionType::GACHA_RUNE,
    .achievement = AchievementType::ACC_GACHA_RUNE_COUNT,
    .levelMission = LevelMissionType::GACHA_RUNE_COUNT,
};

SummonData RuneResult(int64_t runeId, Decimal count = 1) {
    return SummonData(SummonItemType::RUNE, runeId, count, 0);
}

}  // namespace

RuneDrawRules& PlayerState::RuneDraws() {
    return Rule<RuneDrawRules>();
}

// The draw uses the level held before it; its own point is added afterwards. Experience and
// counters move only if a rune was really given, so missing weights or an empty grade leave them
// untouched.
std::optional<SummonData> RuneDrawRules::GachaRune() {
    const int level = state.Summons().GetGachaLevel(GachaType::RUNE);
    const auto* weights = TableManager::CachedGachaRuneLevelTable().GetValue(level);
    const auto grade = weights ? Draws::Grade(weights) : std::nullopt;
    auto result = grade ? GachaRuneByGradeWithoutExp(*grade) : std::nullopt;
    if (!result) {
        return std::nullopt;
    }

    state.Summons().AddGachaExp(GachaType::RUNE, 1);
    RUNE_DRAW_COUNTERS.CountDraw(state);
    return result;
}

// Gives the rune without experience or draw counters, which are left to the caller; GachaRune adds
// both.
std::optional<SummonData> RuneDrawRules::GachaRuneByGradeWithoutExp(int grade) {
    const RuneInfoData* row = DrawRuneOfGrade(grade);
    if (!row) {
        return std::nullopt;
    }

    state.Runes().AddRune(row->Id, 0);
    return RuneResult(row->Id);
}

// Nothing is random here: every row of the group is given, and a rune listed twice yields two
// results. An unknown or empty group gives no value rather than an empty list.
std::optional<std::vector<SummonData>> RuneDrawRules::SummonRune(int summonGroupNo) {
    const auto* rows = TableManager::CachedSummonRuneInfoTable().GetValue(summonGroupNo);
    if (!rows || rows->empty()) {
        return std::nullopt;
    }

    std::vector<SummonData> results;
    for (const SummonRuneInfoData* row : *rows) {
        state.Runes().AddRune(row->RuneId, 0);
        results.push_back(RuneResult(row->RuneId));
    }
    return results;
}

bool RuneDrawRules::CanComposeRune(int64_t dbKey, bool showErrorNotice) const {
    const UserRuneInfo* rune = state.Runes().GetUserRuneInfo(dbKey);
    std::optional<TextId> refusal;
    // Ownership has to be tested first, since the later checks read the rune. Only the first
    // reason found is shown.
    if (!rune) {
        refusal = MATERIAL_NOT_OWNED_TEXT;
    } else if (state.RuneEquipment().IsEquippedRune(dbKey)) {
        refusal = MATERIAL_EQUIPPED_TEXT;
    } else if (rune->IsLocked) {
        refusal = MATERIAL_LOCKED_TEXT;
    } else if (!RuneRules::RowOf(rune->RuneId)) {
        refusal = MATERIAL_WITHOUT_ROW_TEXT;
    }

    if (refusal && showErrorNotice) {
        services.ShowNotice(*refusal);
    }
    return !refusal;
}

// A rune named twice would pay for two places with one.
bool RuneDrawRules::AreMaterials(const RuneList& runes) const {
    // Each rune is looked up again by its DBKey, so the lock that counts is the one in the
    // player's records, not the one in the copy passed in.
    std::set<int64_t> keys;
    for (const UserRuneInfo& rune : runes) {
        if (!CanComposeRune(rune.DBKey, false)) {
            return false;
        }
        keys.insert(rune.DBKey);
    }
    return std::ssize(keys) >= GameVariables::RuneForComposeCount;
}

// Only works out the new grade and failure count; ComposeRune stores the count once it knows that
// a rune can be given.
RuneDrawRules::ComposedGrade RuneDrawRules::RollComposedGrade(int curGrade) const {
    const int failures = records.userSubDataInfo.MythRuneComposeFailCount;
    if (curGrade >= MYTH_GRADE) {
        return {curGrade, failures};
    }

    // The index is 0 for a failure and 1 for a success, so it can be added to the grade directly.
    const int grade = curGrade + Common::GetIndexOfChances({GameVariables::RuneComposeFailChance,
                                                            GameVariables::RuneComposeSuccessChance});
    // Failures are counted only for legend runes. If the pity count were 10, nine saved failures
    // would turn the tenth into a myth and set the count back to 0, as a normal success does.
    if (curGrade != LEGEND_GRADE) {
        return {grade, failures};
    }
    if (grade > curGrade) {
        return {grade, 0};
    }
    // Asked without adding one, since a saved count may stand at the top of `int`.
    if (failures >= MYTH_COMPOSE_PITY_COUNT - 1) {
        return {MYTH_GRADE, 0};
    }
    return {grade, failures + 1};
}

const RuneInfoData* RuneDrawRules::DrawRuneOfGrade(int grade) const {
    const auto* rows = TableManager::CachedRuneInfoTable().GetValue(grade);
    return rows ? Draws::AnyOf(*rows) : nullptr;
}

std::optional<SummonData> RuneDrawRules::ComposeRune(int curGrade, const RuneList& materialList) {
    if (!AreMaterials(materialList)) {
        return std::nullopt;
    }

    const auto [grade, failures] = RollComposedGrade(curGrade);
    // The new rune is picked before any material is removed; if the grade has no rune to give, the
    // player keeps everything.
    const RuneInfoData* row = DrawRuneOfGrade(grade);
    if (!row) {
        return std::nullopt;
    }

    records.userSubDataInfo.MythRuneComposeFailCount = failures;
    services.Save(LocalSaveDataType::SUB_DATA);
    for (const UserRuneInfo& material : materialList) {
        state.RuneEquipment().RemoveRune(material.DBKey);
    }
    state.Runes().AddRune(row->Id, 0);
    // Counted for every finished compose, whether or not the grade went up.
    CountCompose();

    SummonData result = RuneResult(row->Id);
    // Myth is the highest grade and cannot rise, so composing myth runes into another myth counts
    // as a success too.
    result.SuccessCompose = grade > curGrade || grade == MYTH_GRADE;
    return result;
}

void RuneDrawRules::CountCompose() {
    state.Quests().AddQuest(QuestType::COMPOSE_RUNE, 1);
    state.Achievements().AddAchievementValue(AchievementType::ACC_RUNE_COMPOSE_COUNT, 1);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::COMPOSE_RUNE_COUNT, 0, 1);
}

std::optional<std::vector<SummonData>> RuneDrawRules::ComposeRuneAll(int grade, const RuneList& userRuneList,
                                                                     bool needSave) {
    if (state.Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, true)) {
        return std::nullopt;
    }
    const size_t groupSize = GameVariables::RuneForComposeCount;
    if (userRuneList.size() < groupSize) {
        return std::nullopt;
    }

    OrderedMap<int64_t, int> countById;
    // Groups are cut in list order and a remainder is left alone: with groups of 3, eight runes
    // make two composes and two runes stay.
    for (size_t start = 0; start + groupSize <= userRuneList.size(); start += groupSize) {
        const RuneList group(userRuneList.begin() + start, userRuneList.begin() + start + groupSize);
        // A refused group is skipped and the following ones still run. If all are refused, the
        // result is an empty list, not a missing one.
        if (const auto result = ComposeRune(grade, group)) {
            ++countById[result->Id];
        }
    }
    // One save covers the whole batch; with needSave false, sending the runes and items is left to
    // the caller.
    if (needSave) {
        services.SaveChangedDataToServer(SAVE_CHANCE, {LocalSaveDataType::RUNE, LocalSaveDataType::ITEM});
    }

    std::vector<SummonData> results;
    for (const auto& [runeId, count] : countById) {
        results.push_back(RuneResult(runeId, count));
    }
    // Higher grades come first, and within a grade the lower id.
    std::ranges::stable_sort(results, [](const SummonData& a, const SummonData& b) {
        const int gradeA = RuneRules::RowOf(a.Id)->Grade;
        const int gradeB = RuneRules::RowOf(b.Id)->Grade;
        return gradeA != gradeB ? gradeA > gradeB : a.Id < b.Id;
    });
    return results;
}

// Does no sorting itself: the runes keep the order that GetUserRuneList gives them. They are
// copied, so the list stays usable while ComposeRune removes the originals.
RuneDrawRules::RuneList RuneDrawRules::MakeSortedRuneListForCompose(int grade) const {
    RuneList runes;
    for (const UserRuneInfo* rune : state.RuneEquipment().GetUserRuneList(RuneType::NONE)) {
        const RuneInfoData* row = RuneRules::RowOf(rune->RuneId);
        if (!rune->IsLocked && !state.RuneEquipment().IsEquippedRune(rune->DBKey) && row->Grade == grade) {
            runes.push_back(*rune);
        }
    }
    return runes;
}

}  // namespace ember
