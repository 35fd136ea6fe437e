/*
 * Records stage clears and computes what a sweep of a cleared stage yields. ClearStage looks up
 * the stage, marks it cleared, lets BookProgress pick the bookkeeping for its content type and
 * then feeds the general counters. AutoPlayStage rolls the drops and the experience into a
 * SweepResult, runs the same ClearStage, and only then hands the rewards to the item and character
 * rules. The amounts and chances come from StageRewardRules, so bonuses are applied there and the
 * dice are thrown here.
 */
#include "player/rules/stages/StageClearRules.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/MathUtil.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/stages/StageFlowServices.h"
#include "player/rules/stages/StageRewardRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/services/PassBuffServices.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/PassRows.h"

namespace ember {
namespace {

using enum ThemeContentsType;

constexpr float PERCENT = 100;
constexpr float LEAST_GOLD_FACTOR = 0.95f;
constexpr float MOST_GOLD_FACTOR = 1.05f;

/// The code of an arrangement's slot that holds a monster.
constexpr int MONSTER_SLOT = 1;

constexpr int64_t BOSS_HEART_IDS[] = {GameVariables::BossHeartId2, GameVariables::BossHeartId3,
                                      GameVariables::BossHeartId4, GameVariables::BossHeartId5};

/// What counts the clears of one kind of dungeon.
struct DungeonCounters {
    ThemeContentsType type;
    QuestType quest;
    AchievementType achievement;
};

// BookDungeon looks up its row here by type and uses it without a test, so a type that
// BookProgress sends there must have a row.
constexpr DungeonCounters DUNGEON_COUNTERS[] = {
    {THEME_BOSS, QuestType::CLEAR_THEME_BOSS, AchievementType::ACC_CLEAR_THEME_BOSS_COUNT},
    {GOLD_DUNGEON, QuestType::CLEAR_GOLD_DUNGEON, AchievementType::ACC_CLEAR_GOLD_DUNGEON_COUNT},
    {MATERIAL_DUNGEON, QuestType::CLEAR_MATERIAL_DUNGEON, AchievementType::ACC_CLEAR_MATERIAL_DUNGEON_COUNT},
    {DARK_TOWER, QuestType::CLEAR_DARK_TOWER, AchievementType::ACC_CLEAR_DARKTOWER_COUNT},
    {DRAGON_DUNGEON, QuestType::CLEAR_DRAGON_DUNGEON, AchievementType::ACC_CLEAR_DRAGON_RAID_COUNT},
    {MIDDLE_BOSS, QuestType::CLEAR_MIDDLE_BOSS, AchievementType::ACC_CLEAR_MIDDLE_BOSS_COUNT},
    {RUNE_DUNGEON, QuestType::CLEAR_RUNE_DUNGEON, AchievementType::ACC_CLEAR_RUNE_DUNGEON_COUNT},
    {EXP_DUNGEON, QuestType::CLEAR_EXP_DUNGEON, AchievementType::ACC_CLEAR_EXP_DUNGEON_COUNT},
    {WORLD_BOSS, QuestType::CLEAR_WORLD_BOSS, AchievementType::ACC_CLEAR_WORLD_BOSS_COUNT},
};

// A group number of 0 or less, or one without rows, gives an empty list, which the roll loops
// simply pass over. The list is a copy, but its pointers still refer to the table's rows.
std::vector<const DropInfoData*> DropsOfGroup(int64_t groupNo) {
    const auto* drops = groupNo > 0 ? TableManager::CachedDropInfoTable().GetValue(groupNo) : nullptr;
    return drops ? *drops : std::vector<const DropInfoData*>();
}

/// Every round counts as the first, and a boss has the last one to itself.
int CountNormalKills(const StageInfoData& stage) {
    const int64_t arrangementId = stage.ArrangementIds.empty() ? 0 : stage.ArrangementIds.front();
    const StageArrangeInfoData* arrangement = TableManager::StageArrangeInfoTable().GetValue(arrangementId);
    if (arrangementId <= 0 || !arrangement) {
        return 0;
    }

    // With 6 monster slots and 5 rounds, a stage with a boss counts 6 * 4 = 24 kills and one
    // without counts 30. A boss stage of a single round counts 0, and RollSweep then skips the
    // normal monsters.
    const int rounds = stage.BossId != 0 ? stage.Round - 1 : stage.Round;
    return static_cast<int>(std::ranges::count(arrangement->Arranges, MONSTER_SLOT)) * rounds;
}

}  // namespace

StageClearRules& PlayerState::StageClears() {
    return Rule<StageClearRules>();
}

bool StageClearRules::ClearStage(int64_t stageId) {
    const auto rows = CommonGame::FindStageRows(stageId);
    if (!rows) {
        return false;
    }

    // The clear goes in before BookProgress, because BookAdventure reads the number of cleared
    // stages and must find this one included.
    state.Stages().AddClearStage(stageId);
    BookProgress(rows->stage, rows->theme);

    state.Achievements().AddAchievementValue(AchievementType::ACC_CLEAR_STAGE_COUNT, 1);
    state.DayMissions().AddMissionValue(MissionType::CLEAR_STAGE, 1);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::CLEAR_STAGE, stageId, 1);
    return true;
}

