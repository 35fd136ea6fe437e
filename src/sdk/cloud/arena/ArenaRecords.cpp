/*
 * Binds the records of the arena and the server arena to their JSON keys. The response types
 * describe the ResponseBase envelope first and then their payload; the season, profile, ranking
 * and currency records are parts nested inside them and have no envelope. Some records serve
 * several requests: both kinds of fight end in ResponseArenaBattleEnd, and both fight histories
 * list ArenaBattleRecordDto. Keys are plain texts that the compiler cannot check against the
 * members, so a renamed member must keep its key.
 */
#include "sdk/cloud/arena/ArenaRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ArenaSeasonStatusDto::Describe(Fields& f) {
    f("arenaSeasonId", arenaSeasonId);
    f("startTime", startTime);
    f("endTime", endTime);
    f("isEnd", isEnd);
    f("settlementStartTime", settlementStartTime);
    f("nextSeasonStartTime", nextSeasonStartTime);
}

void ArenaStatusDto::Describe(Fields& f) {
    f("groupId", groupId);
    f("tier", tier);
    f("point", point);
    // These two count the tries that are left, whereas the counters of
    // ResponseGetServerArenaRecommend count the ones already used.
    f("leftFreeTryCount", leftFreeTryCount);
    f("leftRedGemTryCount", leftRedGemTryCount);
}

void ResponseGetArenaStatus::Describe(Fields& f) {
    // The derived Describe replaces the base one, so without this explicit call the envelope
    // fields would be left out.
    ResponseBase::Describe(f);
    f("seasonInfo", seasonInfo);
    f("myInfo", myInfo);
    f("isJoinSeason", isJoinSeason);
    f("canReceiveReward", canReceiveReward);
    f("isExpelled", isExpelled);
    f("isRequestJoin", isRequestJoin);
}

void ArenaProfileDto::Describe(Fields& f) {
    f("characterId", characterId);
    f("languageDivisionServerId", languageDivisionServerId);
    // The key has a capital N here and in ArenaRankingData, but is all lower case in
    // ServerArenaProfileDto; the two spellings are not interchangeable.
    f("nickName", nickName);
    f("appearanceType", appearanceType);
    f("point", point);
    // As point is the value after the fight, the earlier one is point less pointChange: 1020 with
    // a change of 20 means 1000 before, and 980 with -20 also means 1000.
    f("pointChange", pointChange);
    f("isBot", isBot);
}

void ArenaBattleRecordDto::Describe(Fields& f) {
    // The result is told from the player's side, whoever attacked: isWin true with isAttacker
    // false is a defence that held.
    f("isWin", isWin);
    f("startTime", startTime);
    f("isEnd", isEnd);
    f("endTime", endTime);
    f("isAttacker", isAttacker);
    f("myProfile", myProfile);
    f("opponentProfile", opponentProfile);
}

void ResponseArenaBattleEnd::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // The whole fight is nested under one key, in the same shape as an entry of the fight history,
    // so one reader can serve both.
    f("result", result);
}

void ResponseGetArenaBattleRecord::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("records", records);
}

void ArenaRankingData::Describe(Fields& f) {
    f("characterId", characterId);
    f("point", point);
    f("appearanceType", appearanceType);
    f("rank", rank);
    f("nickName", nickName);
    f("languageDivisionServerId", languageDivisionServerId);
    f("tierChange", tierChange);
    f("bestStage", bestStage);
    f("isTodayMatched", isTodayMatched);
    f("isBot", isBot);
}

void ResponseGetArenaRank::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("ranking", ranking);
    // The player's own row comes apart from the list, so it is there even when the requested
    // places do not include it.
    f("myRanking", myRanking);
}

void ResponseArenaRewardReceive::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("rewardedMailBundleIds", rewardedMailBundleIds);
}

void ServerArenaDailySeason::Describe(Fields& f) {
    f("dailySeasonId", dailySeasonId);
    f("startTime", startTime);
    f("settlementStartTime", settlementStartTime);
    f("endTime", endTime);
}

void ServerArenaSeasonStatusDto::Describe(Fields& f) {
    f("seasonId", seasonId);
    f("startTime", startTime);
    f("settlementStartTime", settlementStartTime);
    f("endTime", endTime);
    f("nextSeasonStartTime", nextSeasonStartTime);
    // A season nests its days, and each day has a start, settlement and end of its own beside
    // those of the season.
    f("dailySeasons", dailySeasons);
}

void ServerArenaProfileDto::Describe(Fields& f) {
    f("characterId", characterId);
    f("languageDivisionServerId", languageDivisionServerId);
    f("nickname", nickname);
    f("appearanceType", appearanceType);
    f("stage", stage);
    f("score", score);
    // Ranks count from 0, so the member's initial -1 stays distinct from first place.
    f("rank", rank);
    f("isBot", isBot);
}

void ResponseGetServerArenaRanking::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("canReceiveDailyReward", canReceiveDailyReward);
    f("canReceiveSeasonReward", canReceiveSeasonReward);
    // The season is optional, so test it before reading its times; myRanking is a plain member and
    // needs no such test.
    f("seasonInfo", seasonInfo);
    f("myRanking", myRanking);
    f("ranking", ranking);
}

void ResponseGetServerArenaRecommend::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // Used counts and limits come in pairs, and what is left is the difference: 2 used of a limit
    // of 5 leaves 3.
    f("freeRefreshCount", freeRefreshCount);
    f("freeRefreshCountLimit", freeRefreshCountLimit);
    f("currencyRefreshCount", currencyRefreshCount);
    f("currencyRefreshCountLimit", currencyRefreshCountLimit);
    f("currencyTicketCount", currencyTicketCount);
    f("currencyTicketCountLimit", currencyTicketCountLimit);
    f("adTicketCount", adTicketCount);
    f("adTicketCountLimit", adTicketCountLimit);
    f("dailyFreeTryCount", dailyFreeTryCount);
    f("dailyFreeTryCountLimit", dailyFreeTryCountLimit);
    // The key is singular although it holds a list.
    f("opponent", opponent);
}

void ResponseServerArenaBattleStart::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // This id links the start of a server arena fight to its finish, so the caller must keep it
    // until then.
    f("recordUuid", recordUuid);
    f("receivedBundles", receivedBundles);
}

void ResponseServerArenaRewardReceive::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // Daily and season rewards come in separate lists, since one receive request can answer for
    // both.
    f("receivedDailyRewardBundleIds", receivedDailyRewardBundleIds);
    f("receivedSeasonRewardBundleIds", receivedSeasonRewardBundleIds);
}

void CurrencyInfo::Describe(Fields& f) {
    f("currencyKey", currencyKey);
    f("currencyAmount", currencyAmount);
}

void ResponseGetServerArenaStatus::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("obtainTicketAmount", obtainTicketAmount);
    f("adTicketCount", adTicketCount);
    f("adTicketCountLimit", adTicketCountLimit);
    f("currencyTicketCount", currencyTicketCount);
    f("currencyTicketCountLimit", currencyTicketCountLimit);
    f("consumeCurrencyInfo", consumeCurrencyInfo);
}

void ResponseGetServerArenaBattleRecord::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("seasonInfo", seasonInfo);
    // Singular key for a list again, unlike the "records" of ResponseGetArenaBattleRecord.
    f("record", record);
}

}  // namespace ember::vantel
