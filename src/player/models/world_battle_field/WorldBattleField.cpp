/*
 * Runs the world battle field's server calls and keeps the answers that the screens share in
 * static caches. Init sets the first status and starts a watch that reads it again when the day
 * turns. Opening a region loads its monsters, then their rankings, normal and boss ones apart, and
 * last drops the hidden ones. A fight runs from start to finish through flags shared with
 * BattleField, and the finish brings a new status. Ranking calls store nothing and hand their
 * answers straight to the caller.
 */
#include "player/models/world_battle_field/WorldBattleField.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/singletons/CoroutineManager.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/RegionRankings.h"
#include "player/models/battle_field/StatusWatch.h"
#include "player/ports/ResultScreens.h"
#include "player/ports/WorldBattleFieldScreens.h"
#include "player/rules/stages/StageRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/world_battle_field/WorldBattleFieldCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::Player {

namespace {

constexpr TextId FIGHT_REFUSED_TEXT{11375};
constexpr TextId SEASON_REWARD_TITLE_TEXT{15494};
constexpr TextId SEASON_REWARD_DESC_TEXT{12219};
constexpr float REWARD_REVEAL_SECONDS = 0.1F;
constexpr bool SHOW_LOADING = true;

/// Reads the day's status again once the Korean day has turned, when the server's day turns too.
Resettable<RoutineSlot> dayWatch;
// The next moment at which the status goes stale; empty means there is none to wait for. The watch
// routine gets a pointer to it, so a new value set here needs no restart of the routine.
PendingStatusRead pendingDayTurn;

WorldBattleFieldCalls& Calls() {
    return QXVantelManager::Instance().Of<WorldBattleFieldCalls>();
}

/// A player without the world battle field is not asked for at every day's turn.
void AwaitDayTurn() {
    // Reads the cached status, so that must be updated first. At 15:00 Korean time, the date plus
    // one day is the coming midnight, nine hours ahead.
    const bool isHeld = WorldBattleField::Status().CanOpenUi();
    pendingDayTurn = isHeld ? std::optional(TimeManager::ServerTimeKstNow().Date().AddDays(1)) : std::nullopt;
}

// Nothing waits for this answer: the call itself stores the status and sets the next day's turn.
void ReadStatusAgain() {
    Task<vantel::ResponseGetWorldBattleFieldStatus> read = WorldBattleField::AsyncGetWorldBattleFieldStatus();
}

}  // namespace

bool WorldBattleField::EnableFlag() {
    return SharedData().worldBattleFieldConstData->enableFlag;
}

bool WorldBattleField::IsBattleFieldEventOnDuration() {
    const vantel::WorldBattleFieldEventData& event = *SharedData().worldBattleFieldEventData;
    return event.isEventActivate && GameExtensions::IsOnDuration(event.startEventTime, event.endEventTime);
}

// Chosen anew at each call, so a caller that keeps the reference past the event's start or end
// goes on with the old rows.
const std::vector<vantel::BattleFieldRewardData>& WorldBattleField::BattleFieldRewardData() {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    return IsBattleFieldEventOnDuration() ? shared.battleFieldEventRewardData.Rows()
                                          : shared.battleFieldRewardData.Rows();
}

void WorldBattleField::Init(std::optional<vantel::ResponseGetWorldBattleFieldStatus> status) {
    *LastStatusCache = std::make_shared<StatusCache>();
    *FlagMyStatusCache = std::make_shared<FlagUserStatusCache>();
    (*LastStatusCache)->UpdateStatus(std::move(status));
    // Comes after UpdateStatus, because whether the player holds the battle field decides if there
    // is a day's turn to wait for.
    AwaitDayTurn();
    // A second login would otherwise leave the first one's watch running beside the new one.
    dayWatch->StopAndClear();
    CoroutineManager::Instance().StartRoutine(*dayWatch,
                                              ReadStatusOncePassed(&pendingDayTurn, ReadStatusAgain));
}

// Makes an empty cache on demand, so callers need no null check even before Init. Init swaps in
// another object, so fetch it again after a login rather than keep the reference.
WorldBattleField::StatusCache& WorldBattleField::Status() {
    if (!*LastStatusCache) {
        *LastStatusCache = std::make_shared<StatusCache>();
    }
    return **LastStatusCache;
}

