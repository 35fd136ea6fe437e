/*
 * Holds the rules for the character's level, experience, stat points, promotion and appearance,
 * kept in the saved records. Gained experience goes through `Climb`, which turns it into levels;
 * the result is stored, then `OnLevelUp` tells missions, quests, skills and analytics, and the
 * screens hear of it last. Spent points and the promotion feed the `BASE` and `PROMOTION` stat
 * maps, which are rebuilt whole from the record. Code that changes those records must therefore
 * call the matching update before the stats are read.
 */
#include "player/rules/character/CharacterRules.h"

#include <algorithm>
#include <limits>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/character/CharacterServices.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/services/AnalyticsServices.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr TextId LEVEL_UP_TEXT{10226};

constexpr const char* GROWTH_PROPERTY = "user_status_0";
constexpr const char* ATTRIBUTE_PROPERTY = "user_status_3";

constexpr int STEPS_PER_RESET_PRICE = 5;
constexpr int RESET_PRICE = 2;

// What a character has before any point is spent. `UpdateCharacterBaseStat` adds the attribute
// points to these.
constexpr StatData STATS_OF_NEW_CHARACTER[] = {
    {StatType::ADD_POWER, 10},
    {StatType::ADD_HP, GameVariables::BaseUserHp},
    {StatType::ADD_ACC, 100},
    {StatType::ADD_EVA, 10},
    {StatType::ATK_SPEED, 100},
    {StatType::CRI_CHANCE, 5},
    {StatType::CRI_DMG, 150},
    {StatType::MOVE_SPEED, 100},
    {StatType::ELEMENT_COUNTER_DAMAGE, 100},
};

// Ties an attribute's stat to its saved count. Counting, resetting and the base stats all walk the
// table below, so an attribute added there is covered by all three.
struct Attribute {
    StatType type;
    int UserStatInfo::* points;
};

constexpr Attribute ATTRIBUTES[] = {
    {StatType::ADD_STR, &UserStatInfo::UserStr},
    {StatType::ADD_DEX, &UserStatInfo::UserDex},
    {StatType::ADD_LUK, &UserStatInfo::UserLuk},
    {StatType::ADD_AGI, &UserStatInfo::UserAgi},
};

/// A saved count below nothing is none: it would hand back points that were never spent.
int PointsOf(const UserStatInfo& info, const Attribute& attribute) {
    return std::max(info.*attribute.points, 0);
}

/// Counts past any play stop at the top of their type rather than wrap.
int Capped(int64_t count) {
    return static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()));
}

/// A step of the first day's funnel: reaching a level.
struct LevelCheckpoint {
    int level;
    int index;
    const char* tag;
};

constexpr LevelCheckpoint LEVEL_CHECKPOINTS[] = {
    {10, 200, "레벨 10 달성시"},
    {20, 300, "레벨 20 달성시"},
    {30, 400, "레벨 30 달성시"},
    {40, 500, "레벨 40 달성시"},
};

/// A step of the first day's funnel: spending that many points before the training has passed a mission.
struct StatCheckpoint {
    int points;
    int lastMissionNo;
    int index;
    const char* tag;
};

constexpr StatCheckpoint STAT_CHECKPOINTS[] = {
    {30, 8, 202, "미션9 이전 스텟 레벨 총합 30 달성시:{0}"},
    {100, 20, 330, "미션 21 미수행 중 스탯 총합 100레벨 달성시:{0}"},
    {150, 23, 415, "미션 24 미수행 중 스탯 총합 150레벨 달성시:{0}"},
};

struct Progress {
    int level;
    Decimal exp;
};

/// Trades experience for levels, as far as it and the table go.
Progress Climb(Progress progress) {
    const int maxLevel = GameVariables::MaxUserLevel();
    for (; progress.level < maxLevel; ++progress.level) {
        // A level's row holds the cost of leaving that level. With 250 experience at level 3 and
        // costs of 100 and 120 for levels 3 and 4, the climb ends at level 5 with 30 left, if
        // level 5 costs more than that. A missing row ends the climb and keeps the rest.
        const LevelInfoData* row = TableManager::LevelInfoTable().GetValue(progress.level);
        if (!row || progress.exp < Decimal(row->LevelUpExp)) {
            return progress;
        }
        progress.exp -= Decimal(row->LevelUpExp);
    }
    // At the top level the leftover experience is dropped.
    return {maxLevel, 0};
}

// Searches by promotion number, because the table's key is the row's id. Gives null when no row
// has the number.
const PromotionInfoData* FindPromotion(int promotionNo) {
    for (const PromotionInfoData& row : TableManager::PromotionInfoTable().Values()) {
        if (row.PromotionNo == promotionNo) {
            return &row;
        }
    }
    return nullptr;
}

