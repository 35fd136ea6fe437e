/*
 * Handles the dolls a player owns: drawing them, composing copies up the chain, raising the last
 * doll's level, summoning one, and turning all of this into stats. Copies come in through AddDoll,
 * which hands the first copy of a doll to ObtainDoll, and go out through UseDollCount, which
 * refuses when too few are held. UpdateDollStat rebuilds the stat source from the records, so it
 * has to run after a change of ownership, of the summoned doll or of that doll's level. Prices are
 * only worked out here; no method takes the gold.
 */
#include "player/rules/dolls/DollRules.h"

#include <algorithm>
#include <limits>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Draws.h"
#include "player/rules/dolls/DollCollectionRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/summons/DrawCounters.h"
#include "player/rules/summons/SummonRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/SummonRows.h"

namespace ember {
namespace {

// The price of an id without a table row, so that an unknown doll comes out extremely dear and not
// free.
constexpr int UNAFFORDABLE = std::numeric_limits<int>::max();
constexpr int IDS_PER_GRADE = 100;
constexpr int LEGEND_GRADE = 5;
constexpr int MYTH_GRADE = 6;
constexpr int COPIES_PER_COMPOSE = GameVariables::NeedDollCountForUpgrade;

constexpr int COMPOSE_BASE_COST = 10'000;
constexpr int COMPOSE_COST_PER_GRADE = 5'000;
constexpr int64_t UPGRADE_COST_PER_LEVEL = 1'000'000;

constexpr DrawCounters DOLL_DRAW_COUNTERS{
    .quest = QuestType::GACHA_DOLL,
    .dayMission = MissionType::GACHA_DOLL,
    .trainingMission = TrainingMissionType::GACHA_DOLL,
    .achievement = AchievementType::ACC_GACHA_DOLL_COUNT,
    .levelMission = LevelMissionType::GACHA_DOLL_COUNT,
};

const DollInfoData* RowOf(int64_t dollId) {
    return TableManager::DollInfoTable().GetValue(dollId);
}

// The order of the chances is the order of the steps: index 0, the D chance, becomes step 1, and
// the A chance step 4.
int DrawStep() {
    return 1 + Common::GetIndexOfChances({GameVariables::DollStepDChance, GameVariables::DollStepCChance,
                                          GameVariables::DollStepBChance, GameVariables::DollStepAChance});
}

// Walks the table and not the owned entries, so an owned id without a row never counts. Dolls and
// skills share it because both rows have a Grade and an Id, and one threshold serves both.
template <class Owned, class Row>
bool OwnsLegend(const OrderedMap<int64_t, Owned>& owned, const Table<Row>& table) {
    return std::ranges::any_of(
        table.Values(), [&](const Row& row) { return row.Grade >= LEGEND_GRADE && owned.Contains(row.Id); });
}

}  // namespace

DollRules& PlayerState::Dolls() {
    return Rule<DollRules>();
}

// Grade 3, step 2 gives 302. Steps must stay below 100, or the ids would run into the next grade.
int64_t DollRules::GetDollId(int grade, int step) {
    return grade * IDS_PER_GRADE + step;
}

bool DollRules::IsFirstDoll(int64_t dollId) {
    const DollInfoData* row = RowOf(dollId);
    return row && row->Grade == 1 && row->Step == 1;
}

bool DollRules::IsLastDoll(int64_t dollId) {
    const DollInfoData* row = RowOf(dollId);
    return row && row->Grade == MYTH_GRADE && row->Step == GameVariables::MaxDollStep;
}

// Works by arithmetic and does not look the result up in the table. With a MaxDollStep of 4, 102
// leads to 103 and 104 leads to 201.
int64_t DollRules::GetNextDollId(int64_t dollId) {
    const DollInfoData* row = RowOf(dollId);
    // A row whose step lies beyond the chain would otherwise jump to the next grade as if it were
    // the top step.
    if (!row || row->Step > GameVariables::MaxDollStep) {
        return 0;
    }

    // Asking for the doll after the last is logged as an error, which is why CanComposeDoll and
    // the chain loops test IsLastDoll first.
    if (IsLastDoll(dollId)) {
        DebugWrapper::LogError(
            "마지막 인형이므로 다음 인형 id  를 찾을 수 없음. 해당 함수 호출 이전에 마지막 인형인지 체크하여 "
            "해당 함수 안타도록 수정해야함");
        return 0;
    }
    return row->Step < GameVariables::MaxDollStep ? GetDollId(row->Grade, row->Step + 1)
                                                  : GetDollId(row->Grade + 1, 1);
}

bool DollRules::HasDoll(int64_t dollId) const {
    return records.dollMap.Contains(dollId);
}

UserDollInfo* DollRules::GetDollInfo(int64_t dollId) const {
    return records.dollMap.Find(dollId);
}

int DollRules::GetDollLevel(int64_t dollId) const {
    return records.dollMap.ValueOr(dollId).Level;
}

bool DollRules::HasAboveLegendDollOrSkill() const {
    return OwnsLegend(records.dollMap, TableManager::DollInfoTable()) ||
           OwnsLegend(records.skillMap, TableManager::SkillInfoTable());
}

void DollRules::AddDoll(int64_t dollId, int count) {
    // Further copies leave the stats alone, since the owning bonus is given per doll and not per
    // copy.
    if (UserDollInfo* doll = GetDollInfo(dollId)) {
        // A saved count may already stand at the top.
        doll->Count = static_cast<int>(
            std::min<int64_t>(int64_t{doll->Count} + count, std::numeric_limits<int>::max()));
    } else {
        ObtainDoll(dollId, count);
    }
    services.Save(LocalSaveDataType::DOLL);
}

// The entry is added first, because both the stats and the achievement read the map. The
// collection counts once here, however many copies arrive together.
void DollRules::ObtainDoll(int64_t dollId, int count) {
    records.dollMap.Add(dollId, {.DollId = dollId, .Level = 1, .Count = count});
    UpdateDollStat();
    state.DollCollection().AddDollCollection(dollId);
    // Set and not added to: the value is the number of different dolls owned.
    state.Achievements().SetAchievementValue(AchievementType::MAX_DOLL_COUNT, records.dollMap.Count());

    const DollInfoData* row = RowOf(dollId);
    if (!row || !CountsForNewUserEvent()) {
        return;
    }
    if (row->Grade >= LEGEND_GRADE) {
        state.EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::OwnLegendDoll, 1);
    }
    // A myth doll passes both tests, so it also fulfils the legend quest.
    if (row->Grade >= MYTH_GRADE) {
        state.EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::OwnMythDoll, 1);
    }
}

