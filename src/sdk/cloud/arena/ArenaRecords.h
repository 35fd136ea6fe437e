#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/web/ResponseRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Fields;
}

// The arena and the server arena, as the server keeps them. Times are ISO texts in UTC; an empty one is not
// set. Ranks count from 0.

namespace ember::vantel {

/// The arena's current season.
struct ArenaSeasonStatusDto {
    int arenaSeasonId = 0;
    std::string startTime;
    std::string endTime;
    bool isEnd = false;
    std::string settlementStartTime;
    /// Between the season's end and this the arena is settling.
    std::string nextSeasonStartTime;

    void Describe(Fields& f);
};

/// The player's place in the arena, and the day's tries.
struct ArenaStatusDto {
    int groupId = 0;
    /// Negative while the season's groups are still being made.
    int tier = 0;
    int point = 0;
    int leftFreeTryCount = 0;
    int leftRedGemTryCount = 0;

    void Describe(Fields& f);
};

struct ResponseGetArenaStatus : ResponseBase {
    std::optional<ArenaSeasonStatusDto> seasonInfo;
    std::optional<ArenaStatusDto> myInfo;
    bool isJoinSeason = false;
    bool canReceiveReward = false;
    bool isExpelled = false;
    bool isRequestJoin = false;

    void Describe(Fields& f);
};

/// One side of a fight.
struct ArenaProfileDto {
    int characterId = 0;
    int languageDivisionServerId = 0;
    std::string nickName;
    int appearanceType = 0;
    /// After the fight.
    int point = 0;
    int pointChange = 0;
    bool isBot = false;

    void Describe(Fields& f);
};

/// One fight, as the player saw it.
struct ArenaBattleRecordDto {
    bool isWin = false;
    std::string startTime;
    bool isEnd = false;
    std::string endTime;
    /// The player started it, and is shown on the left.
    bool isAttacker = false;
    ArenaProfileDto myProfile;
    ArenaProfileDto opponentProfile;

    void Describe(Fields& f);
};

/// The arena's end and the server arena's finish.
struct ResponseArenaBattleEnd : ResponseBase {
    ArenaBattleRecordDto result;

    void Describe(Fields& f);
};

struct ResponseGetArenaBattleRecord : ResponseBase {
    std::vector<ArenaBattleRecordDto> records;

    void Describe(Fields& f);
};

/// One member of the player's group.
struct ArenaRankingData {
    int characterId = 0;
    int point = 0;
    int appearanceType = 0;
    int rank = 0;
    std::string nickName;
    int languageDivisionServerId = 0;
    /// Positive for a move up since the last season, negative for one down.
    int tierChange = 0;
    int bestStage = 0;
    /// Fought today already, so neither challenged nor drawn again until tomorrow.
    bool isTodayMatched = false;
    bool isBot = false;

    void Describe(Fields& f);
};

struct ResponseGetArenaRank : ResponseBase {
    std::vector<ArenaRankingData> ranking;
    ArenaRankingData myRanking;

    void Describe(Fields& f);
};

struct ResponseArenaRewardReceive : ResponseBase {
    std::vector<int> rewardedMailBundleIds;

    void Describe(Fields& f);
};

/// One day of a server arena season.
struct ServerArenaDailySeason {
    int dailySeasonId = 0;
    std::string startTime;
    std::string settlementStartTime;
    std::string endTime;

    void Describe(Fields& f);
};

struct ServerArenaSeasonStatusDto {
    int seasonId = 0;
    std::string startTime;
    std::string settlementStartTime;
    std::string endTime;
    std::string nextSeasonStartTime;
    std::vector<ServerArenaDailySeason> dailySeasons;

    void Describe(Fields& f);
};

/// A player on the server arena's board or among its proposed opponents.
struct ServerArenaProfileDto {
    int characterId = 0;
    int languageDivisionServerId = 0;
    std::string nickname;
    int appearanceType = 0;
    int stage = 0;
    int score = 0;
    /// -1 for none.
    int rank = -1;
    bool isBot = false;

    void Describe(Fields& f);
};

struct ResponseGetServerArenaRanking : ResponseBase {
    bool canReceiveDailyReward = false;
    bool canReceiveSeasonReward = false;
    std::optional<ServerArenaSeasonStatusDto> seasonInfo;
    ServerArenaProfileDto myRanking;
    std::vector<ServerArenaProfileDto> ranking;

    void Describe(Fields& f);
};

/// The day's counters, each the number used today beside its daily limit, and the proposed opponents.
struct ResponseGetServerArenaRecommend : ResponseBase {
    int freeRefreshCount = 0;
    int freeRefreshCountLimit = 0;
    /// Also picks the price of the next paid refresh.
    int currencyRefreshCount = 0;
    int currencyRefreshCountLimit = 0;
    /// Also picks the price of the next ticket.
    int currencyTicketCount = 0;
    int currencyTicketCountLimit = 0;
    int adTicketCount = 0;
    int adTicketCountLimit = 0;
    int dailyFreeTryCount = 0;
    int dailyFreeTryCountLimit = 0;
    std::vector<ServerArenaProfileDto> opponent;

    void Describe(Fields& f);
};

struct ResponseServerArenaBattleStart : ResponseBase {
    /// Sent back with the finish.
    std::string recordUuid;
    std::vector<MailBundleDto> receivedBundles;

    void Describe(Fields& f);
};

struct ResponseServerArenaRewardReceive : ResponseBase {
    std::vector<int> receivedDailyRewardBundleIds;
    std::vector<int> receivedSeasonRewardBundleIds;

    void Describe(Fields& f);
};

struct CurrencyInfo {
    int currencyKey = 0;
    int currencyAmount = 0;

    void Describe(Fields& f);
};

/// The answer to obtaining tickets.
struct ResponseGetServerArenaStatus : ResponseBase {
    int obtainTicketAmount = 0;
    int adTicketCount = 0;
    int adTicketCountLimit = 0;
    int currencyTicketCount = 0;
    int currencyTicketCountLimit = 0;
    std::vector<CurrencyInfo> consumeCurrencyInfo;

    void Describe(Fields& f);
};

struct ResponseGetServerArenaBattleRecord : ResponseBase {
    std::optional<ServerArenaSeasonStatusDto> seasonInfo;
    std::vector<ArenaBattleRecordDto> record;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
