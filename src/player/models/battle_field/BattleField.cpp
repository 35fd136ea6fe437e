/*
 * Sends the battle field's requests to the server and keeps the answers in shared caches for the
 * screens to read. The region, record and flag detail loads replace or refresh their cache only
 * after a successful answer, so a refused load leaves the earlier data standing. A status cache
 * must exist before a fight starts or finishes, because a successful start or finish reaches into
 * it; Init or a status read makes one. Wherever a status is stored here, the time of its next
 * reset is noted too, for the routine that Init starts to watch.
 */
#include "player/models/battle_field/BattleField.h"

#include "core/input/InputManager.h"
#include "core/singletons/CoroutineManager.h"
#include "core/time/TimeLeft.h"
#include "engine/scene/Routine.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/RegionRankings.h"
#include "player/models/battle_field/StatusWatch.h"
#include "player/ports/BattleFieldScreens.h"
#include "player/rules/stages/StageRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/battle_field/BattleFieldCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::Player {

namespace {

constexpr TextId FIGHT_REFUSED_TEXT{11375};
constexpr bool SHOW_LOADING = true;
/// A fight that the server kept no more than this of leaves the monster open to another try.
constexpr double ATTEMPT_SCORE = 1.0;

/// Reads the day's status again once its reset has passed, as a login does.
Resettable<RoutineSlot> resetWatch;
// Empty when there is nothing to wait for. The routine started in Init holds a pointer to this
// variable, so it has to outlive that routine and must not become a local.
PendingStatusRead pendingReset;

BattleFieldCalls& Calls() {
    return QXVantelManager::Instance().Of<BattleFieldCalls>();
}

const vantel::BattleFieldConstData& Rules() {
    return *SharedData().battleFieldConstData;
}

/// The reset of the status just stored, when it is still to come.
void AwaitReset() {
    const std::shared_ptr<BattleField::StatusCache>& status = *BattleField::LastStatusCache;
    // The null test comes first, as the status is dereferenced right after it. A reset that is due
    // now or already past counts as none: with 30 seconds left the watch gets a time, with 0 it
    // gets nothing, so an answer that still carries an old reset time does not set off one read
    // after another.
    const bool isToCome = status && status->LeftTimeUntilReset() > TimeSpan::Zero();
    pendingReset = isToCome ? std::optional(status->NextResetTime()) : std::nullopt;
}

// Handed to the watch in Init. The answer can be dropped here because AsyncGetBattleFieldStatus
// stores the status itself.
void ReadStatusAgain() {
    Task<vantel::ResponseGetBattleFieldStatus> read = BattleField::AsyncGetBattleFieldStatus();
}

}  // namespace

bool BattleField::IsfixedMonsterLevel() {
    return Rules().isfixedMonsterLevel;
}

double BattleField::BattleFieldHPRate() {
    return Rules().battleFieldHPRate;
}

double BattleField::BattleFieldDamagerRate() {
    return Rules().battleFieldDamagerRate;
}

double BattleField::BattleFieldDotRate() {
    return Rules().battleFieldDotRate;
}

double BattleField::StartIncreasingWave() {
    return Rules().startIncreasingWave;
}

bool BattleField::EnableFlag() {
    return Rules().enableFlag;
}

float BattleField::PauseSeconds() {
    return Rules().pauseSeconds;
}

bool BattleField::IsBattleFieldEventOnDuration() {
    const vantel::BattleFieldEventData& event = *SharedData().battleFieldEventData;
    // The flag is tested first, so the times of an event that is switched off are not looked at.
    return event.isEventActivate && GameExtensions::IsOnDuration(event.startEventTime, event.endEventTime);
}

const std::vector<vantel::BattleFieldRewardData>& BattleField::BattleFieldRewardData() {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    // The choice is made anew at each call, so the table can change between two calls when the
    // event begins or ends. Do not carry a row index from one call over to the next.
    return IsBattleFieldEventOnDuration() ? shared.battleFieldEventRewardData.Rows()
                                          : shared.battleFieldRewardData.Rows();
}

// Safe to repeat at a later login: both caches are replaced by new objects and the watch is
// started afresh. Anyone still holding the former shared pointers keeps the old objects, which get
// no further updates from here.
void BattleField::Init(std::optional<vantel::ResponseGetBattleFieldStatus> res) {
    *LastStatusCache = std::make_shared<StatusCache>();
    *FlagMyStatusCache = std::make_shared<FlagUserStatusCache>();
    (*LastStatusCache)->UpdateStatus(std::move(res));
    // Has to follow UpdateStatus, since it reads the reset time back from the cache just filled.
    AwaitReset();
    // The slot is emptied before it is used again, so that a second login does not leave the
    // former watch running beside the new one.
    resetWatch->StopAndClear();
    // The watch gets the address of the pending time, not its value, so a later AwaitReset moves
    // the time without a restart of the routine.
    CoroutineManager::Instance().StartRoutine(*resetWatch,
                                              ReadStatusOncePassed(&pendingReset, ReadStatusAgain));
}