// Replaces the region loaded before. The list keeps the server's order and the map finds the same
// cache objects by id, so a ranking applied through the map also shows in the list. The monsters
// carry no record here.
void WorldBattleField::UpdateBattleFieldCache(const vantel::ResponseGetWorldBattleFieldRegionDetail& detail) {
    ListBattleFieldMonsters->clear();
    MapBattleFieldMonstersById->Clear();
    for (const vantel::WorldBattleFieldMonsterDto& monster : detail.worldBattlefields) {
        std::shared_ptr<WorldBattleFieldMonsterCache> cache =
            WorldBattleFieldMonsterCache::Of(monster, std::nullopt);
        ListBattleFieldMonsters->push_back(cache);
        MapBattleFieldMonstersById->Set(monster.id, cache);
    }
}

void WorldBattleField::UpdateWorldBattleFieldRecordCache(
    const vantel::ResponseGetWorldBattleFieldRecord& records) {
    ListBattleFieldRecordMonsters->clear();
    for (const vantel::WorldBattleFieldRecordDto& record : records.records) {
        ListBattleFieldRecordMonsters->push_back(
            WorldBattleFieldMonsterCache::Of(record.worldBattlefield, record));
    }
}

// The player's own status is updated in place, while the regions are rebuilt from nothing, so a
// region absent from the answer is gone.
void WorldBattleField::UpdateBattleFieldFlagStatusCache(
    const vantel::ResponseGetBattleFieldFlagDetailAll& flagData) {
    if (!*FlagMyStatusCache) {
        *FlagMyStatusCache = std::make_shared<FlagUserStatusCache>();
    }
    (*FlagMyStatusCache)->UpdateFlagMyStatus(flagData.myStatus);
    MapBattleFieldFlagStatusById->Clear();
    for (const vantel::BattleFieldFlagStatus& flag : flagData.regionStatus) {
        MapBattleFieldFlagStatusById->Set(flag.region, std::make_shared<FlagRegionStatusCache>(flag));
    }
}

// Takes only the order time and the attacker's status from the answer, so it can refresh attacker
// data but not create it. Until a full read through UpdateBattleFieldFlagStatusCache has brought
// some, the answer is left aside.
void WorldBattleField::RefreshFlagAttacker(const vantel::ResponseGetBattleFieldFlagDetail& res) {
    const std::shared_ptr<FlagUserStatusCache>& mine = *FlagMyStatusCache;
    if (!mine || !mine->HasAttackerData()) {
        return;
    }
    mine->UpdateLastIncreasingOrderTime(res.lastIncreasingOrderTime);
    mine->UpdateFlagAttackerStatus(res.attackerStatus);
}

Task<vantel::ResponseGetWorldBattleFieldStatus> WorldBattleField::AsyncGetWorldBattleFieldStatus() {
    vantel::ResponseGetWorldBattleFieldStatus res = co_await Calls().AsyncGetWorldBattleFieldStatus();
    // Fetched after the wait, so the answer goes to the cache that stands now, even if Init has
    // replaced it meanwhile.
    Status().UpdateStatus(res);
    AwaitDayTurn();
    WorldBattleFieldScreens::SetUIWorldBattleFieldIcon();
    co_return res;
}

Task<vantel::ResponseGetWorldBattleFieldRegionDetail> WorldBattleField::AsyncGetWorldBattleFieldDetail(
    int groupId, int region) {
    vantel::ResponseGetWorldBattleFieldRegionDetail res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetWorldBattleFieldDetail(groupId, region));
    if (res.IsSuccess()) {
        UpdateBattleFieldCache(res);
    }
    co_return res;
}