// A row is expected to fill both of its stats, so an absent one is logged and left out.
void AppendPromotionStat(std::vector<StatData>& stats, StatData stat, std::string_view errorIfAbsent) {
    if (stat.Type > StatType::NONE) {
        stats.push_back(stat);
    } else {
        DebugWrapper::LogError(errorIfAbsent);
    }
}

}  // namespace

CharacterRules& PlayerState::Character() {
    return Rule<CharacterRules>();
}

int CharacterRules::GetUserLevel() const {
    // A saved level reads within the levels that play reaches, once the shared tables say how far that is.
    const int level = std::max(records.userStatInfo.Level, 1);
    // 0 means that the limit is not known yet. `GetUserLevel` then gives the saved level without
    // an upper bound.
    const int maxLevel = vantel::VantelStaticData::Get().HasShared() ? GameVariables::MaxUserLevel() : 0;
    return maxLevel > 0 ? std::min(level, maxLevel) : level;
}

bool CharacterRules::IsMaxUserLevel() const {
    return GetUserLevel() >= GameVariables::MaxUserLevel();
}

Decimal CharacterRules::GetExp() const {
    return records.userStatInfo.Exp;
}

// At the top level the call ends at once: nothing is stored and nothing is announced.
void CharacterRules::AddExp(Decimal exp, bool showNotice, LogSourceType logSourceType) {
    if (IsMaxUserLevel()) {
        return;
    }

    const int prevLevel = GetUserLevel();
    const Progress next = Climb({prevLevel, GetExp() + exp});
    // Stored before `SetUserLevel`, so that the save requested there covers the experience too.
    // That is also why `SetUserLevel` is called when the level stays the same.
    records.userStatInfo.Exp = next.exp;
    SetUserLevel(next.level);

    const bool hasRisen = next.level > prevLevel;
    if (hasRisen) {
        OnLevelUp(prevLevel, showNotice, logSourceType);
    }
    AnnounceExp(prevLevel, hasRisen);
}

void CharacterRules::SetUserLevel(int level) {
    services.Of<AnalyticsServices>().RefreshUserPropertyStringValueByKey(GROWTH_PROPERTY);
    // Stores the new level and keeps the old one, which the guide event's test below needs.
    const int prevLevel = std::exchange(records.userStatInfo.Level, level);
    state.Achievements().SetAchievementValue(AchievementType::MAX_USER_LEVEL, level);
    services.Save(LocalSaveDataType::STAT);

    auto& models = services.Of<CharacterServices>();
    models.CreateAdRemoveEvent();

    const int guideLevel = SharedData().newUserGuideEventConstData->minLevel;
    // True only for the step that crosses the guide level. If that is 10, going from 9 to 12
    // creates the event, and going from 10 to 11 does not.
    if (prevLevel < guideLevel && level >= guideLevel) {
        models.CreateNewUserGuideEvent();
    }
}

int CharacterRules::GetTotalStatPoint() const {
    // Widened to 64 bits before the multiplication, so that the product cannot overflow before
    // `Capped` cuts it.
    return Capped(int64_t{GetUserLevel()} * GameVariables::StatPointPerLevel);
}

int CharacterRules::GetUsedStatPoint() const {
    int64_t used = 0;
    for (const Attribute& attribute : ATTRIBUTES) {
        used += PointsOf(records.userStatInfo, attribute);
    }
    return Capped(used);
}

int CharacterRules::GetUserStat(StatType type) const {
    const auto attribute = std::ranges::find(ATTRIBUTES, type, &Attribute::type);
    return attribute != std::end(ATTRIBUTES) ? PointsOf(records.userStatInfo, *attribute) : 0;
}

// Goes below zero when the save holds more spent points than the level grants.
// `ShouldLevelUpUserStat` takes that as nothing to spend.
int CharacterRules::GetRemainStatPoint() const {
    return GetTotalStatPoint() - GetUsedStatPoint();
}

// `LevelUpUserStat` raises a count without a look at what remains, so this is the test to make
// before it.
bool CharacterRules::ShouldLevelUpUserStat() const {
    return GetRemainStatPoint() > 0;
}

