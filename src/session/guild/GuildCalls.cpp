/*
 * Keeps the player's guild state and sends the guild's membership requests. `AsyncGetMyGuildInfo`
 * is the one request here that writes state: a successful answer is stored and then spread through
 * the setters, which build the role counts, the box counts and the donation steps. The role
 * lookups read that stored guild together with the session's character id. The other requests hand
 * back their answer and leave the state alone, so after joining, leaving or changing something the
 * guild info has to be read again.
 */
#include "session/guild/GuildCalls.h"

#include <algorithm>

#include "core/time/KoreanTime.h"
#include "sdk/cloud/guild/GuildRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/ports/GuildPlayer.h"

namespace ember {

namespace {

using vantel::GuildMemberRole;
using vantel::GuildRequests;

// `HasGuild` asks for an id above 0, so -1 reads as no guild.
constexpr int NO_GUILD = -1;

// Goes through the singleton and not through `session`, because the static `GetGuildRoleData` has
// no object to take a session from.
const auto& RoleRows() {
    return QXVantelManager::Instance().Static().Shared().guildRoleData.Rows();
}

// An info with an empty uuid counts as no guild, just as an absent one does.
bool HoldsAGuild(const std::optional<vantel::GuildUnitDto>& info) {
    return info && !info->guildUuid.empty();
}

}  // namespace

int GuildCalls::GuildId() const {
    return session.GuildId();
}

void GuildCalls::SetGuildId(int guildId) {
    session.SetGuildId(guildId);
}

void GuildCalls::SetNextRaidCountResetTime(const std::optional<std::string>& isoText) {
    if (!isoText || isoText->empty()) {
        return;
    }
    // Korea is nine hours ahead of UTC, so 15:00 UTC is held as 00:00 of the next day.
    nextRaidCountResetTime = GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(*isoText));
}

// Finds the player by the session's character id in the member list last stored. With no guild
// info yet the role is `Undefined` too. The position is cast unchecked, so a number outside the
// enum comes through as it is.
GuildMemberRole GuildCalls::MyGuildMemberRoleType() const {
    if (!myGuildDto) {
        return GuildMemberRole::Undefined;
    }
    const auto& members = myGuildDto->guildMembers;
    const auto mine =
        std::ranges::find(members, session.CharacterId(), &vantel::GuildMemberUnitDto::characterId);
    return mine == members.end() ? GuildMemberRole::Undefined : static_cast<GuildMemberRole>(mine->position);
}

// A player without a role gets a row as well: the number behind `Undefined` is clamped into the
// table like any position. Ask `MyGuildMemberRoleType` when the difference matters.
const vantel::GuildRoleData& GuildCalls::MyGuildRoleData() const {
    return GetGuildRoleData(static_cast<int>(MyGuildMemberRoleType()));
}

// The position is used as a row index and is not matched against `roleType`, so the order of the
// table matters. With five rows, position 7 gives row 4 and position -1 gives row 0.
const vantel::GuildRoleData& GuildCalls::GetGuildRoleData(int position) {
    const auto& rows = RoleRows();
    // The size becomes an int before the subtraction, so an empty table gives -1 and not a huge
    // unsigned number.
    const int last = static_cast<int>(rows.size()) - 1;
    // `std::clamp` needs a lower bound no greater than the upper one, which an empty table would
    // break.
    if (last < 0) {
        throw std::out_of_range("The guild has no role rows");
    }
    return rows[static_cast<size_t>(std::clamp(position, 0, last))];
}

// Counts from `myGuildDto`, so the guild must be stored first. Without one, each role of the table
// stays at 0.
void GuildCalls::SetMemberCount() {
    auto counts = std::make_shared<MemberCountMap>();
    // Seeding with 0 gives a role that nobody holds an entry of its own. With rows for roles 0, 1
    // and 2 and members at 0, 2 and 2, the counts are 1, 0 and 2.
    for (const vantel::GuildRoleData& row : RoleRows()) {
        counts->try_emplace(row.roleType, 0);
    }
    if (myGuildDto) {
        for (const vantel::GuildMemberUnitDto& member : myGuildDto->guildMembers) {
            // A position that the table lacks gets a new entry here, started at 0 by the map.
            ++(*counts)[static_cast<GuildMemberRole>(member.position)];
        }
    }
    currentMemberCountMap = std::move(counts);
}

// Keyed by the reward id taken as a box kind; if a kind comes twice, the later record wins. An
// empty list leaves an empty map, not a null one.
void GuildCalls::SetCurrentRewardBoxCount(
    const std::vector<vantel::GuildCurrentRewardBoxDto>& currentRewardStatus) {
    auto boxes = std::make_shared<RewardBoxCountMap>();
    for (const vantel::GuildCurrentRewardBoxDto& box : currentRewardStatus) {
        (*boxes)[static_cast<vantel::GuildRaidBoxType>(box.rewardId)] = box;
    }
    currentRewardBoxCountMap = std::move(boxes);
}

// Groups the steps by cost id: steps with costs 101, 0 and 101 make two entries, and the one for
// 101 holds the first and the third step.
void GuildCalls::SetDonationData(const std::vector<vantel::DonationStatusDto>& currentDonationStatus) {
    auto steps = std::make_shared<DonationStatusMap>();
    for (const vantel::DonationStatusDto& step : currentDonationStatus) {
        (*steps)[step.costId].push_back(step);
    }
    currentDonationStatusMap = std::move(steps);
}

