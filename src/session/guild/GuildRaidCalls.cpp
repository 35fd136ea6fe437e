/*
 * Sends the raid, donation, shop and ranking requests and writes some of their answers back into
 * the guild state. A successful raid or donation by id uses the same setters as the guild info
 * read. The boxes waiting to be opened are a separate map from the current box counts:
 * `AsyncGetRaidReward` fills it and the red dot reads it.
 */
#include <memory>

#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "sdk/cloud/guild/GuildRaidRequests.h"
#include "session/guild/GuildCalls.h"
#include "session/ports/GuildPlayer.h"

// The guild's calls over the raid's, the donations', the shop's and the rankings' requests.

namespace ember {

using namespace vantel;

Task<ResponseDonationDto> GuildCalls::AsyncDonation(int guildId, int donationId) {
    ResponseDonationDto answer = co_await Cloud<GuildRaidRequests>().Donation(guildId, donationId, Token());
    // A refused donation leaves the steps held as they were.
    if (answer.IsSuccess()) {
        SetDonationData(answer.currentDonationStatus);
    }
    co_return answer;
}

// Chosen by its three numbers, the first of which is a cost type and not a guild id.
Task<ResponseDonationDto> GuildCalls::AsyncDonation(int costType, int costId, int isBatch) {
    return Cloud<GuildRaidRequests>().Donation(costType, costId, isBatch, Token());
}

Task<ResponseBase> GuildCalls::AsyncGuildShopPurchase(int guildId, int64_t productId, int count) {
    return Cloud<GuildRaidRequests>().GuildShopPurchase(guildId, productId, count, Token());
}

Task<ResponsePlayRaidDto> GuildCalls::AsyncPlayRaid(int guildId, int bossLevel, double damagePercent,
                                                    int bossType, double score) {
    ResponsePlayRaidDto answer = co_await Cloud<GuildRaidRequests>().PlayRaid(
        guildId, bossLevel, damagePercent, bossType, score, Token());
    // The tries, boxes and quest move together, and only on success, so a refused raid neither
    // uses up a held try nor counts for the quest.
    if (answer.IsSuccess()) {
        SetRemainRaidTryCount(answer.remainRaidTryCount);
        SetNextRaidCountResetTime(answer.nextRaidCountResetTime);
        SetCurrentRewardBoxCount(answer.currentRewardStatus);
        GuildPlayer::AddNewUserEventQuestData(MissionPassMissionType::ClearGuildDungeon, 1);
    }
    co_return answer;
}

// Four numbers select the raid ranking; the overload with two asks for the experience ranking.
Task<std::optional<std::vector<GuildRaidRankingUnitDto>>> GuildCalls::AsyncGetGuildRaidRanking(int guildId,
                                                                                               int start,
                                                                                               int stop,
                                                                                               int bossType) {
    return Cloud<GuildRaidRequests>().GetGuildRaidRanking(guildId, start, stop, bossType, Token());
}

// Before the first successful reward read there is no map, and the answer is false. A kind that is
// listed with a count of 0 is false too.
bool GuildCalls::IsReceivableRaidBox(GuildRaidBoxType kind) const {
    if (!guildRaidRwardBoxMap) {
        return false;
    }
    const auto box = guildRaidRwardBoxMap->find(kind);
    return box != guildRaidRwardBoxMap->end() && box->second.count > 0;
}

// These two kinds are the ones that light the red dot; another kind has to be added here to count.
bool GuildCalls::HasReceivableRaidBox() const {
    return IsReceivableRaidBox(GuildRaidBoxType::NormalBox) ||
           IsReceivableRaidBox(GuildRaidBoxType::UncommonBox);
}

// Goes by the tries last stored and does not look at the reset time. No waiting box and 0 tries
// gives false; 1 try is enough for true.
bool GuildCalls::IsRaidRedDot() const {
    return HasReceivableRaidBox() || RemainRaidTryCount() > 0;
}

Task<ResponseGuildRaidReward> GuildCalls::AsyncGetRaidReward(int guildId) {
    ResponseGuildRaidReward answer = co_await Cloud<GuildRaidRequests>().GetRaidReward(guildId, Token());
    // A refusal tells nothing of the boxes, which stay as last heard.
    if (!answer.IsSuccess()) {
        co_return answer;
    }
    // Built afresh, so a success with an empty list clears boxes already opened and can put out
    // the red dot.
    auto boxes = std::make_shared<RaidRewardBoxMap>();
    for (const GuildRaidRewardBoxUnitDto& box : answer.receivableRaidRewards) {
        (*boxes)[static_cast<GuildRaidBoxType>(box.rewardId)] = box;
    }
    guildRaidRwardBoxMap = std::move(boxes);
    co_return answer;
}

// The map of waiting boxes stays unchanged here, so the opened box still shows as receivable until
// `AsyncGetRaidReward` succeeds again.
Task<ResponseGuildRaidRewardReceive> GuildCalls::AsyncRewardReceive(int guildId, int raidRewardId) {
    return Cloud<GuildRaidRequests>().RaidRewardReceive(guildId, raidRewardId, Token());
}

Task<ResponseGuildExpRankingDto> GuildCalls::AsyncGetGuildRaidRanking(int start, int stop) {
    return Cloud<GuildRaidRequests>().GetGuildExpRanking(start, stop, Token());
}

}  // namespace ember