void BattleField::UpdateBattleFieldCache(const vantel::ResponseGetBattleFieldRegionDetail& res) {
    ListBattleFieldMonsters->clear();
    MapBattleFieldMonstersById->Clear();
    for (const vantel::BattleFieldMonsterDto& monster : res.battlefields) {
        // One object goes into both the list and the map, so a ranking set through the map also
        // shows in the list. Keep the two filled together.
        std::shared_ptr<BattleFieldMonsterCache> cache = BattleFieldMonsterCache::Of(monster, std::nullopt);
        ListBattleFieldMonsters->push_back(cache);
        MapBattleFieldMonstersById->Set(monster.id, cache);
    }
}

void BattleField::UpdateBattleFieldRecordCache(const vantel::ResponseGetBattleFieldRecord& res) {
    ListBattleFieldRecordMonsters->clear();
    for (const vantel::BattleFieldRecordDto& record : res.records) {
        // The record travels with its monster, which is what gives the entry its rank and creation
        // time; the region's monsters above are made without one.
        ListBattleFieldRecordMonsters->push_back(BattleFieldMonsterCache::Of(record.battlefield, record));
    }
}

void BattleField::UpdateBattleFieldFlagStatusCache(const vantel::ResponseGetBattleFieldFlagDetailAll& res) {
    // An answer may come when no cache was made yet. An existing one is updated in place, so those
    // who hold it see the new status.
    if (!*FlagMyStatusCache) {
        *FlagMyStatusCache = std::make_shared<FlagUserStatusCache>();
    }
    (*FlagMyStatusCache)->UpdateFlagMyStatus(res.myStatus);
    // Unlike the monster counts, the flags are rebuilt whole: a region missing from this answer
    // has no entry afterwards.
    MapBattleFieldFlagStatusById->Clear();
    for (const vantel::BattleFieldFlagStatus& flag : res.regionStatus) {
        MapBattleFieldFlagStatusById->Set(flag.region, std::make_shared<FlagRegionStatusCache>(flag));
    }
}

void BattleField::RefreshFlagAttacker(const vantel::ResponseGetBattleFieldFlagDetail& res) {
    const std::shared_ptr<FlagUserStatusCache>& mine = *FlagMyStatusCache;
    // Only an attacker state that is already there is refreshed. Without one the answer is
    // ignored, and the full flag load has to bring it first.
    if (!mine || !mine->HasAttackerData()) {
        return;
    }
    mine->UpdateLastIncreasingOrderTime(res.lastIncreasingOrderTime);
    mine->UpdateFlagAttackerStatus(res.attackerStatus);
}

Task<vantel::ResponseGetBattleFieldStatus> BattleField::AsyncGetBattleFieldStatus() {
    vantel::ResponseGetBattleFieldStatus res = co_await Calls().AsyncGetBattleFieldStatus();
    if (!*LastStatusCache) {
        *LastStatusCache = std::make_shared<StatusCache>();
    }
    (*LastStatusCache)->UpdateStatus(res);
    // This keeps the watch going from day to day: the read made after one reset stores the new
    // status and with it the time of the following reset.
    AwaitReset();
    co_return res;
}

Task<vantel::ResponseGetBattleFieldRegionDetail> BattleField::AsyncGetBattleFieldDetail(int region) {
    vantel::ResponseGetBattleFieldRegionDetail res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetBattleFieldDetail(region));
    if (res.IsSuccess()) {
        UpdateBattleFieldCache(res);
    }
    co_return res;
}

Task<vantel::ResponseGetBattleFieldRegionDetail> BattleField::GetRegionDetailAndMonsterRankings(int region) {
    vantel::ResponseGetBattleFieldRegionDetail res = co_await AsyncGetBattleFieldDetail(region);
    // A region without monsters is still a successful load; it only skips the ranking requests,
    // which would have no ids to ask for.
    if (!res.IsSuccess() || ListBattleFieldMonsters->empty()) {
        co_return res;
    }
    // Built from the freshly loaded list, it sorts the ids into normal monsters and bosses,
    // because the two are ranked by different requests.
    RegionRankings<BattleFieldMonsterCache> rankings(*ListBattleFieldMonsters);
    const vantel::ResponseGetBattleFieldRank normal = co_await AsyncGetBattleFieldRank(rankings.NormalIds());
    rankings.Apply(normal, rankings.NormalIds(), *MapBattleFieldMonstersById,
                   &vantel::BattleFieldRankingDto::battlefieldId);
    const vantel::ResponseGetBattleFieldRank bosses =
        co_await AsyncGetBattleFieldShockTroopRank(rankings.BossIds());
    rankings.Apply(bosses, rankings.BossIds(), *MapBattleFieldMonstersById,
                   &vantel::BattleFieldRankingDto::battlefieldId);
    // Must wait until both rankings are applied. Done after the first one, it would take every
    // boss for a monster that no ranking names and remove it. The list and the map are passed
    // together so that they keep the same monsters.
    rankings.DropHidden(*ListBattleFieldMonsters, *MapBattleFieldMonstersById);
    co_return res;
}

