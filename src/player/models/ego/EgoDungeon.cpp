/*
 * Reads the ego dungeon's record, reports clears and daily takes to the server, and scales the
 * monsters of the level being played. A clear and a daily take follow one path: lock input, ask
 * the server, and on success let ShowDungeonReward grant the item and choose the result screen.
 * CurentDungeonData links the two halves: the clear reports its level, and the multipliers at the
 * end build on its difficulty together with CurentDebuffCache.
 */
#include <cmath>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/models/ego/EgoDungeonFight.h"
#include "player/ports/ResultScreens.h"
#include "player/ports/StageFlow.h"
#include "player/rules/mail/MailRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/ego/EgoCalls.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/notices/UINoticeManager.h"

// The ego dungeon's part of the ego model: its record, the level being played and its settlement.

namespace ember::Player {
namespace {

constexpr TextId EGO_DUNGEON_TEXT{15693};
constexpr TextId LEVEL_TEXT{12721};
constexpr TextId CLEAR_DESC_TEXT{944049};
constexpr TextId DAILY_TITLE_TEXT{15701};
constexpr TextId DAILY_DESC_TEXT{15702};
constexpr TextId DAILY_REFUSED_TEXT{11375};
constexpr float RESULT_DELAY_SECONDS = 0.1f;

EgoCalls& Calls() {
    return QXVantelManager::Instance().Of<EgoCalls>();
}

}  // namespace

// A settlement carries just these three values; lastClearLevel keeps what the last full read gave
// it.
void EgoDungeonCache::Update(const vantel::ResponseEgoDungeonClear& res) {
    _data.maxClearLevel = res.maxClearLevel;
    _data.freeRewardedCount = res.freeRewardedCount;
    _data.adRewardedCount = res.adRewardedCount;
}

void Ego::InitDungeon() {
    // Emptied first, so that a second Init does not mix old rows with new ones.
    CreatedTimeDebuffIdMap->Clear();
    for (const vantel::CreatedTimeDebuffData& row : SharedData().createdTimeDebuffData) {
        CreatedTimeDebuffIdMap->TryAdd(row.differenceDay,
                                       {row.differenceDay, row.hpDebuffValue, row.powerDebuffValue});
    }
}

std::optional<CreatedTimeDebuffCache> Ego::GetCreatedTimeDebuffCache(int differenceDay) {
    const CreatedTimeDebuffCache* debuff = CreatedTimeDebuffIdMap->Find(differenceDay);
    // The row is copied out, so the result stays valid when InitDungeon rebuilds the map.
    return debuff ? std::optional(*debuff) : std::nullopt;
}

Task<vantel::EgoDungeonDto> Ego::AsyncGetEgoDungeon() {
    vantel::EgoDungeonDto res = co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetEgoDungeon());
    // A refused read leaves the last good record in place, and the caller can tell from the
    // response.
    if (res.IsSuccess()) {
        *egoDungeonCache = EgoDungeonCache(res);
    }
    co_return res;
}

Task<vantel::EgoDungeonRankingDto> Ego::AsyncGetEgoDungeonRanking() {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetEgoDungeonRanking());
}

Task<vantel::ResponseEgoDungeonClear> Ego::AsyncEgoDungeonClear(std::function<void()> callback) {
    const InputLock lock(true);
    // The level is fixed before the wait, so the result names the floor that was reported even if
    // CurentDungeonData changes meanwhile. Without a chosen level it is the one after the best
    // clear: a MaxClearLevel of 7 reports 8.
    const int level =
        CurentDungeonData->has_value() ? (*CurentDungeonData)->level : egoDungeonCache->MaxClearLevel() + 1;
    vantel::ResponseEgoDungeonClear res = co_await Calls().AsyncEgoDungeonClear(level);
    if (res.IsSuccess()) {
        // The callback must not be empty here, because ShowDungeonReward takes an empty one for a
        // daily reward. After a refusal it is not run, so the caller has to act on the response
        // itself.
        ShowDungeonReward(res, level, std::move(callback));
    }
    co_return res;
}