// The branches exclude each other, so a clear is booked for one content at most. A defined type
// without a matching branch passes silently, and the error is kept for a value outside the enum.
void StageClearRules::BookProgress(const StageInfoData& stage, const ThemeInfoData& theme) {
    const ThemeContentsType type = theme.ThemeContentsType;
    if (type == ADVENTURE) {
        BookAdventure(stage);
    } else if (type == SIEGE && stage.IsBossStage) {
        state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::CLEAR_SIEGE, 0, 1);
        state.Sieges().AddSiegeInfo(theme.Id);
    } else if (type == THEME_BOSS || CommonGame::IsChallengeDungeon(type)) {
        BookDungeon(stage, theme);
    } else if (type == ORDEAL_DUNGEON) {
        state.OrdealDungeon().SetLastOrdealStageId(stage.Id);
    } else if (type == PROMOTION) {
        BookPromotion(stage.StageNo);
    } else if (!IsDefined(type)) {
        DebugWrapper::LogErrorFormat("Theme {0} has no progress to book", theme.Id);
    }
}

void StageClearRules::BookAdventure(const StageInfoData& stage) {
    // A normal stage ends here with its quest count; the achievement, the ranking event and the
    // progress report below belong to boss clears.
    if (!stage.IsBossStage) {
        state.Quests().AddQuest(QuestType::CLEAR_NORMAL_STAGE, 1);
        return;
    }

    // The stage that leads to a boss has the id before it.
    state.Stages().AddClearStage(stage.Id - 1);

    // Read after both clears are recorded. The achievement is set to this total and not raised by
    // 1, so booking the same total again does not inflate it.
    const int clearCount = state.Stages().GetNormalStageClearCount();
    state.Achievements().SetAchievementValue(AchievementType::MAX_STAGE_LEVEL, clearCount);

    // The value that the event log returns travels on to the report, so the log entry has to come
    // first.
    const int eventTotal = state.EventLogs().AddRankingEventLog(
        vantel::RankingEventMissionType::NormalStageClear, clearCount, 0, 0);
    services.Of<StageFlowServices>().ReportAdventureProgress(clearCount, eventTotal);
}

void StageClearRules::BookDungeon(const StageInfoData& stage, const ThemeInfoData& theme) {
    const ThemeContentsType type = theme.ThemeContentsType;
    // Progress is kept as the highest theme id per type: with 12 stored, a clear of 11 changes
    // nothing, while 13 is stored and saved.
    if (state.Stages().GetMaxStage(type) < theme.Id) {
        state.Stages().SetMaxStage(type, theme.Id);
        services.Save(LocalSaveDataType::STAGE);
    }

    if (type == THEME_BOSS) {
        state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::CLEAR_THEME_BOSS, 0, 1);
        state.Stages().SetLastThemeBossClearTime(stage.Id, services.ServerTimeTick());
        state.EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::ClearFieldBoss, 1);
    } else if (type == EXP_DUNGEON) {
        state.EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::ClearExpDungeon, 1);
    }

    const DungeonCounters& counters = *std::ranges::find(DUNGEON_COUNTERS, type, &DungeonCounters::type);
    state.Quests().AddQuest(counters.quest, 1);
    state.Achievements().AddAchievementValue(counters.achievement, 1);
}

