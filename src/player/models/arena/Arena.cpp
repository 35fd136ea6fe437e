/*
 * Holds the client's state for the two arenas and wraps their server calls. The arena keeps its
 * last status in LastStatusCache, which is read again after a battle end, a join or a reward. The
 * server arena keeps its season times and its last recommend answer, and the ticket reminders are
 * planned from the latter. A fight is marked through one of the two Mark methods, and a successful
 * end clears IsArena. Season times arrive as UTC text and are turned into KST to be compared with
 * the server clock.
 */
#include "player/models/arena/Arena.h"

#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "player/ports/ArenaScreens.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/contents/ContentRules.h"
#include "sdk/web/Unanswered.h"
#include "services/notifications/LocalPushManager.h"
#include "session/QXVantelManager.h"
#include "session/arena/ArenaCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/NotificationRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/SharedRowTexts.h"

namespace ember::Player {

namespace {

constexpr TextId REWARD_TITLE_TEXT{14007};
constexpr TextId REWARD_DESC_TEXT{12219};
/// The key of each ticket reminder is this, "_" and its index in the series.
constexpr const char* ARENA_PUSH_TYPE = "ArenaCanChallenge";

ArenaCalls& Calls() {
    return QXVantelManager::Instance().Of<ArenaCalls>();
}

// The times below are converted to KST, so they must be compared with this clock and not with the
// device's.
DateTime Now() {
    return TimeManager::ServerTimeKstNow();
}

}  // namespace

/// The entries of the bundles, in order: each of a group, the first of a single bundle. An id that the table
/// does not hold is passed over, so that one bad id does not hide what the others granted.
std::vector<DropItemData> Arena::ReceivedRewards(const std::vector<int>& bundleIds) {
    const auto& bundles = SharedData().mailBundleData;
    std::vector<DropItemData> rewards;
    for (const int bundleId : bundleIds) {
        // The id serves as the row's position in the table, so it must lie below the row count: a
        // table of 500 rows takes 0 to 499.
        if (bundleId < 0 || static_cast<size_t>(bundleId) >= bundles.size()) {
            continue;
        }
        const vantel::MailBundleData& row = bundles[bundleId];
        const std::vector<vantel::MailBundleDto>& items = MailbundleManager::GetMailBundle(row.id);
        // A group of three entries gives three rewards, a single bundle with three gives one, and
        // a bundle without entries gives none.
        const size_t count = row.isGroup ? items.size() : std::min<size_t>(1, items.size());
        for (size_t index = 0; index < count; ++index) {
            DropItemData reward = GameExtensions::ToDropItem(items[index]);
            reward.MailType = MailType::Normal;
            rewards.push_back(reward);
        }
    }
    return rewards;
}

void Arena::StatusCache::UpdateStatus(vantel::ResponseGetArenaStatus status) {
    _lastStatus = std::move(status);
}

// Points into the stored status, so it must not be kept past the next UpdateStatus. It is null
// before the first status and for a status without the player's own entry, and the getters below
// then give their defaults.
const vantel::ArenaStatusDto* Arena::StatusCache::MyInfo() const {
    return _lastStatus && _lastStatus->myInfo ? &*_lastStatus->myInfo : nullptr;
}

bool Arena::StatusCache::IsSeasonMatching() const {
    // A negative tier stands for a season still being matched. Tier() turns it into 0, so a tier
    // of -1 and a real tier of 0 can be told apart only here.
    return MyInfo() && MyInfo()->tier < 0;
}

int Arena::StatusCache::Tier() const {
    return MyInfo() ? std::max(0, MyInfo()->tier) : 0;
}

int Arena::StatusCache::Point() const {
    return MyInfo() ? MyInfo()->point : 0;
}

int Arena::StatusCache::GroupId() const {
    // -1 means no group, as 0 could not be told from a group's id.
    return MyInfo() ? MyInfo()->groupId : -1;
}

int Arena::StatusCache::LeftFreeTryCount() const {
    return MyInfo() ? MyInfo()->leftFreeTryCount : 0;
}

int Arena::StatusCache::LeftRedGemTryCount() const {
    return MyInfo() ? MyInfo()->leftRedGemTryCount : 0;
}

bool Arena::StatusCache::IsJoinSeason() const {
    return _lastStatus && _lastStatus->isJoinSeason;
}

bool Arena::StatusCache::CanReceiveReward() const {
    return _lastStatus && _lastStatus->canReceiveReward;
}

bool Arena::StatusCache::IsExpelled() const {
    return _lastStatus && _lastStatus->isExpelled;
}

bool Arena::StatusCache::IsRequestJoin() const {
    return _lastStatus && _lastStatus->isRequestJoin;
}

// The pointer to member picks the field, so the four getters share one conversion and one
// fallback. Without a season the answer is the current moment, which makes the times left come out
// at about zero instead of some far-off date.
DateTime Arena::StatusCache::SeasonTime(std::string vantel::ArenaSeasonStatusDto::* field) const {
    if (!_lastStatus || !_lastStatus->seasonInfo) {
        return Now();
    }
    return GameExtensions::KstOfUtcTextOr((*_lastStatus->seasonInfo).*field, Now());
}

DateTime Arena::StatusCache::SeasonStartTime() const {
    return SeasonTime(&vantel::ArenaSeasonStatusDto::startTime);
}

DateTime Arena::StatusCache::SeasonEndTime() const {
    return SeasonTime(&vantel::ArenaSeasonStatusDto::endTime);
}

DateTime Arena::StatusCache::SettlementStartTime() const {
    return SeasonTime(&vantel::ArenaSeasonStatusDto::settlementStartTime);
}

DateTime Arena::StatusCache::NextSeasonStartTime() const {
    return SeasonTime(&vantel::ArenaSeasonStatusDto::nextSeasonStartTime);
}

TimeSpan Arena::StatusCache::LeftTimeUntilSeasonEndTime() const {
    // Not cut off at zero: ten minutes after the end this is minus ten minutes, and callers must
    // allow for that.
    return SeasonEndTime() - Now();
}

TimeSpan Arena::StatusCache::LeftTimeUntilNextSeasonStartTime() const {
    return NextSeasonStartTime() - Now();
}

TimeSpan Arena::StatusCache::LeftTimeUntilCalculate() const {
    // The calculation is taken to begin when the season ends, as in IsCalculate, so this counts
    // down to the same moment as the season's end.
    return SeasonEndTime() - Now();
}

bool Arena::StatusCache::IsSeason() const {
    return Now() >= SeasonStartTime() && Now() <= SeasonEndTime();
}

bool Arena::StatusCache::IsCalculate() const {
    // Starts strictly after the end that IsSeason still includes, so the end moment itself belongs
    // to the season, and lasts up to and including the next season's start.
    return SeasonEndTime() < Now() && NextSeasonStartTime() >= Now();
}

void Arena::Init(const vantel::ResponseGetArenaStatus& res) {
    // Cleared before the lock is checked, so a player for whom the arena is locked does not keep
    // the status of an earlier login.
    LastStatusCache = StatusCache{};
    UserInfoManager* user = UserInfoManager::Find();
    if (user && !user->Contents().IsLockedContents(ContentsLockType::ARENA, false)) {
        LastStatusCache->UpdateStatus(res);
    }
}

void Arena::Init(const vantel::ResponseGetServerArenaRanking& res) {
    // Sets the server arena's times alone; LastStatusCache belongs to the other arena and is left
    // as it is.
    InitDailyTime(res.seasonInfo);
}

// Every window starts out closed, with its start at the greatest date and its end at the least, so
// that no moment lies inside it. Without season data the times stay that way, and nothing remains
// from an earlier answer.
void Arena::InitDailyTime(const std::optional<vantel::ServerArenaSeasonStatusDto>& seasonInfo) {
    const DateTime now = Now();
    dailyStartTime = DateTime::MaxValue();
    dailyEndTime = DateTime::MinValue();
    dailySettlementStartTime = DateTime::MinValue();
    seasonStartTime = DateTime::MaxValue();
    seasonEndTime = DateTime::MinValue();
    seasonSettlementStartTime = DateTime::MinValue();
    nextSeasonStartTime = DateTime::MaxValue();
    if (!seasonInfo) {
        return;
    }
    for (const vantel::ServerArenaDailySeason& day : seasonInfo->dailySeasons) {
        // Text that cannot be read falls back to the same closed values, so such a day fails the
        // check below and is passed over.
        const DateTime start = GameExtensions::KstOfUtcTextOr(day.startTime, DateTime::MaxValue());
        const DateTime end = GameExtensions::KstOfUtcTextOr(day.endTime, DateTime::MinValue());
        // Both ends are included, and the first day that holds the current moment wins. With days
        // running from 09:00 to 21:00, 10:00 on the second date skips the first day and takes the
        // second, while at 22:00 no day matches and the daily window stays closed.
        if (start > now || now > end || start >= end) {
            continue;
        }
        dailyStartTime = start;
        dailyEndTime = end;
        dailySettlementStartTime =
            GameExtensions::KstOfUtcTextOr(day.settlementStartTime, DateTime::MinValue());
        break;
    }
    // The season's own times are set even when no day matched, since a season goes on between its
    // days.
    seasonStartTime = GameExtensions::KstOfUtcTextOr(seasonInfo->startTime, DateTime::MaxValue());
    seasonEndTime = GameExtensions::KstOfUtcTextOr(seasonInfo->endTime, DateTime::MinValue());
    seasonSettlementStartTime =
        GameExtensions::KstOfUtcTextOr(seasonInfo->settlementStartTime, DateTime::MinValue());
    nextSeasonStartTime =
        GameExtensions::KstOfUtcTextOr(seasonInfo->nextSeasonStartTime, DateTime::MaxValue());
}

// Plans the reminders anew at each call: the old series is removed first, then a new one is made
// if the content is open, tickets are left and the reminder's row is switched on.
void Arena::SetArenaLocalPush() {
    LocalPushManager* pushes = LocalPushManager::Find();
    if (!pushes) {
        return;
    }
    // The tickets may have been used up since the last leave, or the reminder turned off.
    pushes->RemoveLocalPushSeries(ARENA_PUSH_TYPE);
    // The old reminders are gone by now, so each return from here on leaves the player with none.
    UserInfoManager* user = UserInfoManager::Find();
    if (!user || !user->Contents().CheckContentsActivate(ContentsLockType::SERVER_ARENA, false)) {
        return;
    }
    const std::optional<vantel::ResponseGetServerArenaRecommend>& recommend = *recommendData;
    // A refused answer is stored too, and its counts say nothing about the tickets, so it plans no
    // reminder.
    if (!recommend || recommend->successCode != 0) {
        return;
    }
    // Gives up only when both counts have reached their limits: 5 of 5 free tries with 1 of 3 ad
    // tickets still gets reminders.
    if (recommend->dailyFreeTryCount >= recommend->dailyFreeTryCountLimit &&
        recommend->adTicketCount >= recommend->adTicketCountLimit) {
        return;
    }
    const vantel::LocalPush* row =
        SharedData().localPush.Find(&vantel::LocalPush::type, vantel::LocalPushType::ArenaCanChallenge);
    if (!row || !row->isActivated) {
        return;
    }
    const std::string title = GameExtensions::GetTitle(*row);
    const std::string text = Localization::Dev(row->descLmk, user->Account().GetUserName());
    // Each step gives one reminder, with its index in the key: steps of 30 and 60 minutes make
    // ArenaCanChallenge_0 and ArenaCanChallenge_1. A skipped step leaves its number unused, so the
    // others keep theirs.
    for (size_t index = 0; index < row->timeStep.size(); ++index) {
        // A step past the last date that a clock can tell costs only its own reminder.
        const std::optional<DateTime> fireTime =
            LocalPushManager::FireTimeAfter(TimeSpan::FromMinutes(static_cast<double>(row->timeStep[index])));
        if (fireTime) {
            pushes->CreateLocalPush(Format("{0}_{1}", ARENA_PUSH_TYPE, index), *fireTime, title, text,
                                    row->smallIcon, row->largeIcon);
        }
    }
}

// IsServerArena and RecordUuid keep their last values, so they mean something only while IsArena
// is set.
void Arena::ClearFight() {
    TargetCharacterId = -1;
    IsArena = false;
}

void Arena::MarkArenaFight(int targetCharacterId) {
    TargetCharacterId = targetCharacterId;
    IsArena = true;
    // Must be reset here, because the end of a server arena fight leaves it set.
    IsServerArena = false;
}

void Arena::MarkServerArenaFight(int targetCharacterId, std::string recordUuid) {
    TargetCharacterId = targetCharacterId;
    RecordUuid = std::move(recordUuid);
    IsServerArena = true;
    // Set for both kinds of fight, so IsArena alone does not tell which arena is meant;
    // IsServerArena does.
    IsArena = true;
}

Task<vantel::ResponseGetArenaStatus> Arena::AsyncGetArenaStatus() {
    // A call without an answer comes back as a refusal, so the one success check below covers both
    // cases.
    vantel::ResponseGetArenaStatus response =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetArenaStatue());
    // A refusal holds no status: the one last heard stays, for the window in view and the next opening.
    if (response.IsSuccess()) {
        LastStatusCache->UpdateStatus(response);
    }
    co_return response;
}