void GuildCalls::SetGuildStoreItemCount(
    const std::vector<vantel::GuildPurchasedProductsUnitDto>& purchasedProducts) {
    // These counts are handed to `GuildPlayer`, not kept in this class. An empty list therefore
    // changes nothing.
    for (const vantel::GuildPurchasedProductsUnitDto& product : purchasedProducts) {
        GuildPlayer::SetStoreItemCount(int64_t{product.productId}, product.purchaseCount);
    }
}

Task<vantel::ResponseMyGuildDto> GuildCalls::AsyncGetMyGuildInfo() {
    // Every screen that asks for the guild says a refusal, and so one that went unanswered.
    vantel::ResponseMyGuildDto answer =
        co_await vantel::RefusedWhenUnanswered(Cloud<GuildRequests>().GetMyGuild(Token()));
    // A refusal tells nothing of the guild: the player is still in the one last heard.
    if (!answer.IsSuccess()) {
        co_return answer;
    }
    // Stored before `SetMemberCount` runs, which counts the members from it. It is copied, since
    // the answer is still read below and then returned.
    myGuildDto = answer.info;
    remainRaidTryCount = answer.remainRaidTryCount;
    SetNextRaidCountResetTime(answer.nextRaidCountResetTime);
    // A successful answer without a guild puts the id back to -1, which is how the session learns
    // that the player has left or was removed.
    SetGuildId(HoldsAGuild(answer.info) ? answer.info->id : NO_GUILD);
    SetMemberCount();
    SetGuildStoreItemCount(answer.purchasedProducts);
    // Empty lists still replace the maps here and below, so boxes and donation steps of an earlier
    // guild do not linger.
    SetCurrentRewardBoxCount(answer.currentRewardStatus);
    SetDonationData(answer.currentDonationStatus);
    co_return answer;
}

// No coroutine of its own: the request's task goes straight to the caller. A request that fails by
// exception is not turned into a refusal here, as it is in `AsyncGetMyGuildInfo`.
Task<vantel::ResponseGuildSearchListDto> GuildCalls::AsyncGetSearchGuildList(std::string guildName, int start,
                                                                             int length) {
    return Cloud<GuildRequests>().GetSearchGuildList(guildName, start, length, Token());
}

Task<vantel::ResponseBase> GuildCalls::AsyncCreateGuild(std::string guildName, std::vector<int> markIds,
                                                        std::vector<int> colorIds) {
    return Cloud<GuildRequests>().CreateGuild(guildName, markIds, colorIds, Token());
}

Task<vantel::ResponseBase> GuildCalls::AsyncModifyInfoGuild(int guildId, int joinType, std::string notice) {
    return Cloud<GuildRequests>().ModifyInfoGuild(guildId, joinType, notice, Token());
}

Task<vantel::ResponseBase> GuildCalls::AsyncChangeGuildMark(int guildId, std::vector<int> markIds,
                                                            std::vector<int> colorIds) {
    return Cloud<GuildRequests>().ChangeGuildMark(guildId, markIds, colorIds, Token());
}

Task<vantel::ResponseBase> GuildCalls::AsyncChangeGuildName(int guildId, std::string guildName) {
    return Cloud<GuildRequests>().ChangeGuildName(guildId, guildName, Token());
}

// Success does not set the guild id.
Task<vantel::ResponseBase> GuildCalls::AsyncJoinGuild(int guildId) {
    return Cloud<GuildRequests>().JoinGuild(guildId, Token());
}

Task<vantel::ResponseBase> GuildCalls::AsyncJoinCanel(int guildId) {
    return Cloud<GuildRequests>().JoinCancel(guildId, Token());
}

Task<vantel::ResponseBase> GuildCalls::AsyncChangePosition(int guildId, int targetCharacterId,
                                                           int targetPosition) {
    return Cloud<GuildRequests>().ChangePosition(guildId, targetCharacterId, targetPosition, Token());
}

// The stored member list, and the counts made from it, still include the member until the guild
// info is read again.
Task<vantel::ResponseBase> GuildCalls::AsyncKickOut(int guildId, int targetCharacterId) {
    return Cloud<GuildRequests>().KickOut(guildId, targetCharacterId, Token());
}

Task<vantel::ResponseGuildJoinListDto> GuildCalls::AsyncGetGuildJoinList(int guildId, int start, int length) {
    return Cloud<GuildRequests>().GetGuildJoinList(guildId, start, length, Token());
}

// Takes a list, so one request can accept several applicants; the refusal below works the same
// way.
Task<vantel::ResponseBase> GuildCalls::AsyncGuildJoinConfirm(int guildId,
                                                             std::vector<int> targetCharacterIds) {
    return Cloud<GuildRequests>().GuildJoinConfirm(guildId, targetCharacterIds, Token());
}

Task<vantel::ResponseBase> GuildCalls::AsyncGuildJoinReject(int guildId,
                                                            std::vector<int> targetCharacterIds) {
    return Cloud<GuildRequests>().GuildJoinReject(guildId, targetCharacterIds, Token());
}

// `HasGuild` still answers from the old id afterwards, until the guild info is read or
// `SetGuildId` is called. The same holds for deleting the guild.
Task<vantel::ResponseBase> GuildCalls::AsyncGuildLeave(int guildId) {
    return Cloud<GuildRequests>().GuildLeave(guildId, Token());
}

Task<vantel::ResponseBase> GuildCalls::AsyncGuildDelete(int guildId) {
    return Cloud<GuildRequests>().GuildDelete(guildId, Token());
}

}  // namespace ember
