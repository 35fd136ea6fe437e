#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "sdk/cloud/guild/GuildRecords.h"
#include "session/SessionCalls.h"
#include "tables/shared/GuildRows.h"

namespace ember::vantel {
struct ResponseDonationDto;
struct ResponsePlayRaidDto;
struct GuildRaidRankingUnitDto;
struct ResponseGuildRaidReward;
struct GuildRaidRewardBoxUnitDto;
struct ResponseGuildRaidRewardReceive;
struct ResponseGuildExpRankingDto;
}  // namespace ember::vantel

namespace ember {

/// The player's guild for the running game, and one call for each thing that a guild's member asks of the
/// server. Nothing here is saved: the guild info that the server sends replaces it whole, and the screens
/// ask for it again after anything that changes the guild.
///
/// A map is made anew on each write, so a reader that kept one keeps what it held.
class GuildCalls : public SessionCalls {
public:
    using MemberCountMap = std::map<vantel::GuildMemberRole, int>;
    using RewardBoxCountMap = std::map<vantel::GuildRaidBoxType, vantel::GuildCurrentRewardBoxDto>;
    /// One entry a kind, a later one of the answer replacing an earlier.
    using RaidRewardBoxMap = std::map<vantel::GuildRaidBoxType, vantel::GuildRaidRewardBoxUnitDto>;
    /// By the item that pays: 0 an advertisement, 101 blue gems, 102 red gems; each list in the server's
    /// order.
    using DonationStatusMap = std::map<int, std::vector<vantel::DonationStatusDto>>;

    using SessionCalls::SessionCalls;

    // The state. The guild id is the session's own (`QXVantelManager::GuildId`), which the chat reads too.

    int GuildId() const;
    void SetGuildId(int guildId);
    bool HasGuild() const { return GuildId() > 0; }

    /// Absent until the first guild info.
    const std::optional<vantel::GuildUnitDto>& MyGuildDto() const { return myGuildDto; }
    int RemainRaidTryCount() const { return remainRaidTryCount; }
    void SetRemainRaidTryCount(int count) { remainRaidTryCount = count; }
    /// In Korean time; the minimum until the server names one.
    DateTime NextRaidCountResetTime() const { return nextRaidCountResetTime; }
    /// Takes a UTC ISO text. An absent or empty one keeps the time held; one that does not parse throws.
    void SetNextRaidCountResetTime(const std::optional<std::string>& isoText);

    /// Null until the first guild info.
    std::shared_ptr<const MemberCountMap> CurrentMemberCountMap() const { return currentMemberCountMap; }
    std::shared_ptr<const RewardBoxCountMap> CurrentRewardBoxCountMap() const {
        return currentRewardBoxCountMap;
    }
    std::shared_ptr<const DonationStatusMap> CurrentDonationStatusMap() const {
        return currentDonationStatusMap;
    }
    /// The raid's boxes that wait for the player, as the last reward read found them: null until the first,
    /// empty after a refusal.
    std::shared_ptr<const RaidRewardBoxMap> GuildRaidRwardBoxMap() const { return guildRaidRwardBoxMap; }
    /// A box of that kind waits to be opened.
    bool IsReceivableRaidBox(vantel::GuildRaidBoxType kind) const;
    bool HasReceivableRaidBox() const;
    /// The raid's red dot: a box waits, or a try is left today.
    bool IsRaidRedDot() const;

    /// The player's role in the guild held; `Undefined` when it lists no such member.
    vantel::GuildMemberRole MyGuildMemberRoleType() const;
    const vantel::GuildRoleData& MyGuildRoleData() const;
    /// The role row at the role's index, clamped to the table. Throws when the table is empty.
    static const vantel::GuildRoleData& GetGuildRoleData(int position);

    void SetMemberCount();
    void SetCurrentRewardBoxCount(const std::vector<vantel::GuildCurrentRewardBoxDto>& currentRewardStatus);
    void SetDonationData(const std::vector<vantel::DonationStatusDto>& currentDonationStatus);
    /// Sets the player's count of each product listed; the others keep theirs.
    void SetGuildStoreItemCount(const std::vector<vantel::GuildPurchasedProductsUnitDto>& purchasedProducts);