// The result speaks for the region detail alone: a ranking that is refused does not change it.
Task<vantel::ResponseGetWorldBattleFieldRegionDetail> WorldBattleField::GetRegionDetailAndMonsterRankings(
    int groupId, int region) {
    vantel::ResponseGetWorldBattleFieldRegionDetail res =
        co_await AsyncGetWorldBattleFieldDetail(groupId, region);
    if (!res.IsSuccess() || ListBattleFieldMonsters->empty()) {
        co_return res;
    }
    RegionRankings<WorldBattleFieldMonsterCache> rankings(*ListBattleFieldMonsters);
    // Normal monsters and bosses are ranked by different calls, bosses by shock troop, so the ids
    // are split and each answer is matched with the ids that it was asked for.
    const vantel::ResponseGetWorldBattleFieldRank normal =
        co_await AsyncGetWorldBattleFieldRank(rankings.NormalIds());
    rankings.Apply(normal, rankings.NormalIds(), *MapBattleFieldMonstersById,
                   &vantel::WorldBattleFieldRankingDto::worldBattlefieldId);
    const vantel::ResponseGetWorldBattleFieldRank bosses =
        co_await AsyncGetWorldBattleFieldShockTroopRank(rankings.BossIds());
    rankings.Apply(bosses, rankings.BossIds(), *MapBattleFieldMonstersById,
                   &vantel::WorldBattleFieldRankingDto::worldBattlefieldId);
    // Works on the list and the map together, since both hold the same monsters and must go on
    // agreeing. It comes after both Apply calls, which are still given the full map.
    rankings.DropHidden(*ListBattleFieldMonsters, *MapBattleFieldMonstersById);
    co_return res;
}

Task<bool> WorldBattleField::TryOpenWorldBattleFieldAsync(int groupId, int region,
                                                          std::shared_ptr<WorldBattleFieldMonsterCache>) {
    // Declared outside the block so the result outlives the lock, which ends once the rankings are
    // in and before the caller goes on.
    vantel::ResponseGetWorldBattleFieldRegionDetail res;
    {
        const InputLock lock(SHOW_LOADING);
        res = co_await GetRegionDetailAndMonsterRankings(groupId, region);
    }
    if (res.IsSuccess()) {
        *CurrentRegion = region;
    }
    co_return res.IsSuccess();
}

Task<vantel::ResponseGetWorldBattleFieldAllDetail> WorldBattleField::AsyncGetWorldBattleFieldAllDetail(
    int groupId) {
    vantel::ResponseGetWorldBattleFieldAllDetail res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetWorldBattleFieldAllDetail(groupId));
    if (!res.IsSuccess()) {
        co_return res;
    }
    for (const vantel::WorldBattleFieldRegionDto& region : res.regions) {
        // One boss among the monsters is enough: 4 monsters with one at BOSS_GRADE give a count of
        // 4 and true, and an empty region gives 0 and false.
        const bool isBoss = std::ranges::any_of(
            region.worldBattlefields, [](const vantel::WorldBattleFieldMonsterDto& monster) {
                return monster.grade == vantel::BattleFieldMonsterDto::BOSS_GRADE;
            });
        MapBattleFieldMonsterCount->Set(
            region.region,
            WorldBattleFieldViewData(static_cast<int>(region.worldBattlefields.size()), isBoss));
    }
    co_return res;
}

Task<vantel::ResponseGetWorldBattleFieldStatus> WorldBattleField::AsyncWorldBattleFieldBattleStart(
    int worldBattlefieldId) {
    vantel::ResponseGetWorldBattleFieldStatus res =
        co_await Calls().AsyncWorldBattleFieldBattleStart(worldBattlefieldId);
    // The shared fight state is set only once the server has accepted the start. LastRanking goes
    // back to -1 so that no ranking of an earlier fight carries over.
    if (res.IsSuccess()) {
        *IsWorldBattleField = true;
        *BattleField::IsStop = false;
        *BattleField::LastRanking = -1;
        // The start's own answer is not kept: the fight's time comes from the status before it.
        *BattleField::ReservationEndTime = Status().GetCorrectionDailyPlayableSeconds();
    }
    co_return res;
}