// Sends the request and no more: the fight's state is set apart from it, through MarkArenaFight.
Task<vantel::ResponseBase> Arena::AsyncArenaBattleStart(int targetCharacterId, int currencyKey) {
    return Calls().AsyncArenaBattleStart(targetCharacterId, currencyKey);
}

Task<vantel::ResponseArenaBattleEnd> Arena::AsyncArenaBattleEnd(int targetCharacterId,
                                                                int winnerCharacterId) {
    vantel::ResponseArenaBattleEnd response =
        co_await Calls().AsyncArenaBattleEnd(targetCharacterId, winnerCharacterId);
    // After a refused end the fight stays marked. After an accepted one the status is read before
    // returning, so the caller finds the new points and tries in the cache. The outcome of that
    // read is not reported.
    if (response.IsSuccess()) {
        IsArena = false;
        co_await AsyncGetArenaStatus();
    }
    co_return response;
}

Task<vantel::ResponseGetArenaBattleRecord> Arena::AsyncGetArenaBattleRecord(int count, int page) {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetArenaBattleRecord(count, page));
}

Task<vantel::ResponseGetArenaRank> Arena::AsyncGetArenaRank(int start, int stop) {
    return Calls().AsyncGetArenaRank(start, stop);
}

Task<vantel::ResponseBase> Arena::AsyncArenaSeasonJoin() {
    vantel::ResponseBase response = co_await Calls().AsyncArenaSeasonJoin();
    // Whether the player has joined is told by the status alone, so it is read again before the
    // caller goes on.
    if (response.IsSuccess()) {
        co_await AsyncGetArenaStatus();
    }
    co_return response;
}