bool DollRules::CheckDollCountEnough(int64_t dollId, int count) const {
    const UserDollInfo* doll = GetDollInfo(dollId);
    return doll && doll->Count >= count;
}

// All or nothing: with too few copies, or no entry at all, the count stays as it is. An entry that
// falls to 0 remains in the map and keeps giving its bonus stats.
bool DollRules::UseDollCount(int64_t dollId, int count) {
    if (!CheckDollCountEnough(dollId, count)) {
        return false;
    }

    records.dollMap.At(dollId).Count -= count;
    services.Save(LocalSaveDataType::DOLL);
    return true;
}

std::optional<SummonData> DollRules::GachaDoll() {
    // The level is read before this draw adds its experience, so a draw that raises the summon
    // level is itself still made by the old chances. Without a grade, nothing is granted or
    // counted.
    const int level = state.Summons().GetGachaLevel(GachaType::DOLL);
    const auto grade = Draws::Grade(TableManager::CachedGachaDollLevelTable().GetValue(level));
    if (!grade) {
        return std::nullopt;
    }

    const int64_t dollId = GetDollId(*grade, DrawStep());
    AddDoll(dollId, 1);
    state.Summons().AddGachaExp(GachaType::DOLL, 1);
    DOLL_DRAW_COUNTERS.CountDraw(state);
    return SummonData(SummonItemType::DOLL, dollId, 1, 0);
}

std::optional<SummonData> DollRules::UseGachaDollBox(int64_t boxItemId) {
    const ItemInfoData* box = TableManager::ItemInfoTable().GetValue(boxItemId);
    if (!box || box->LinkType != ItemLinkType::GACHA_DOLL || !state.Items().CheckItemEnough(boxItemId, 1)) {
        return std::nullopt;
    }

    const auto* prize = Draws::ByChance(TableManager::CachedGachaDollBoxInfoTable().GetValue(box->LinkId));
    // The prize needs a row of its own, so a box entry that names an unknown doll grants nothing.
    if (!prize || !RowOf(prize->DollId)) {
        return std::nullopt;
    }

    // Counts as a draw for the missions like GachaDoll, but adds no summon experience.
    AddDoll(prize->DollId, 1);
    DOLL_DRAW_COUNTERS.CountDraw(state);
    return SummonData(SummonItemType::DOLL, prize->DollId, 1, 0);
}