// A refusal ends the fight on the client: the notice shows, the fight screen closes and the stage
// event names the previous adventure stage to go back to. A good answer changes nothing.
Task<vantel::ResponseBase> WorldBattleField::AsyncWorldBattleFieldBattleCheck(int worldBattlefieldId) {
    vantel::ResponseBase res = co_await Calls().AsyncWorldBattleFieldBattleCheck(worldBattlefieldId);
    if (!res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(FIGHT_REFUSED_TEXT);
        WorldBattleFieldScreens::CloseWorldBattleFieldFight();
        UIEventManager::Call(
            UIEventType::EVENT_STAGE_SELECT,
            StageSelectEventData{UserInfoManager::Instance().Stages().GetPrevAdventureStageId(), true, 0});
    }
    co_return res;
}

// The status in this answer is kept, unlike the start's. A failed finish leaves IsWorldBattleField
// set and the old status in place, so the fight still counts as running here. Whether the monster
// counts as fought follows the server's updated score, not the score sent.
Task<vantel::ResponseGetWorldBattleFieldStatus> WorldBattleField::AsyncWorldBattleFieldBattleFinish(
    int worldBattlefieldId, double score, int consumedSeconds) {
    vantel::ResponseGetWorldBattleFieldStatus res =
        co_await Calls().AsyncWorldBattleFieldBattleFinish(worldBattlefieldId, score, consumedSeconds);
    if (res.IsSuccess()) {
        *IsWorldBattleField = false;
        *BattleField::IsStop = false;
        Status().UpdateStatus(res);
        // A finish without a monster entered has nothing to mark.
        if (*CurrentMonsterCache) {
            (*CurrentMonsterCache)->UpdateHasAttacked(BattleField::IsFought(res.updatedScore));
        }
    }
    co_return res;
}

// Not a coroutine: it passes the wrapped call's task on, so nothing is cached and the caller has
// to await it. The other rankings below work the same way.
Task<vantel::ResponseGetWorldBattleFieldRank> WorldBattleField::AsyncGetWorldBattleFieldRank(
    std::vector<int> worldBattlefieldIds) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetWorldBattleFieldRank(std::move(worldBattlefieldIds)));
}

Task<vantel::ResponseGetWorldBattleFieldRank> WorldBattleField::AsyncGetWorldBattleFieldShockTroopRank(
    std::vector<int> worldBattlefieldIds) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetWorldBattleFieldShockTroopRank(std::move(worldBattlefieldIds)));
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleField::AsyncGetWorldBattleFieldShockTroopMemberRank(
    int worldBattlefieldId, int shockTroopId) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetWorldBattleFieldShockTroopMemberRank(worldBattlefieldId, shockTroopId));
}

// `start` and `stop` go to the server unchanged, so the caller must give a sound range.
Task<vantel::WorldBattleFieldRankingDto> WorldBattleField::AsyncGetGroupShockTroopWorldBattleFieldRank(
    int start, int stop, int groupId) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetGroupShockTroopWorldBattleFieldRank(start, stop, groupId));
}

// The shock troop comes before the group; all four are plain ints, so swapped arguments would
// still compile.
Task<vantel::WorldBattleFieldRankingDto> WorldBattleField::AsyncGetGroupShockTroopMemberWorldBattleFieldRank(
    int start, int stop, int shockTroopId, int groupId) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetGroupShockTroopMemberWorldBattleFieldRank(start, stop, shockTroopId, groupId));
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleField::AsyncGetGroupCharacterWorldBattleFieldRank(
    int start, int stop, int groupId) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetGroupCharacterWorldBattleFieldRank(start, stop, groupId));
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleField::AsyncGetGroupServerWorldBattleFieldRank(
    int start, int stop, int groupId) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetGroupServerWorldBattleFieldRank(start, stop, groupId));
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleField::AsyncGetServerCharacterWorldBattleFieldRank(
    int start, int stop, int serverId, int groupId) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetServerCharacterWorldBattleFieldRank(start, stop, serverId, groupId));
}