/// The arena shows what it granted even when that is nothing.
Task<vantel::ResponseBase> Arena::AsyncArenaRewardReceive() {
    // The bundle ids are used up here: the caller receives the base part of the response, which
    // tells how the request went but not what was granted.
    vantel::ResponseArenaRewardReceive response = co_await Calls().AsyncArenaRewardReceive();
    if (response.IsSuccess()) {
        // Shown before the status is read, so the rewards do not wait for a second answer.
        ArenaScreens::ShowReceivedRewards(ReceivedRewards(response.rewardedMailBundleIds), REWARD_TITLE_TEXT,
                                          REWARD_DESC_TEXT);
        co_await AsyncGetArenaStatus();
    }
    co_return response;
}

Task<vantel::ResponseGetServerArenaRanking> Arena::AsyncGetServerArenaRanking(int start, int stop) {
    vantel::ResponseGetServerArenaRanking response =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetServerArenaRanking(start, stop));
    // Runs whatever the answer was: a response without season data closes all the windows, unlike
    // the arena's status, which outlives a refusal.
    InitDailyTime(response.seasonInfo);
    co_return response;
}

Task<vantel::ResponseGetServerArenaRecommend> Arena::AsyncGetServerArenaRecommend() {
    vantel::ResponseGetServerArenaRecommend response =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetServerArenaRecommend());
    // Stored whether accepted or refused, so readers must check the success code before they use
    // the counts.
    recommendData = response;
    co_return response;
}