    // The calls. Each hands back the server's record as it came.

    /// Replaces the whole guild state from the answer.
    Task<vantel::ResponseMyGuildDto> AsyncGetMyGuildInfo();
    Task<vantel::ResponseGuildSearchListDto> AsyncGetSearchGuildList(std::string guildName, int start,
                                                                     int length);
    Task<vantel::ResponseBase> AsyncCreateGuild(std::string guildName, std::vector<int> markIds,
                                                std::vector<int> colorIds);
    /// `joinType` is a `GuildJoinType`: a caller that changes only the notice sends the guild's own.
    Task<vantel::ResponseBase> AsyncModifyInfoGuild(int guildId, int joinType, std::string notice);
    Task<vantel::ResponseBase> AsyncChangeGuildMark(int guildId, std::vector<int> markIds,
                                                    std::vector<int> colorIds);
    Task<vantel::ResponseBase> AsyncChangeGuildName(int guildId, std::string guildName);
    Task<vantel::ResponseBase> AsyncJoinGuild(int guildId);
    Task<vantel::ResponseBase> AsyncJoinCanel(int guildId);
    Task<vantel::ResponseBase> AsyncChangePosition(int guildId, int targetCharacterId, int targetPosition);
    Task<vantel::ResponseBase> AsyncKickOut(int guildId, int targetCharacterId);
    Task<vantel::ResponseGuildJoinListDto> AsyncGetGuildJoinList(int guildId, int start, int length);
    Task<vantel::ResponseBase> AsyncGuildJoinConfirm(int guildId, std::vector<int> targetCharacterIds);
    Task<vantel::ResponseBase> AsyncGuildJoinReject(int guildId, std::vector<int> targetCharacterIds);
    Task<vantel::ResponseBase> AsyncGuildLeave(int guildId);
    Task<vantel::ResponseBase> AsyncGuildDelete(int guildId);

    // The raid's, the donation's and the shop's calls, over their own requests.

    /// On success replaces the donation state.
    Task<vantel::ResponseDonationDto> AsyncDonation(int guildId, int donationId);
    /// `isBatch` 1 pays every open step of that cost at once. Stores nothing: callers ask for the guild info.
    Task<vantel::ResponseDonationDto> AsyncDonation(int costType, int costId, int isBatch);
    Task<vantel::ResponseBase> AsyncGuildShopPurchase(int guildId, int64_t productId, int count);
    /// On success replaces the tries, their reset and the reward boxes, and counts the new player's quest.
    Task<vantel::ResponsePlayRaidDto> AsyncPlayRaid(int guildId, int bossLevel, double damagePercent,
                                                    int bossType, double score);
    /// Absent when the answer holds no list.
    Task<std::optional<std::vector<vantel::GuildRaidRankingUnitDto>>> AsyncGetGuildRaidRanking(int guildId,
                                                                                               int start,
                                                                                               int stop,
                                                                                               int bossType);
    /// Replaces the boxes that wait.
    Task<vantel::ResponseGuildRaidReward> AsyncGetRaidReward(int guildId);
    Task<vantel::ResponseGuildRaidRewardReceive> AsyncRewardReceive(int guildId, int raidRewardId);
    /// The guilds' experience ranking.
    Task<vantel::ResponseGuildExpRankingDto> AsyncGetGuildRaidRanking(int start, int stop);

private:
    std::optional<vantel::GuildUnitDto> myGuildDto;
    int remainRaidTryCount = 0;
    DateTime nextRaidCountResetTime = DateTime::MinValue();
    std::shared_ptr<const MemberCountMap> currentMemberCountMap;
    std::shared_ptr<const RewardBoxCountMap> currentRewardBoxCountMap;
    std::shared_ptr<const DonationStatusMap> currentDonationStatusMap;
    std::shared_ptr<const RaidRewardBoxMap> guildRaidRwardBoxMap;
};

}  // namespace ember