bool DollRules::CanComposeDoll(int64_t dollId) const {
    // IsLastDoll is false for an id without a row, so the test for a next doll is what turns such
    // ids away. It comes last to keep the error log quiet for the last doll.
    return CheckDollCountEnough(dollId, COPIES_PER_COMPOSE) && !IsLastDoll(dollId) &&
           GetNextDollId(dollId) != 0;
}

bool DollRules::ComposeDoll(int64_t dollId) {
    if (!CanComposeDoll(dollId)) {
        return false;
    }
    ComposeDolls(dollId, 1);
    return true;
}

// Whole compositions only: at five copies each, 13 copies allow 2 and leave 3. CanComposeDoll has
// already shown that the entry exists, so the pointer can be read.
int DollRules::ComposableCount(int64_t dollId) const {
    return CanComposeDoll(dollId) ? GetDollInfo(dollId)->Count / COPIES_PER_COMPOSE : 0;
}

// The caller must have made sure that the copies are there, as the result of UseDollCount is not
// looked at. With five per composition, 3 times takes 15 copies and adds 3 of the next doll.
void DollRules::ComposeDolls(int64_t dollId, int times) {
    UseDollCount(dollId, times * COPIES_PER_COMPOSE);
    AddDoll(GetNextDollId(dollId), times);
    // The experience goes to the doll that was used up. The doll made gets its own only when it is
    // new, through ObtainDoll.
    state.DollCollection().AddDollCollection(dollId, times);

    state.Quests().AddQuest(QuestType::COMPOSE_DOLL, times);
    state.Achievements().AddAchievementValue(AchievementType::ACC_COMPOSE_DOLL_COUNT, times);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::COMPOSE_DOLL_COUNT, 0, times);
}

int DollRules::ComposeDollAll(int64_t dollId) {
    const int times = ComposableCount(dollId);
    if (times > 0) {
        ComposeDolls(dollId, times);
    }
    return times;
}

// A doll of grade 3 costs 10,000 + 3 * 5,000 = 25,000 per composition.
int DollRules::GetDollComposeCost(int64_t dollId) {
    const DollInfoData* row = RowOf(dollId);
    return row ? COMPOSE_BASE_COST + row->Grade * COMPOSE_COST_PER_GRADE : UNAFFORDABLE;
}

// Plays the chain through without touching the records. With 12 copies of 101, 4 of 102 and five
// per composition, 101 composes twice for 30,000; 102 then has 4 + 2 = 6 and composes once for
// 15,000, which makes 45,000.
Decimal DollRules::GetComposeDollAllCost() const {
    Decimal total;
    int64_t madeBelow = 0;
    for (int64_t id = GetDollId(1, 1); id != 0 && !IsLastDoll(id); id = GetNextDollId(id)) {
        // A negative saved count is taken as none. The 64-bit type keeps the sum with the copies
        // from below from overflowing.
        const int64_t held = std::max(records.dollMap.ValueOr(id).Count, 0);
        const int64_t composeCount = (held + madeBelow) / COPIES_PER_COMPOSE;
        total += Decimal(composeCount) * GetDollComposeCost(id);
        madeBelow = composeCount;
    }
    return total;
}

// Goes from the bottom up, so ComposableCount already sees the copies that the step before has
// added. With the same 12 and 4 copies but 40,000 gold, 101 composes twice, and the 10,000 left
// pay for nothing at 102.
Decimal DollRules::ComposeDollChain(Decimal gold, std::vector<int64_t>& results) {
    Decimal spent;
    for (int64_t id = GetDollId(1, 1); id != 0 && !IsLastDoll(id); id = GetNextDollId(id)) {
        const Decimal cost = GetDollComposeCost(id);
        const Decimal affordable = Floor((gold - spent) / cost);
        // The smaller value is picked as a Decimal before the cast, so a huge amount of gold never
        // has to fit an int.
        const int times = static_cast<int>(std::min<Decimal>(ComposableCount(id), affordable));
        if (times > 0) {
            ComposeDolls(id, times);
            spent += Decimal(times) * cost;
            // The doll that was made, listed once however many copies it received.
            results.push_back(GetNextDollId(id));
        }
    }
    return spent;
}