Task<vantel::ResponseGetServerArenaRecommend> Arena::AsyncGetServerArenaRecommendRefresh(int refreshType) {
    vantel::ResponseGetServerArenaRecommend response =
        co_await Calls().AsyncGetServerArenaRecommendRefresh(refreshType);
    // Replaces the stored answer as the plain read does, so the ticket reminders go by the newest
    // counts.
    recommendData = response;
    co_return response;
}

Task<vantel::ResponseServerArenaBattleStart> Arena::AsyncServerArenaBattleStart(int targetCharacterId,
                                                                                int battleType) {
    return Calls().AsyncServerArenaBattleStart(targetCharacterId, battleType);
}

/// Ends the arena's timing as the arena's end does, so that a fight of another kind next does not run on it.
Task<vantel::ResponseArenaBattleEnd> Arena::AsyncServerArenaBattleFinish(std::string recordUuid,
                                                                         int winnerCharacterId) {
    vantel::ResponseArenaBattleEnd response =
        co_await Calls().AsyncServerArenaBattleFinish(std::move(recordUuid), winnerCharacterId);
    // No status is read here, since LastStatusCache describes the other arena. After a refusal the
    // fight stays marked.
    if (response.IsSuccess()) {
        IsArena = false;
    }
    co_return response;
}