Task<bool> BattleField::TryOpenBattleFieldAsync(int region, std::shared_ptr<BattleFieldMonsterCache>) {
    vantel::ResponseGetBattleFieldRegionDetail res;
    {
        // Held for the region and both ranking requests. The inner block ends its life before the
        // region is stored and the caller resumes, and an exception releases it as well.
        const InputLock lock(SHOW_LOADING);
        res = co_await GetRegionDetailAndMonsterRankings(region);
    }
    // After a failed load the region opened before stays the current one.
    if (res.IsSuccess()) {
        *CurrentRegion = region;
    }
    co_return res.IsSuccess();
}

Task<vantel::ResponseGetBattleFieldMonsterDetail> BattleField::AsyncGetBattleFieldMonsterDetail(
    int battlefieldId) {
    return Calls().AsyncGetBattleFieldMonsterDetail(battlefieldId);
}

Task<vantel::ResponseGetBattleFieldAllDetail> BattleField::AsyncGetBattleFieldAllDetail() {
    vantel::ResponseGetBattleFieldAllDetail res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetBattleFieldAllDetail());
    if (!res.IsSuccess()) {
        co_return res;
    }
    for (const vantel::BattleFieldRegionDto& region : res.regions) {
        // Goes by the grade the server sent, whereas IsBoss of a monster cache goes by its table
        // row. A region with three monsters, one of boss grade, is stored as 3 and true; an empty
        // one as 0 and false.
        const bool isBoss =
            std::ranges::any_of(region.battlefields, [](const vantel::BattleFieldMonsterDto& monster) {
                return monster.grade == vantel::BattleFieldMonsterDto::BOSS_GRADE;
            });
        MapBattleFieldMonsterCount->Set(
            region.region, BattleFieldViewData(static_cast<int>(region.battlefields.size()), isBoss));
    }
    co_return res;
}

Task<vantel::ResponseGetBattleFieldStatus> BattleField::AsyncBattleFieldBattleStart(int battlefieldId) {
    vantel::ResponseGetBattleFieldStatus res = co_await Calls().AsyncBattleFieldBattleStart(battlefieldId);
    // The fight's marks are set only once the server has accepted the start. The time limit comes
    // from the status cached before this request, as the answer to the start is not stored here.
    // With 300 seconds and 3 entries left, the two entries beyond the first hold back 20, so the
    // fight ends by itself after 280.
    if (res.IsSuccess()) {
        *IsBattleField = true;
        *IsStop = false;
        *LastRanking = -1;
        *ReservationEndTime = (*LastStatusCache)->GetCorrectionDailyPlayableSeconds();
    }
    co_return res;
}

Task<vantel::ResponseBase> BattleField::AsyncBattleFieldBattleCheck(int battlefieldId) {
    vantel::ResponseBase res = co_await Calls().AsyncBattleFieldBattleCheck(battlefieldId);
    // The fight is closed before the stage event leads back to the adventure. The refused answer
    // is still returned, so callers must expect that the fight is already gone when they see it.
    if (!res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(FIGHT_REFUSED_TEXT);
        BattleFieldScreens::CloseBattleFieldFight();
        UIEventManager::Call(
            UIEventType::EVENT_STAGE_SELECT,
            StageSelectEventData{UserInfoManager::Instance().Stages().GetPrevAdventureStageId(), true, 0});
    }
    co_return res;
}