void StageClearRules::BookPromotion(int promotionNo) {
    CharacterRules& character = state.Character();
    // The promotion is set first and then read back, so that the steps below work with the new
    // one. If there is no current promotion afterwards, the mission, the battle power and the
    // appearance stay untouched.
    character.SetPromotionWithNo(promotionNo);

    const PromotionInfoData* promotion = character.CurrentPromotion();
    if (!promotion) {
        return;
    }

    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::CLEAR_PROMOTION, 0, 1);
    state.TotalStats().UpdateUserBattlePower(true);
    if (promotion->PromotionType != character.GetAppearanceType()) {
        character.SetAppearanceType(promotion->PromotionType);
    }
}

bool StageClearRules::CanAutoPlayStage(int64_t stageId) const {
    if (!state.Stages().IsClearStage(stageId) ||
        !state.Items().CheckItemEnough(GameVariables::AutoClearTickerId, 1)) {
        return false;
    }

    const auto rows = CommonGame::FindStageRows(stageId);
    const bool isThemeBoss = rows && rows->ContentsType() == THEME_BOSS;
    // The waiting time matters for theme bosses alone: a remainder of 0 lets the sweep through, 1
    // holds it back. Other stages need just the earlier clear and one ticket.
    return !isThemeBoss || state.Stages().GetThemeBossRemainTime(stageId) < 1;
}

std::optional<SweepResult> StageClearRules::AutoPlayStage(int64_t stageId) {
    const auto rows = CommonGame::FindStageRows(stageId);
    // Tests the clear but neither the ticket nor the theme boss's waiting time, so a caller asks
    // CanAutoPlayStage beforehand.
    if (!rows || !state.Stages().IsClearStage(stageId)) {
        return std::nullopt;
    }

    // The roll comes before ClearStage and AddExp, so that the bonuses and the user level it reads
    // are those from before this sweep's own gains.
    SweepResult result = RollSweep(rows->stage, rows->ContentsType());
    if (rows->ContentsType() == THEME_BOSS) {
        AddThemeBossDrops(result.dropItemResultMap);
        state.UserEvents().AddEventValue(GameEventType::KILL_FIELD_BOSS, 1);
    }
    // A sweep counts as a full clear: it feeds the same quests, missions and achievements, and for
    // a theme boss it also stores a new clear time.
    ClearStage(stageId);

    const LogSourceType source = CommonGame::GetSourceTypeByThemeData(rows->theme);
    for (const auto& [itemId, count] : result.dropItemResultMap) {
        state.Items().AddItemCount(itemId, count, source);
    }
    state.Character().AddExp(result.totalExp, false, LogSourceType::stage_clear);
    return result;
}

// Changes no player state; the result is granted by AutoPlayStage. Normal monsters and the boss
// are rolled apart, since each has its own drop group and gold, and the boss counts as one kill.
SweepResult StageClearRules::RollSweep(const StageInfoData& stage, ThemeContentsType type) const {
    SweepResult result;
    DropItemMap& drops = result.dropItemResultMap;

    if (const int kills = CountNormalKills(stage); kills > 0) {
        GetAutoPlayDropItem(DropsOfGroup(stage.DropItemGroupNo), stage.DropGold, kills, type, drops);
        // All normal kills earn the experience of the first listed monster, so 24 kills at 50 each
        // add 1200. Without a listed monster they add nothing, though their gold and items still
        // count.
        result.totalExp += stage.MonsterIds.empty() ? 0 : ExpOf(stage.MonsterIds.front(), stage) * kills;
    }
    if (stage.BossId > 0) {
        GetAutoPlayDropItem(DropsOfGroup(stage.BossDropItemGroupNo), stage.BossDropGold, 1, type, drops);
        result.totalExp += ExpOf(stage.BossId, stage);
    }
    return result;
}