Task<vantel::ResponseBase> WorldBattleField::AsyncWorldBattleFieldRewardReceive() {
    const vantel::ResponseWorldBattleFieldRewardReceive res =
        co_await Calls().AsyncWorldBattleFieldRewardReceive();
    if (!res.IsSuccess()) {
        co_return res;
    }
    // An empty list means nothing to show, but the status is still read below.
    if (!res.rewardedMailBundleIds.empty()) {
        // The server has mailed the rewards already; they are only shown here.
        ResultScreens::ShowBulkUpgradeResult(GameExtensions::GrantedBundleRewards(res.rewardedMailBundleIds),
                                             SEASON_REWARD_TITLE_TEXT, SEASON_REWARD_DESC_TEXT,
                                             REWARD_REVEAL_SECONDS);
    }
    // Awaited before returning, so the caller finds a status and an icon that were refreshed after
    // the claim.
    co_await AsyncGetWorldBattleFieldStatus();
    co_return res;
}

Task<vantel::ResponseGetWorldBattleFieldRecord> WorldBattleField::AsyncGetWorldBattleFieldRecord() {
    vantel::ResponseGetWorldBattleFieldRecord res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetWorldBattleFieldRecord());
    if (res.IsSuccess()) {
        UpdateWorldBattleFieldRecordCache(res);
    }
    co_return res;
}

Task<vantel::ResponseGetBattleFieldFlagDetailAll> WorldBattleField::AsyncGetWorldBattleFieldFlagDetailAll(
    int groupId) {
    vantel::ResponseGetBattleFieldFlagDetailAll res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetWorldBattleFieldFlagDetailAll(groupId));
    if (res.IsSuccess()) {
        UpdateBattleFieldFlagStatusCache(res);
    }
    co_return res;
}

Task<vantel::ResponseGetBattleFieldFlagDetail> WorldBattleField::AsyncGetWorldBattleFieldFlagDetail(
    int groupId, int region) {
    vantel::ResponseGetBattleFieldFlagDetail res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetWorldBattleFieldFlagDetail(groupId, region));
    if (res.IsSuccess()) {
        RefreshFlagAttacker(res);
    }
    co_return res;
}

// The answer is both returned and kept in BattleFieldFlagBattleStatus, in place of that of the
// flag fight before.
Task<vantel::BattleFieldFlagBattleStatusDto> WorldBattleField::AsyncWorldBattleFieldFlagBattleStart(
    int groupId, int region) {
    vantel::BattleFieldFlagBattleStatusDto res =
        co_await Calls().AsyncWorldBattleFieldFlagBattleStart(groupId, region);
    *BattleFieldFlagBattleStatus = res;
    co_return res;
}

// Unlike the rankings, this goes out without RefusedWhenUnanswered, and so does the cancel below.
// The record id and the two ratios are sent as the strings given.
Task<vantel::ResponseBase> WorldBattleField::AsyncWorldBattleFieldFlagBattleFinish(
    std::string recordUuid, std::string currentHpRatio, std::string attackerHpRatio) {
    return Calls().AsyncWorldBattleFieldFlagBattleFinish(std::move(recordUuid), std::move(currentHpRatio),
                                                         std::move(attackerHpRatio));
}

Task<vantel::ResponseBase> WorldBattleField::AsyncWorldBattleFieldFlagCancel() {
    return Calls().AsyncWorldBattleFieldFlagCancel();
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleField::AsyncGetWorldBattleFieldFlagAttackerRank(
    int start, int stop, int groupId) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetWorldBattleFieldFlagAttackerRank(start, stop, groupId));
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleField::AsyncGetWorldBattleFieldFlagDefenderRank(
    int start, int stop, int groupId) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetWorldBattleFieldFlagDefenderRank(start, stop, groupId));
}

Task<vantel::ResponseGetFlagBattleRecord> WorldBattleField::AsyncGetWorldBattleFieldFlagBattleRecord(
    int region, int count, int page) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetWorldBattleFieldFlagBattleRecord(region, count, page));
}

Task<vantel::ResponseGetBattleFieldFlagDetail> WorldBattleField::AsyncWorldBattleFieldFlagDefenseOrder(
    int groupId) {
    vantel::ResponseGetBattleFieldFlagDetail res =
        co_await Calls().AsyncWorldBattleFieldFlagDefenseOrder(groupId);
    // The order's answer has the same form as a region's flag detail, so it refreshes the attacker
    // without a second read.
    if (res.IsSuccess()) {
        RefreshFlagAttacker(res);
    }
    co_return res;
}

}  // namespace ember::Player