Task<vantel::ResponseGetBattleFieldStatus> BattleField::AsyncBattleFieldBattleFinish(int battlefieldId,
                                                                                     double score,
                                                                                     int consumedSeconds) {
    vantel::ResponseGetBattleFieldStatus res =
        co_await Calls().AsyncBattleFieldBattleFinish(battlefieldId, score, consumedSeconds);
    // A refused finish changes nothing: the fight's marks, the cached status and the monster stay
    // as they were. When it succeeds, the monster is marked by the score in the answer, not by the
    // one sent. If 5000 was sent and the answer says 1, the monster counts as not fought.
    if (res.IsSuccess()) {
        BattleFieldScreens::CountBattleFieldChallengeForBeastDemonEvent();
        *IsBattleField = false;
        *IsStop = false;
        (*LastStatusCache)->UpdateStatus(res);
        // The finish brings a whole new status, so the reset time is noted again, as after a plain
        // status read.
        AwaitReset();
        // A finish without a monster entered has nothing to mark.
        if (*CurrentMonsterCache) {
            (*CurrentMonsterCache)->UpdateHasAttacked(IsFought(res.updatedScore));
        }
    }
    co_return res;
}

bool BattleField::IsFought(double updatedScore) {
    // The bound itself is excluded: 1.0 is only an attempt, 1.5 is a fight.
    return updatedScore > ATTEMPT_SCORE;
}

Task<vantel::ResponseGetBattleFieldRank> BattleField::AsyncGetBattleFieldRank(
    std::vector<int> battlefieldIds) {
    // Nothing is cached here; GetRegionDetailAndMonsterRankings joins the answer to the monsters.
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetBattleFieldRank(std::move(battlefieldIds)));
}

Task<vantel::ResponseGetBattleFieldRank> BattleField::AsyncGetBattleFieldShockTroopRank(
    std::vector<int> battlefieldIds) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetBattleFieldShockTroopRank(std::move(battlefieldIds)));
}

Task<vantel::BattleFieldRankingDto> BattleField::AsyncGetBattleFieldShockTroopMemberRank(int battlefieldId,
                                                                                         int shockTroopId) {
    return vantel::RefusedWhenUnanswered(
        Calls().AsyncGetBattleFieldShockTroopMemberRank(battlefieldId, shockTroopId));
}

Task<vantel::ResponseGetBattleFieldRecord> BattleField::AsyncGetBattleFieldRecord() {
    vantel::ResponseGetBattleFieldRecord res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetBattleFieldRecord());
    if (res.IsSuccess()) {
        UpdateBattleFieldRecordCache(res);
    }
    co_return res;
}

Task<vantel::ResponseGetBattleFieldFlagDetailAll> BattleField::AsyncGetBattleFieldFlagDetailAll() {
    vantel::ResponseGetBattleFieldFlagDetailAll res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetBattleFieldFlagDetailAll());
    if (res.IsSuccess()) {
        UpdateBattleFieldFlagStatusCache(res);
    }
    co_return res;
}

Task<vantel::ResponseGetBattleFieldFlagDetail> BattleField::AsyncGetBattleFieldFlagDetail(int region) {
    vantel::ResponseGetBattleFieldFlagDetail res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetBattleFieldFlagDetail(region));
    if (res.IsSuccess()) {
        // Only the player's attacker state and order time are taken over. The region's entry in
        // the flag map changes with the full flag load alone.
        RefreshFlagAttacker(res);
    }
    co_return res;
}

Task<vantel::BattleFieldFlagBattleStatusDto> BattleField::AsyncBattleFieldFlagBattleStart(int region) {
    vantel::BattleFieldFlagBattleStatusDto res = co_await Calls().AsyncBattleFieldFlagBattleStart(region);
    *BattleFieldFlagBattleStatus = res;
    co_return res;
}

Task<vantel::ResponseBase> BattleField::AsyncBattleFieldFlagBattleFinish(std::string recordUuid,
                                                                         std::string currentHpRatio,
                                                                         std::string attackerHpRatio) {
    // BattleFieldFlagBattleStatus is left as the last start set it, so its content does not tell
    // whether a flag fight is still running.
    return Calls().AsyncBattleFieldFlagBattleFinish(std::move(recordUuid), std::move(currentHpRatio),
                                                    std::move(attackerHpRatio));
}

Task<vantel::ResponseBase> BattleField::AsyncBattleFieldFlagCancel() {
    return Calls().AsyncBattleFieldFlagCancel();
}

Task<vantel::ResponseGetFlagBattleRecord> BattleField::AsyncGetBattleFieldFlagBattleRecord(int region,
                                                                                           int count,
                                                                                           int page) {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetBattleFieldFlagBattleRecord(region, count, page));
}

Task<vantel::ResponseGetBattleFieldFlagDetail> BattleField::AsyncBattleFieldFlagDefenseOrder() {
    vantel::ResponseGetBattleFieldFlagDetail res = co_await Calls().AsyncBattleFieldFlagDefenseOrder();
    if (res.IsSuccess()) {
        // The order's answer has the same form as a region's flag detail, so it is taken over in
        // the same way, without a second request.
        RefreshFlagAttacker(res);
    }
    co_return res;
}

}  // namespace ember::Player
