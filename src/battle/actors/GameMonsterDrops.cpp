/*
 * Builds the list of item id and count pairs that a monster drops on a stage. GetDropItemList
 * looks up the stage's table rows, lets the helpers append gold and group items, then adds the
 * first reward, the blood and the event box itself. An id may appear several times, one entry for
 * each pile, so a total needs the sum of its entries. IsBoss picks the boss columns of the stage
 * and decides whether counts are split. Amounts are rolled anew at each call, so two calls can
 * give different lists.
 */
#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/actors/GameMonster.h"
#include "core/log/DebugWrapper.h"
#include "engine/base/Random.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stages/StageRewardRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/services/PassBuffServices.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/PassRows.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

namespace {

using DropList = std::vector<std::pair<int64_t, int64_t>>;

constexpr float GOLD_SPREAD_MIN = 0.95f;
constexpr float GOLD_SPREAD_MAX = 1.05f;
constexpr float PERCENT = 100;
// Both ends of each pile range can come up, as AddSplitedItemToList adds the one that Range needs
// at its upper end.
constexpr int64_t BOSS_GOLD_MIN_PILES = 10;
constexpr int64_t BOSS_GOLD_MAX_PILES = 15;
constexpr int64_t MATERIAL_MIN_PILES = 5;
constexpr int64_t MATERIAL_MAX_PILES = 10;
constexpr int64_t FIRST_REWARD_MIN_PILES = 30;
constexpr int64_t FIRST_REWARD_MAX_PILES = 50;
constexpr double HEAL_PER_DIFFICULTY = 2000;
constexpr double HEAL_DIFFICULTY_OFFSET = 8000;
constexpr double HEAL_BASE = 2000;
constexpr double HEAL_STAGE_DAMAGE_SHARE = 0.075;

// Relies on the heart ids forming one unbroken run: an id placed between the two ends counts as a
// heart.
bool IsBossHeart(int64_t itemId) {
    return itemId >= GameVariables::BossHeartId2 && itemId <= GameVariables::BossHeartId5;
}

/// Whether a boss's drop of this row is split into piles, and not left as one.
bool IsSplitBossDrop(ThemeContentsType content, const ItemInfoData& item) {
    return (content == ThemeContentsType::DARK_TOWER && item.Id == GameVariables::DarkStoneId) ||
           (content == ThemeContentsType::MATERIAL_DUNGEON && item.Type == ItemType::MATERIAL);
}

}  // namespace

std::vector<std::pair<int64_t, int64_t>> GameMonster::GetDropItemList(int64_t stageId) const {
    DropList list;
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    const ThemeInfoData* theme = stage ? TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId) : nullptr;
    // The level row comes from the stage's MonsterLv, not from the monster's own level, which may
    // have moved during the fight.
    const MonsterLevelInfoData* level =
        stage ? TableManager::MonsterLevelInfoTable().TryGetValue(stage->MonsterLv) : nullptr;
    // A stage without its theme or level row drops nothing at all, not even gold.
    if (!theme || !level) {
        return list;
    }
    AddGoldDrop(list, *stage, *theme);
    AddGroupDrops(list, *stage, *theme);

    // This only asks whether the reward is still due; nothing here marks it as received. A reward
    // value of 0 adds no piles, but the apple is still dropped.
    if (IsBoss && UserInfoManager::Instance().Stages().CanReceiveFirstReward(stageId)) {
        AddSplitedItemToList(list, stage->FirstRewardId, static_cast<int64_t>(stage->FirstRewardValue),
                             FIRST_REWARD_MIN_PILES, FIRST_REWARD_MAX_PILES);
        list.emplace_back(GameVariables::AppleOfLifeId, 1);
    }

    // The larger of two amounts wins. Difficulty 6 gives 12000 - 8000 + 2000 = 6000, and a stage
    // damage of 40000 gives 3000, so the count is 6000. Up to difficulty 4 the inner max holds the
    // first amount at 2000.
    const double heal =
        std::max(std::max(theme->Difficulty * HEAL_PER_DIFFICULTY - HEAL_DIFFICULTY_OFFSET, 0.0) + HEAL_BASE,
                 level->StageDamage * HEAL_STAGE_DAMAGE_SHARE);
    const auto healCount = static_cast<int64_t>(heal);
    // The two checks name different raids, so either raid gets one entry of blood and other
    // contents get two.
    if (theme->ThemeContentsType != ThemeContentsType::BOSS_RAID) {
        list.emplace_back(GameVariables::DevilBloodItemId, healCount);
    }
    if (theme->ThemeContentsType != ThemeContentsType::GUILDBOSS_RAID) {
        list.emplace_back(GameVariables::DevilBloodItemId, healCount);
    }

    // The roll stands last, so no random number is drawn unless the content and both event checks
    // have passed.
    if (theme->ThemeContentsType == ThemeContentsType::THEME_BOSS &&
        GameVariables::IsThanksgivingFieldBossEventActivated() &&
        UserInfoManager::Instance().Contents().IsThanksGivingEventTime() &&
        Random::Range(0.0f, PERCENT) <= GameVariables::ThanksgivingEventBoxDropChancePercent()) {
        list.emplace_back(GameVariables::ThanksgivingFieldBossDropItemId(), 1);
    }
    return list;
}

