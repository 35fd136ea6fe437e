#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/CloudRecords.h"
#include "sdk/cloud/guild/GuildMarkUnitDto.h"
#include "sdk/web/ResponseRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Fields;
}

// The fishing event as the server holds it: the season and its days, the character's standing, the lures,
// quests, the fishing pass, the shop, the jackpot and the rankings. The expert pass's keys say "Export", as
// the server spells them. Times are ISO 8601 texts in universal time.

namespace ember::vantel {

/// One fishing day.
struct ResponseFishingEventFishingSeasons {
    int dailySeasonId = 0;
    std::string startTime;
    std::string endTime;
    /// The day's jackpot time begins; it lasts until the next day starts.
    std::string settlementStartTime;
    bool isSettled = false;

    void Describe(Fields& f);
};

struct ResponseFishingEventSeasonInfo {
    int seasonId = 0;
    /// Shown from here on; in preparation until the first day starts.
    std::string startTime;
    /// Closing between the last day's end and here.
    std::string endTime;
    std::string settlementStartTime;
    int groupId = 0;
    /// The servers that fish together.
    std::vector<int> groupServers;
    std::vector<ResponseFishingEventFishingSeasons> fishingSeasons;

    void Describe(Fields& f);
};

struct ResponseFishingEventCharacterInfo {
    int accFishingCount = 0;
    int accLureUsedCount = 0;
    int accFishingPoint = 0;
    int dailyJackpotPoint = 0;
    /// The gauge towards a mythic catch, in percent.
    int fishingPercent = 0;
    bool isActivateExportPass = false;
    bool isActivateMasterPass = false;

    void Describe(Fields& f);
};

struct ResponseFishingEventLureInfo {
    /// The lure's item id.
    int currencyKey = 0;
    int amount = 0;
    int productionType = 0;
    int limitAmount = 0;
    /// When a lure was last produced.
    std::string lastChargedTime;
    int leadTime = 0;
    int productionPerLeadTime = 0;
    int currencyPkId = 0;

    void Describe(Fields& f);
};

/// A quest; its descriptive fields repeat its `fishingEventMissionData` row.
struct ResponseFishingEventQuest {
    int id = 0;
    int questType = 0;
    int questValue = 0;
    int rewardMailBundleId = 0;
    int questNameLmk = 0;
    bool isCleared = false;
    bool isRewarded = false;
    int progressAmount = 0;

    void Describe(Fields& f);
};

/// A pass step; its descriptive fields repeat its `fishingEventPassData` row.
struct ResponseFishingEventPass {
    int id = 0;
    int level = 0;
    int missionValue = 0;
    int freeRewardMailBundleId = 0;
    int exportRewardMailBundleId = 0;
    int masterRewardMailBundleId = 0;
    bool isCleared = false;
    bool isFreePassRewarded = false;
    bool isExportPassRewarded = false;
    bool isMasterPassRewarded = false;

    void Describe(Fields& f);
};

struct ResponseFishingEventPassInfo {
    int accLureUsedCount = 0;
    bool isExportPassActivate = false;
    bool isMasterPassActivate = false;
    int obtainedBonusRewardCount = 0;
    int bonusRewardCountLimit = 0;
    int bonusRewardProgressAmount = 0;
    int bonusRewardProgressAmountLimit = 0;
    /// Bonus rewards waiting to be taken.
    int receivableBonusRewardCount = 0;
    std::vector<ResponseFishingEventPass> fishingPass;

    void Describe(Fields& f);
};

/// A shop product; its descriptive fields repeat its `fishingEventStoreData` row.
struct ResponseFishingEventProduct {
    int id = 0;
    bool isService = false;
    int minPoint = 0;
    int nameLmk = 0;
    int priceCurrencyId = 0;
    int priceCurrencyAmount = 0;
    int sellType = 0;
    int sellCount = 0;
    int mailBundleId = 0;
    int purchaseCount = 0;

    void Describe(Fields& f);
};

/// One day's jackpot winner.
struct ResponseFishingEventHistory {
    int dailySeasonId = 0;
    bool isSettled = false;
    int characterId = 0;
    int languageDivisionServerId = 0;
    std::string nickname;
    int stage = 0;
    int appearanceType = 0;
    std::vector<MailBundleDto> basicRewardBundles;
    std::vector<MailBundleDto> bonusRewardBundles;

    void Describe(Fields& f);
};

struct ResponseFishingEventMyJackpotStatusResult {
    int jackpotPoint = 0;
    int totalJackpotPoint = 0;
    std::vector<MailBundleDto> basicRewardBundles;
    std::vector<MailBundleDto> bonusRewardBundles;

    void Describe(Fields& f);
};

/// The whole event, which every read answers with; each caller takes the parts that it asked for.
struct ResponseFishingEventDto : ResponseBase {
    std::optional<ResponseFishingEventSeasonInfo> seasonInfo;
    std::optional<ResponseFishingEventCharacterInfo> characterInfo;
    std::optional<ResponseFishingEventLureInfo> lureInfo;
    std::optional<std::vector<ResponseFishingEventQuest>> quest;
    std::optional<ResponseFishingEventPassInfo> fishingPassInfo;
    std::optional<std::vector<ResponseFishingEventProduct>> product;
    std::optional<std::vector<ResponseFishingEventHistory>> history;
    std::optional<ResponseFishingEventMyJackpotStatusResult> myStatus;
    int totalJackpotPoint = 0;
    int totalFishPoint = 0;

    void Describe(Fields& f);
};

/// A cast. A mythic catch's `obtainFishId` (0 to 2) picks its presentation.
struct ResponesFishingEventFishingResult : ResponseFishingEventDto {
    int obtainFishId = 0;
    bool isMythicFishing = false;
    std::vector<MailBundleDto> rewardMailBundles;

    void Describe(Fields& f);
};

/// A quest's or a pass step's reward; the answer carries the changed quests or pass.
struct ResponseFishingEventRewardResult : ResponseFishingEventDto {
    std::vector<MailBundleDto> rewardedBundles;

    void Describe(Fields& f);
};

struct ResponseFishingEventQuestReward : ResponseFishingEventRewardResult {};
struct ResponseFishingEventPassReward : ResponseFishingEventRewardResult {};

struct ResponseFishingEventJackpotResult : ResponseBase {
    bool isWin = false;
    std::vector<MailBundleDto> rewardedBundles;

    void Describe(Fields& f);
};

/// One line of a fishing ranking; in the troop ranking a line is a troop.
struct FishingEventRankingData {
    int characterId = 0;
    int languageDivisionServerId = 0;
    std::string nickname;
    int appearanceType = 0;
    int stage = 0;
    int score = 0;
    /// From 0.
    int rank = 0;
    int shockTroopId = 0;
    std::string shockTroopName;
    std::vector<ShockTroopMarkUnitDto> shockTroopMarks;
    std::vector<GuildMarkUnitDto> guildMarks;

    void Describe(Fields& f);
};

struct ResponseFishingEventRankingDto : ResponseBase {
    std::optional<FishingEventRankingData> myRanking;
    std::vector<FishingEventRankingData> ranking;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