bool DollRules::UpgradeDoll(int64_t dollId) {
    // The last-doll test comes first, so that no copies are spent on a doll that cannot be
    // upgraded.
    if (!IsLastDoll(dollId) || !UseDollCount(dollId, COPIES_PER_COMPOSE)) {
        return false;
    }

    ++records.dollMap.At(dollId).Level;
    // A level only counts in the stats of the summoned doll; the owning bonus ignores it.
    if (IsEquippedDoll(dollId)) {
        UpdateDollStat();
    }
    if (CollectsUpgrades()) {
        state.DollCollection().AddDollCollection(dollId);
    }
    services.Save(LocalSaveDataType::DOLL);
    return true;
}

int64_t DollRules::GetDollUpgradeCost(int64_t dollId, int level) {
    return RowOf(dollId) ? level * UPGRADE_COST_PER_LEVEL : UNAFFORDABLE;
}

// Summoning over another doll replaces the id without raising the summon-off event for the old
// one. The id is set first because UpdateDollStat reads it.
bool DollRules::EquipDoll(int64_t dollId) {
    if (!HasDoll(dollId)) {
        DebugWrapper::LogErrorFormat("{0} 는 존재하지 않는 인형이기 때문에 장착할 수 없음", dollId);
        return false;
    }

    records.equippedDollId = dollId;
    UpdateDollStat();
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::SUMMON_DOLL, 0, 1);
    services.Raise(UIEventType::EVENT_SUMMON_DOLL, SummonDollEventData{.DollId = dollId});
    services.Save(LocalSaveDataType::DOLL);
    return true;
}

void DollRules::UnEquipDoll() {
    records.equippedDollId = 0;
    UpdateDollStat();
    services.Raise(UIEventType::EVENT_SUMMON_OFF_DOLL, SummonOffDollEventData{});
    if (MarksUnequipping()) {
        services.Save(LocalSaveDataType::DOLL);
    }
}

bool DollRules::IsEquippedDoll(int64_t dollId) const {
    // With nothing summoned the stored id is 0, so without the first test the id 0 would count as
    // equipped.
    return dollId > 0 && dollId == records.equippedDollId;
}

int64_t DollRules::GetSummonedDollId() const {
    return records.equippedDollId;
}

void DollRules::InitPlayerDoll() {
    if (records.equippedDollId > 0) {
        services.Raise(UIEventType::EVENT_SUMMON_DOLL, SummonDollEventData{.DollId = records.equippedDollId});
    }
    for (const BossDollType type : records.bossDollMap.Keys()) {
        services.Raise(UIEventType::EVENT_SUMMON_DOLL, SummonDollEventData{.CurBossDollType = type});
    }
}

// Level 1 gives the base values and each further level adds the step value: a base of 10 with 2
// per level gives 10 + 2 * 3 = 16 at level 4.
std::vector<StatData> DollRules::GetEquipDollStat(int64_t dollId, int level) {
    // Levels start at 1; a saved one below that gives nothing.
    if (level < 1) {
        DebugWrapper::LogError("인형 레벨이 0 이라서 인형 스탯 반환 불가");
        return {};
    }

    const DollInfoData* row = RowOf(dollId);
    if (!row) {
        return {};
    }

    std::vector<StatData> stats = {
        {row->StatType1, row->StatValue1 + row->StatValueUp1 * (level - 1)},
        {row->StatType2, row->StatValue2 + row->StatValueUp2 * (level - 1)},
        {row->StatType3, row->StatValue3 + row->StatValueUp3 * (level - 1)},
    };
    // Stat columns of the row without a type are dropped, so callers only see real stats.
    std::erase_if(stats, [](const StatData& stat) { return stat.Type == StatType::NONE; });
    return stats;
}

void DollRules::UpdateDollStat() {
    StatMap& stats = state.StatsOf(StatSource::DOLL);
    stats.Clear();

    // The summoned doll's stats go in before the bonuses: Set would overwrite a bonus of the same
    // type, while Add below puts the bonus on top.
    if (const int64_t summonedId = records.equippedDollId; summonedId > 0 && HasDoll(summonedId)) {
        for (const StatData& stat : GetEquipDollStat(summonedId, GetDollLevel(summonedId))) {
            stats.Set(stat.Type, stat.Value);
        }
    }

    // Each owned doll gives its bonus, summoned or not, even when its copies are used up.
    for (const auto& [dollId, doll] : records.dollMap) {
        if (const DollInfoData* row = RowOf(dollId); row && dollId != 0) {
            stats.Add(row->BonusStatType1, row->BonusStatValue1);
            stats.Add(row->BonusStatType2, row->BonusStatValue2);
        }
    }
}

double DollRules::GetDollTotalStat(StatType type) const {
    return state.StatsOf(StatSource::DOLL)[type];
}

}  // namespace ember