void CharacterRules::LevelUpUserStat(StatType type) {
    auto& analytics = services.Of<AnalyticsServices>();
    analytics.RefreshUserPropertyStringValueByKey(GROWTH_PROPERTY);
    analytics.RefreshUserPropertyStringValueByKey(ATTRIBUTE_PROPERTY);

    const auto attribute = std::ranges::find(ATTRIBUTES, type, &Attribute::type);
    if (attribute != std::end(ATTRIBUTES)) {
        // Starts from the count as it reads, not as it is saved: a saved -3 becomes 1, not -2.
        records.userStatInfo.*attribute->points = PointsOf(records.userStatInfo, *attribute) + 1;
    } else {
        DebugWrapper::LogErrorFormat("{0} 은 유저가 가지고있는 고유 스텟이 아님", type);
    }
    // Comes after the count has risen, because it looks at the total of spent points.
    CheckStatD0Flow();

    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::USE_STAT_POINT, 0, 1);
    // A point in this stat counts for two training missions, the general one above and its own.
    if (type == GameVariables::TrainingMissionAgiLevelStatType) {
        state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::STAT_AGI_LEVEL, 0, 1);
    }

    UpdateCharacterBaseStat();
    services.Save(LocalSaveDataType::STAT);
}

// Takes no payment. Read `GetResetStatCost` before the reset, because with all counts at 0 it
// gives 0.
void CharacterRules::ResetStat() {
    for (const Attribute& attribute : ATTRIBUTES) {
        records.userStatInfo.*attribute.points = 0;
    }

    UpdateCharacterBaseStat();
    services.Save(LocalSaveDataType::STAT);
}

Decimal CharacterRules::GetResetStatCost() const {
    return ResetCostOf(GetUsedStatPoint());
}

Decimal CharacterRules::ResetCostOf(int steps) {
    // The price starts at 2 and rises by 2 with every 5 steps: 4 steps cost 2, 5 steps cost 4, and
    // 12 steps cost (12 / 5 + 1) * 2 = 6. No steps need a case of their own, as the formula would
    // charge 2 for them.
    return steps == 0 ? 0 : (steps / STEPS_PER_RESET_PRICE + 1) * RESET_PRICE;
}

void CharacterRules::UpdateCharacterBaseStat() {
    StatMap& stats = state.StatsOf(StatSource::BASE);
    // Without this, each call would add the starting stats and the points once more.
    stats.Clear();
    stats.AddAll(STATS_OF_NEW_CHARACTER);
    for (const Attribute& attribute : ATTRIBUTES) {
        stats.Add(attribute.type, PointsOf(records.userStatInfo, attribute));
    }
}

double CharacterRules::GetBaseTotalStat(StatType type) const {
    return state.StatsOf(StatSource::BASE)[type];
}

int64_t CharacterRules::GetPromotion() const {
    return records.userStatInfo.Promotion;
}

const PromotionInfoData* CharacterRules::CurrentPromotion() const {
    return TableManager::PromotionInfoTable().GetValue(GetPromotion());
}

// Compares by enum order, so the values of `PromotionType` have to rise with rank. Without a row
// for the current promotion nothing counts as reached.
bool CharacterRules::HasReached(PromotionType type) const {
    const PromotionInfoData* current = CurrentPromotion();
    return current && current->PromotionType >= type;
}

// A number without a row changes nothing.
void CharacterRules::SetPromotionWithNo(int promotionNo) {
    const PromotionInfoData* row = FindPromotion(promotionNo);
    if (!row) {
        return;
    }

    services.Of<AnalyticsServices>().RefreshUserPropertyStringValueByKey(GROWTH_PROPERTY);
    // The record keeps the row's id, while the achievement and the level mission below take the
    // promotion number. `UpdatePromotionStat` reads this id back, so it has to be set first.
    records.userStatInfo.Promotion = row->Id;
    UpdatePromotionStat();
    state.Abilities().OpenAbilityStatSlot(row->PromotionType);

    state.Achievements().SetAchievementValue(AchievementType::MAX_PROMOTION, promotionNo);
    state.LevelMissions().SetLevelMissionValue(LevelMissionType::MAX_PROMOTION_LEVEL, promotionNo, 1);

    // Announced as a new level, so that the screens redraw the character.
    AnnounceExp(GetUserLevel(), true);
    services.Save(LocalSaveDataType::STAT);
}

// An unknown id gives an empty list, so `UpdatePromotionStat` then leaves the promotion's stats
// cleared.
std::vector<StatData> CharacterRules::GetPromotionStat(int64_t id) {
    std::vector<StatData> stats;
    if (const PromotionInfoData* row = TableManager::PromotionInfoTable().GetValue(id)) {
        AppendPromotionStat(stats, {row->StatType1, row->StatValue1}, "잘못된 데이터");
        AppendPromotionStat(stats, {row->StatType2, row->StatValue2}, "잘못된 데이터2");
    }
    return stats;
}

double CharacterRules::GetPromotionStat(StatType type) const {
    return state.StatsOf(StatSource::PROMOTION)[type];
}

void CharacterRules::UpdatePromotionStat() {
    StatMap& stats = state.StatsOf(StatSource::PROMOTION);
    stats.Clear();
    stats.AddAll(GetPromotionStat(GetPromotion()));
}