/// The server arena asks at every refresh of its screen, so only a grant shows.
Task<vantel::ResponseBase> Arena::AsyncServerArenaRewardReceive() {
    vantel::ResponseServerArenaRewardReceive response = co_await Calls().AsyncServerArenaRewardReceive();
    if (response.IsSuccess()) {
        // Daily rewards come before season ones and are shown in that order: daily 3 and 4 with
        // season 9 gives 3, 4, 9.
        std::vector<int> bundleIds = response.receivedDailyRewardBundleIds;
        bundleIds.insert(bundleIds.end(), response.receivedSeasonRewardBundleIds.begin(),
                         response.receivedSeasonRewardBundleIds.end());
        const std::vector<DropItemData> rewards = ReceivedRewards(bundleIds);
        // Tests the entries found and not the ids, so ids that lead to no entry open no empty
        // window.
        if (!rewards.empty()) {
            ArenaScreens::ShowReceivedRewards(rewards, REWARD_TITLE_TEXT, REWARD_DESC_TEXT);
        }
    }
    co_return response;
}

Task<vantel::ResponseGetServerArenaStatus> Arena::AsyncServerArenaObtainTicket(int obtainType, int count) {
    // The new status goes to the caller alone. The counts in recommendData stay as they were until
    // the next recommend read.
    return Calls().AsyncServerArenaObtainTicket(obtainType, count);
}

Task<vantel::ResponseGetServerArenaBattleRecord> Arena::AsyncGetServerArenaBattleRecord(int count, int page) {
    return vantel::RefusedWhenUnanswered(Calls().AsyncGetServerArenaBattleRecord(count, page));
}

}  // namespace ember::Player