void GameMonster::AddGoldDrop(DropList& list, const StageInfoData& stage, const ThemeInfoData& theme) const {
    const int gold = IsBoss ? stage.BossDropGold : stage.DropGold;
    if (gold < 1) {
        return;
    }
    UserInfoManager& user = UserInfoManager::Instance();
    const int64_t amount = user.StageRewards().GetTotalDropGoldAmount(gold, false);
    // Kept in 64 bits: on late stages the bonuses carry gold past what 32 bits hold.
    const float spread = Random::Range(GOLD_SPREAD_MIN, GOLD_SPREAD_MAX);
    auto total = static_cast<int64_t>(static_cast<float>(amount) * spread);
    // The gold dungeon adds a percentage for each user level on top of the spread amount. With a
    // total of 1000, a rate of 2 and level 50, perLevel is 20 and the total becomes 2000. perLevel
    // stays a double so that a share below one coin isn't lost before it is multiplied.
    if (theme.ThemeContentsType == ThemeContentsType::GOLD_DUNGEON) {
        const auto userLevel = static_cast<double>(user.Character().GetUserLevel());
        const double perLevel =
            GameVariables::ModGoldDungeonDropAmountPerLevel * static_cast<double>(total) / PERCENT;
        total += static_cast<int64_t>(userLevel * perLevel);
    }
    if (IsBoss) {
        AddSplitedItemToList(list, GameVariables::GoldItemId, total, BOSS_GOLD_MIN_PILES,
                             BOSS_GOLD_MAX_PILES);
    } else {
        list.emplace_back(GameVariables::GoldItemId, total);
    }
}

void GameMonster::AddGroupDrops(DropList& list, const StageInfoData& stage,
                                const ThemeInfoData& theme) const {
    const int64_t groupNo = IsBoss ? stage.BossDropItemGroupNo : stage.DropItemGroupNo;
    if (groupNo < 1) {
        return;
    }
    const auto* group = TableManager::CachedDropInfoTable().TryGetValue(groupNo);
    // A group number without rows is logged and skipped; the gold already in the list stays.
    if (!group) {
        DebugWrapper::LogError("드롭 정보가 셋팅되지 않음 no : " + std::to_string(groupNo));
        return;
    }
    UserInfoManager& user = UserInfoManager::Instance();
    // Each row has its own roll, so one kill can yield several rows of the group or none.
    for (const DropInfoData* row : *group) {
        const float roll = Random::Range(0.0f, PERCENT);
        if (roll > user.StageRewards().GetTotalDropItemChance(row->Chance, false)) {
            continue;
        }
        // The + 1 lets MaxCount itself come up: a row from 3 to 3 asks for the range 3 to 4 and
        // gets 3.
        int64_t count = Random::Range(row->MinCount, row->MaxCount + 1);
        const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(row->ItemId);
        // An id without an item row still drops, as one plain entry below.
        if (IsBoss && item) {
            if (theme.ThemeContentsType == ThemeContentsType::THEME_BOSS && IsBossHeart(row->ItemId)) {
                count += static_cast<int64_t>(user.Services().Of<PassBuffServices>().GetSeasonPassBuffValue(
                    vantel::SeasonPassType::Special, vantel::BuffType::BOSS_HEART_COUNT_UP));
            } else if (IsSplitBossDrop(theme.ThemeContentsType, *item)) {
                AddSplitedItemToList(list, row->ItemId, count, MATERIAL_MIN_PILES, MATERIAL_MAX_PILES);
                // The piles are already in the list, so going on to the plain entry would drop the
                // count twice.
                continue;
            }
        }
        list.emplace_back(row->ItemId, count);
    }
}

// Splits a count into a random number of piles whose sum is exactly totalCount. For 103 with 10 to
// 15 piles and a roll of 12, each pile is 8: eleven entries make 88 and the last takes 15.
void GameMonster::AddSplitedItemToList(DropList& list, int64_t itemId, int64_t totalCount, int64_t minPiles,
                                       int64_t maxPiles) {
    if (totalCount == 0) {
        return;
    }
    // Both bounds are capped by the count, so no pile is ever empty: 3 items with bounds 5 and 10
    // make 3 piles of one. A negative count gives a number below 1 and leaves through the next
    // check, which also guards the division.
    const int64_t piles = Random::Range(std::min(totalCount, minPiles), std::min(totalCount, maxPiles) + 1);
    if (piles < 1) {
        return;
    }
    const int64_t pile = totalCount / piles;
    for (int64_t each = 1; each < piles; ++each) {
        list.emplace_back(itemId, pile);
    }
    list.emplace_back(itemId, totalCount - pile * (piles - 1));
}

}  // namespace ember