PromotionType CharacterRules::GetAppearanceType() const {
    return static_cast<PromotionType>(records.userStatInfo.AppearanceType);
}

const std::vector<int>& CharacterRules::NewAppearanceList() const {
    return records.newAppearanceList;
}

void CharacterRules::RemoveNewAppearanceList(int specialAppearanceId) {
    // The erase reports how many entries it removed, so an id that is not in the list causes no
    // save.
    if (std::erase(records.newAppearanceList, specialAppearanceId) > 0) {
        services.Save(LocalSaveDataType::NEW_APPEARANCE);
    }
}

void CharacterRules::SetAppearanceType(PromotionType type) {
    // A special appearance needs no promotion; any other has to be reached first. A refused type
    // leaves the old appearance in place without a message.
    if (services.Of<CharacterServices>().IsSpecialAppearance(type) || HasReached(type)) {
        records.userStatInfo.AppearanceType = static_cast<int>(type);
        services.Save(LocalSaveDataType::STAT);
    }
}

void CharacterRules::InitAppearanceType() {
    // Anything at or below `NONE` counts as not chosen yet, and a chosen appearance is left alone.
    // The current promotion's own type passes the check in `SetAppearanceType`, as it equals the
    // type reached.
    if (GetAppearanceType() <= PromotionType::NONE) {
        const PromotionInfoData* current = CurrentPromotion();
        SetAppearanceType(current ? current->PromotionType : PromotionType::RED1);
    }
}

// Has to run after `SetUserLevel`, because it reads the new level from the record; the old one
// comes from the caller.
void CharacterRules::OnLevelUp(int prevLevel, bool showNotice, LogSourceType source) {
    const int level = GetUserLevel();
    const int gained = level - prevLevel;

    state.Skills().OpenSkillSlotByLevel();
    state.LevelMissions().RefreshLevelMission();
    // Quests and training missions take the number of levels gained, while the level mission and
    // the event take the level reached. From level 7 to 10 that is 3 for the former and 10 for the
    // latter.
    state.Quests().AddQuest(QuestType::LEVEL_UP, gained);
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::LEVEL_UP, 0, gained);
    state.LevelMissions().SetLevelMissionValue(LevelMissionType::ACHIEVE_LEVEL, 0, level);
    state.UserEvents().SetEventValue(GameEventType::LEVEL, level);
    state.TotalStats().UpdateUserBattlePower(false);

    if (showNotice) {
        services.ShowLevelUpNotice(Localization::Dev(LEVEL_UP_TEXT, level));
    }

    auto& analytics = services.Of<AnalyticsServices>();
    analytics.LogLevelUp(source, prevLevel, gained);
    // The attribution events mark levels reached, and one gain may pass several of them.
    for (int reached = prevLevel + 1; reached <= level; ++reached) {
        analytics.LogLevelForAttribution(reached);
    }
    CheckLevelD0Flow(level, prevLevel);
}

void CharacterRules::AnnounceExp(int prevLevel, bool updateLevel) {
    services.Raise(UIEventType::EVENT_UPDATE_EXP,
                   UpdateUserExpEventData{prevLevel, GetUserLevel(), GetExp(), updateLevel});
}

void CharacterRules::CheckLevelD0Flow(int level, int prevLevel) {
    for (const LevelCheckpoint& checkpoint : LEVEL_CHECKPOINTS) {
        // Each step belongs to the gain that crosses it. Going from 9 to 21 logs the steps for 10
        // and 20, and going on from 21 to 22 logs none.
        if (prevLevel < checkpoint.level && level >= checkpoint.level) {
            services.Of<AnalyticsServices>().Logd0_flow_check(checkpoint.index, checkpoint.tag);
        }
    }
}

void CharacterRules::CheckStatD0Flow() {
    const auto* mission =
        TableManager::TrainingMissionInfoTable().GetValue(records.curTrainingMission.MissionId);
    // Without a row for the current training mission there is no number to compare, so no step is
    // logged.
    if (!mission) {
        return;
    }

    const int points = GetUsedStatPoint();
    for (const StatCheckpoint& checkpoint : STAT_CHECKPOINTS) {
        // The mission limit is inclusive. With 100 points during mission 15 only the second row
        // fits: the first ends at mission 8, and the third needs 150 points. No earlier total is
        // compared, so a row that fits is reported again with the next point spent.
        if (points >= checkpoint.points && mission->MissionNo <= checkpoint.lastMissionNo) {
            services.Of<AnalyticsServices>().Logd0_flow_check(checkpoint.index,
                                                              Format(checkpoint.tag, points));
        }
    }
}

}  // namespace ember