Task<vantel::ResponseEgoDungeonClear> Ego::AsyncEgoDungeonDailyRewardReceive(int level, int rewardType) {
    const InputLock lock(true);
    vantel::ResponseEgoDungeonClear res = co_await Calls().AsyncEgoDungeonDailyRewardReceive(rewardType);
    if (res.IsSuccess()) {
        ShowDungeonReward(res, level, nullptr);
    } else {
        UINoticeManager::ShowDefaultNotice(DAILY_REFUSED_TEXT);
    }
    // The answer is not written to egoDungeonCache in this overload, so the counts taken today
    // change only through this read.
    co_await AsyncGetEgoDungeon();
    co_return res;
}

Task<vantel::ResponseEgoDungeonClear> Ego::AsyncEgoDungeonDailyRewardReceive(int level,
                                                                             std::vector<int> rewardCount) {
    const InputLock lock(true);
    vantel::ResponseEgoDungeonClear res =
        co_await Calls().AsyncEgoDungeonDailyRewardReceive(std::move(rewardCount));
    if (res.IsSuccess()) {
        // Here the counts come from the answer itself, without a second read. They are stored
        // before the screen is shown, so whatever it redraws finds them current.
        egoDungeonCache->Update(res);
        ShowDungeonReward(res, level, nullptr);
    } else {
        UINoticeManager::ShowDefaultNotice(DAILY_REFUSED_TEXT);
    }
    co_return res;
}

// The server counts the reward item when it keeps it; the game adds it otherwise, as a mailed item.
void Ego::ShowDungeonReward(const vantel::ResponseEgoDungeonClear& res, int level,
                            std::function<void()> onClose) {
    const int itemId = SharedData().egoConstData->rewardCostKey;
    vantel::MailBundleDto reward;
    reward.itemId = itemId;
    // Only rewardAmount is granted, before the screen opens; addedRewardAmount goes to the display
    // alone.
    reward.itemCount = res.rewardAmount;
    UserInfoManager::Instance().Mail().ReceiveMailItem(reward);
    const std::string floor =
        Localization::Dev(EGO_DUNGEON_TEXT) + " " + Localization::Dev(LEVEL_TEXT, level);
    // The daily takes pass no callback, so its absence selects their texts and their screen.
    const bool daily = onClose == nullptr;
    const std::string title = daily ? Localization::Dev(DAILY_TITLE_TEXT, floor) : floor;
    const std::string description =
        daily ? Localization::Dev(DAILY_DESC_TEXT, floor) : Localization::Dev(CLEAR_DESC_TEXT);
    const std::vector<DropItemData> shown{
        DropItemData(itemId, Decimal(res.rewardAmount), MailType::Normal, Decimal(res.addedRewardAmount))};
    if (daily) {
        ResultScreens::ShowBulkUpgradeResult(shown, title, description, RESULT_DELAY_SECONDS, nullptr);
        return;
    }
    // A won floor's grid closes itself, so that an automatic run goes on to the next floor.
    ResultScreens::ShowStageMoveResult(shown, title, description, IsAutoStageBossMode(), RESULT_DELAY_SECONDS,
                                       std::move(onClose));
}

}  // namespace ember::Player

namespace ember {

namespace {

double Difficulty(double base, double level) {
    return std::pow(base, level);
}

}  // namespace

// An empty level or debuff counts as 1. With a powerDifficulty of 1.1 at powerDifficultyLevel 2
// and a debuff of 1.5, the result is 1.1 * 1.1 * 1.5 = 1.815.
double EgoDungeonMonsterDamageMultiplier() {
    double factor = 1;
    if (const auto& level = *Player::Ego::CurentDungeonData) {
        factor *= Difficulty(level->powerDifficulty, level->powerDifficultyLevel);
    }
    if (const auto& debuff = *Player::Ego::CurentDebuffCache) {
        factor *= debuff->PowerDebuffValue;
    }
    return factor;
}

// Works as the damage multiplier does, but on the hit point fields, so the two can grow at
// different rates: an hpDifficulty of 1.2 at hpDifficultyLevel 3 without a debuff gives 1.728.
double EgoDungeonMonsterHpMultiplier() {
    double factor = 1;
    if (const auto& level = *Player::Ego::CurentDungeonData) {
        factor *= Difficulty(level->hpDifficulty, level->hpDifficultyLevel);
    }
    if (const auto& debuff = *Player::Ego::CurentDebuffCache) {
        factor *= debuff->HpDebuffValue;
    }
    return factor;
}

}  // namespace ember