// Adds to the map and does not clear it, which lets RollSweep call it twice and sum the normal and
// the boss drops. Gold is rolled before the items, so it takes the earlier place in a fresh map.
void StageClearRules::GetAutoPlayDropItem(const std::vector<const DropInfoData*>& dropList,
                                          int goldPerMonster, int killCount, ThemeContentsType type,
                                          DropItemMap& dropItemMap) const {
    const StageRewardRules& rewards = state.StageRewards();
    if (goldPerMonster > 0) {
        const int64_t goldPerKill = rewards.GetTotalDropGoldAmount(goldPerMonster, false);
        for (int kill = 0; kill < killCount; ++kill) {
            dropItemMap[GameVariables::GoldItemId] += RollGold(goldPerKill, type);
        }
    }

    for (const DropInfoData* drop : dropList) {
        const float chance = rewards.GetTotalDropItemChance(drop->Chance, false);
        // Each kill gets its own throw for each drop row, so one kill can yield several items.
        // With a chance of 25, a throw of 24.9 drops the item and 25 does not.
        for (int kill = 0; kill < killCount; ++kill) {
            if (Random::Range(0.f, PERCENT) < chance) {
                // The upper argument lies one above MaxCount, so that a row of 2 to 4 asks for
                // Range(2, 5).
                dropItemMap[drop->ItemId] +=
                    Random::Range(int64_t{drop->MinCount}, int64_t{drop->MaxCount} + 1);
            }
        }
    }
}

int64_t StageClearRules::RollGold(int64_t goldPerKill, ThemeContentsType type) const {
    const double factor = Random::Range(LEAST_GOLD_FACTOR, MOST_GOLD_FACTOR);
    const double gold = std::trunc(factor * static_cast<double>(goldPerKill));
    if (type != GOLD_DUNGEON) {
        return ToInt64(gold);
    }

    // The gold dungeon adds a share per user level. With 1000 gold after the spread, 2 percent per
    // level and level 30, that is 20 * 30 = 600 more, or 1600 in all.
    const double goldPerLevel = GameVariables::ModGoldDungeonDropAmountPerLevel * gold / PERCENT;
    return ToInt64(gold) + ToInt64(goldPerLevel * state.Character().GetUserLevel());
}

void StageClearRules::AddThemeBossDrops(DropItemMap& drops) {
    const bool dropsEventBox =
        GameVariables::IsThanksgivingFieldBossEventActivated() && state.Contents().IsThanksGivingEventTime();
    if (dropsEventBox &&
        Random::Range(0.f, PERCENT) <= GameVariables::ThanksgivingEventBoxDropChancePercent()) {
        drops[GameVariables::ThanksgivingFieldBossDropItemId()] += 1;
    }

    const float extraHearts = services.Of<PassBuffServices>().GetSeasonPassBuffValue(
        vantel::SeasonPassType::Special, vantel::BuffType::BOSS_HEART_COUNT_UP);
    // The hearts already rolled are multiplied, not added to: a buff of 2 turns 4 hearts into 4 *
    // 3 = 12. The lower limit of 0 keeps the multiplier at 1 or more, so a negative buff takes no
    // hearts away.
    const Decimal multiplier(int64_t{1} + std::max(0, ToInt(extraHearts)));
    for (const int64_t heartId : BOSS_HEART_IDS) {
        // Find is used instead of the index operator, which would enter hearts that did not drop.
        if (Decimal* hearts = drops.Find(heartId)) {
            *hearts *= multiplier;
        }
    }
}

int64_t StageClearRules::ExpOf(int64_t monsterId, const StageInfoData& stage) const {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().GetValue(monsterId);
    // The stage's monster level picks the row that scales the base experience. If either row is
    // missing the kill is worth 0, and the sweep goes on.
    const MonsterLevelInfoData* level = TableManager::MonsterLevelInfoTable().GetValue(stage.MonsterLv);
    if (!monster || !level) {
        return 0;
    }
    return state.StageRewards().GetTotalMonsterExp(Decimal(monster->BaseExp), level->ModExp, false);
}

}  // namespace ember
