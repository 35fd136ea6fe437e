/*
 * Declares two request classes, one for the monster fights and their rankings and one for the
 * flags. Each call comes as a pair: the Request method builds the request, and the inline method
 * without that prefix forwards to it and returns the same task, with no check, cache or retry
 * added. A monster fight runs from the season status, which names the group, through the start and
 * the check to the finish, whose answer brings the scores. Neither class adds state, so ids and
 * groups must be kept by the caller.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

namespace ember::vantel {

/// The world battle field: the season and the day, the group's regions and monsters, a fight's start, check
/// and finish, the player's past fights, the season reward, and the rankings by monster and by season.
/// A group of -1 is the caller's when it holds no season.
class WorldBattleFieldRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    // The same record type answers the start and the finish. Its seasonStatus and userStatus are
    // optionals, so test each before taking a group or an allowance from it.
    Task<ResponseGetWorldBattleFieldStatus> RequestGetWorldBattleFieldStatus(CancellationToken token) const;
    Task<ResponseGetWorldBattleFieldStatus> GetWorldBattleFieldStatus(CancellationToken token) const {
        return RequestGetWorldBattleFieldStatus(token);
    }
    // Group first, region second: (5, 3) is region 3 of group 5. Both are ints, so a swap would
    // compile and ask for another place.
    Task<ResponseGetWorldBattleFieldRegionDetail> RequestGetWorldBattleFieldDetail(
        int groupId, int region, CancellationToken token) const;
    Task<ResponseGetWorldBattleFieldRegionDetail> GetWorldBattleFieldDetail(int groupId, int region,
                                                                            CancellationToken token) const {
        return RequestGetWorldBattleFieldDetail(groupId, region, token);
    }
    // Fetches the regions of the group in one call. Each entry of regions names its region and has
    // a monster list of its own, where the call for one region gives that list directly.
    Task<ResponseGetWorldBattleFieldAllDetail> RequestGetWorldBattleFieldAllDetail(
        int groupId, CancellationToken token) const;
    Task<ResponseGetWorldBattleFieldAllDetail> GetWorldBattleFieldAllDetail(int groupId,
                                                                            CancellationToken token) const {
        return RequestGetWorldBattleFieldAllDetail(groupId, token);
    }
    // The class does not remember the id, so the caller must keep it and pass it again to the
    // check and the finish.
    Task<ResponseGetWorldBattleFieldStatus> RequestWorldBattleFieldBattleStart(int worldBattlefieldId,
                                                                               CancellationToken token) const;
    Task<ResponseGetWorldBattleFieldStatus> WorldBattleFieldBattleStart(int worldBattlefieldId,
                                                                        CancellationToken token) const {
        return RequestWorldBattleFieldBattleStart(worldBattlefieldId, token);
    }
    // No scores, season or allowance can be read from this answer; a caller that needs them has to
    // ask for the status.
    Task<ResponseBase> RequestWorldBattleFieldBattleCheck(int worldBattlefieldId,
                                                          CancellationToken token) const;
    Task<ResponseBase> WorldBattleFieldBattleCheck(int worldBattlefieldId, CancellationToken token) const {
        return RequestWorldBattleFieldBattleCheck(worldBattlefieldId, token);
    }
    /// The score goes as the text of the number, the seconds as a number.
    Task<ResponseGetWorldBattleFieldStatus> RequestWorldBattleFieldBattleFinish(
        int worldBattlefieldId, double score, int consumedSeconds, CancellationToken token) const;
    // The order is id, score, seconds: (12, 1500.5, 90) reports 1500.5 points after 90 seconds
    // against monster 12. Ints and doubles convert silently in a call, so a wrong order still
    // compiles and can cut off the score's fraction.
    Task<ResponseGetWorldBattleFieldStatus> WorldBattleFieldBattleFinish(int worldBattlefieldId, double score,
                                                                         int consumedSeconds,
                                                                         CancellationToken token) const {
        return RequestWorldBattleFieldBattleFinish(worldBattlefieldId, score, consumedSeconds, token);
    }
    // Takes no count or page, so the caller cannot narrow the list. In each record a rank of 0 is
    // first place and a rank below 0 means not ranked.
    Task<ResponseGetWorldBattleFieldRecord> RequestGetWorldBattleFieldRecord(CancellationToken token) const;
    Task<ResponseGetWorldBattleFieldRecord> GetWorldBattleFieldRecord(CancellationToken token) const {
        return RequestGetWorldBattleFieldRecord(token);
    }
    // The answer holds mail bundle ids and not the contents of the reward, so a caller that wants
    // to show the items must get them elsewhere.
    Task<ResponseWorldBattleFieldRewardReceive> RequestWorldBattleFieldRewardReceive(
        CancellationToken token) const;
    Task<ResponseWorldBattleFieldRewardReceive> WorldBattleFieldRewardReceive(CancellationToken token) const {
        return RequestWorldBattleFieldRewardReceive(token);
    }

    // The list is taken by value: a caller that still needs its list passes a copy, and one that
    // does not can move it in.
    Task<ResponseGetWorldBattleFieldRank> RequestGetWorldBattleFieldRank(std::vector<int> worldBattlefieldIds,
                                                                         CancellationToken token) const;
    Task<ResponseGetWorldBattleFieldRank> GetWorldBattleFieldRank(std::vector<int> worldBattlefieldIds,
                                                                  CancellationToken token) const {
        // The parameter is this method's own copy and is not used again, so it is moved on instead
        // of being copied a second time. Do not read it after this line.
        return RequestGetWorldBattleFieldRank(std::move(worldBattlefieldIds), token);
    }
    /// The bosses' rankings, by shock troop.
    Task<ResponseGetWorldBattleFieldRank> RequestGetWorldBattleFieldShockTroopRank(
        std::vector<int> worldBattlefieldIds, CancellationToken token) const;
    Task<ResponseGetWorldBattleFieldRank> GetWorldBattleFieldShockTroopRank(
        std::vector<int> worldBattlefieldIds, CancellationToken token) const {
        return RequestGetWorldBattleFieldShockTroopRank(std::move(worldBattlefieldIds), token);
    }
    // Needs both ids, since it ranks the members of one shock troop on one monster. It answers
    // with a single ranking, while the two calls above give a details list that may hold several.
    Task<WorldBattleFieldRankingDto> RequestGetWorldBattleFieldShockTroopMemberRank(
        int worldBattlefieldId, int shockTroopId, CancellationToken token) const;
    Task<WorldBattleFieldRankingDto> GetWorldBattleFieldShockTroopMemberRank(int worldBattlefieldId,
                                                                             int shockTroopId,
                                                                             CancellationToken token) const {
        return RequestGetWorldBattleFieldShockTroopMemberRank(worldBattlefieldId, shockTroopId, token);
    }
    /// The season rankings of the group; a stop of -1 reaches the end.
    Task<WorldBattleFieldRankingDto> RequestGetGroupCharacterWorldBattleFieldRank(
        int start, int stop, int groupId, CancellationToken token) const;
    Task<WorldBattleFieldRankingDto> GetGroupCharacterWorldBattleFieldRank(int start, int stop, int groupId,
                                                                           CancellationToken token) const {
        return RequestGetGroupCharacterWorldBattleFieldRank(start, stop, groupId, token);
    }
    // Start 0 with stop -1 asks for the whole ranking. The entries are troops, so shockTroopId and
    // shockTroopName are the fields to read them by.
    Task<WorldBattleFieldRankingDto> RequestGetGroupShockTroopWorldBattleFieldRank(
        int start, int stop, int groupId, CancellationToken token) const;
    Task<WorldBattleFieldRankingDto> GetGroupShockTroopWorldBattleFieldRank(int start, int stop, int groupId,
                                                                            CancellationToken token) const {
        return RequestGetGroupShockTroopWorldBattleFieldRank(start, stop, groupId, token);
    }
    Task<WorldBattleFieldRankingDto> RequestGetGroupShockTroopMemberWorldBattleFieldRank(
        int start, int stop, int shockTroopId, int groupId, CancellationToken token) const;
    // The troop comes before the group: (0, -1, 12, 5) asks for all ranked members of troop 12 in
    // group 5.
    Task<WorldBattleFieldRankingDto> GetGroupShockTroopMemberWorldBattleFieldRank(
        int start, int stop, int shockTroopId, int groupId, CancellationToken token) const {
        return RequestGetGroupShockTroopMemberWorldBattleFieldRank(start, stop, shockTroopId, groupId, token);
    }
    // The servers come back in the same entry record as characters and troops, so nothing in the
    // type tells the rankings apart. The caller must remember which one it asked for.
    Task<WorldBattleFieldRankingDto> RequestGetGroupServerWorldBattleFieldRank(int start, int stop,
                                                                               int groupId,
                                                                               CancellationToken token) const;
    Task<WorldBattleFieldRankingDto> GetGroupServerWorldBattleFieldRank(int start, int stop, int groupId,
                                                                        CancellationToken token) const {
        return RequestGetGroupServerWorldBattleFieldRank(start, stop, groupId, token);
    }
    // Narrows the character ranking to one server, and the group is still sent along. With four
    // ints in a row the order matters: (0, 9, 21, 5) is server 21 in group 5.
    Task<WorldBattleFieldRankingDto> RequestGetServerCharacterWorldBattleFieldRank(
        int start, int stop, int serverId, int groupId, CancellationToken token) const;
    Task<WorldBattleFieldRankingDto> GetServerCharacterWorldBattleFieldRank(int start, int stop, int serverId,
                                                                            int groupId,
                                                                            CancellationToken token) const {
        return RequestGetServerCharacterWorldBattleFieldRank(start, stop, serverId, groupId, token);
    }
};

/// The world battle field's flags, which belong to the group: its regions' holders and the player's own
/// state, one region's defenders, a flag fight's start and finish, giving up the defence, raising the
/// defence order, past flag fights, and the season rankings of attackers and defenders.
class WorldBattleFieldFlagRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    // The flag details use the plain battle field's records, so their members are the same for
    // both kinds of field. Only the path and the group tell the server which one is meant.
    Task<ResponseGetBattleFieldFlagDetailAll> RequestGetWorldBattleFieldFlagDetailAll(
        int groupId, CancellationToken token) const;
    Task<ResponseGetBattleFieldFlagDetailAll> GetWorldBattleFieldFlagDetailAll(
        int groupId, CancellationToken token) const {
        return RequestGetWorldBattleFieldFlagDetailAll(groupId, token);
    }
    // The parameters run group then region, although the query that is sent names the region
    // first. Keep this order, which the forwarder relies on.
    Task<ResponseGetBattleFieldFlagDetail> RequestGetWorldBattleFieldFlagDetail(
        int groupId, int region, CancellationToken token) const;
    Task<ResponseGetBattleFieldFlagDetail> GetWorldBattleFieldFlagDetail(int groupId, int region,
                                                                         CancellationToken token) const {
        return RequestGetWorldBattleFieldFlagDetail(groupId, region, token);
    }
    // Group and region pick the flag. The finish takes neither of them and wants the fight's
    // record id, so the caller must hold that id until the fight is over.
    Task<BattleFieldFlagBattleStatusDto> RequestWorldBattleFieldFlagBattleStart(
        int groupId, int region, CancellationToken token) const;
    Task<BattleFieldFlagBattleStatusDto> WorldBattleFieldFlagBattleStart(int groupId, int region,
                                                                         CancellationToken token) const {
        return RequestWorldBattleFieldFlagBattleStart(groupId, region, token);
    }
    /// The ratios are percents with four decimals, as texts; the fight's record names it.
    Task<ResponseBase> RequestWorldBattleFieldFlagBattleFinish(std::string recordUuid,
                                                               std::string currentHpRatio,
                                                               std::string attackerHpRatio,
                                                               CancellationToken token) const;
    Task<ResponseBase> WorldBattleFieldFlagBattleFinish(std::string recordUuid, std::string currentHpRatio,
                                                        std::string attackerHpRatio,
                                                        CancellationToken token) const {
        // The strings are copies owned by this method, so they are moved on. They are sent as
        // given, with no formatting here: half of the health has to arrive as 50.0000, not as 0.5.
        return RequestWorldBattleFieldFlagBattleFinish(std::move(recordUuid), std::move(currentHpRatio),
                                                       std::move(attackerHpRatio), token);
    }
    /// The server gives up the flag that the player's troop holds.
    Task<ResponseBase> RequestWorldBattleFieldFlagCancel(CancellationToken token) const;
    Task<ResponseBase> WorldBattleFieldFlagCancel(CancellationToken token) const {
        return RequestWorldBattleFieldFlagCancel(token);
    }
    // Gives the same ranking record as the season rankings of the other class. Its myRanking may
    // be empty, or hold a score of 0 or less for a player who is not ranked, so check for both.
    Task<WorldBattleFieldRankingDto> RequestGetWorldBattleFieldFlagAttackerRank(
        int start, int stop, int groupId, CancellationToken token) const;
    Task<WorldBattleFieldRankingDto> GetWorldBattleFieldFlagAttackerRank(int start, int stop, int groupId,
                                                                         CancellationToken token) const {
        return RequestGetWorldBattleFieldFlagAttackerRank(start, stop, groupId, token);
    }
    // Takes the same arguments in the same order as the attacker ranking and differs only in the
    // path, so the two are easily mixed up without a compile error.
    Task<WorldBattleFieldRankingDto> RequestGetWorldBattleFieldFlagDefenderRank(
        int start, int stop, int groupId, CancellationToken token) const;
    Task<WorldBattleFieldRankingDto> GetWorldBattleFieldFlagDefenderRank(int start, int stop, int groupId,
                                                                         CancellationToken token) const {
        return RequestGetWorldBattleFieldFlagDefenderRank(start, stop, groupId, token);
    }
    /// A region of -1 lists every region's fights; pages count from 1.
    Task<ResponseGetFlagBattleRecord> RequestGetWorldBattleFieldFlagBattleRecord(
        int region, int count, int page, CancellationToken token) const;
    // With a count of 20, page 1 asks for the fights 1 to 20 and page 2 for 21 to 40, so a page of
    // 0 is out of range. The order is region, count, page, all ints.
    Task<ResponseGetFlagBattleRecord> GetWorldBattleFieldFlagBattleRecord(int region, int count, int page,
                                                                          CancellationToken token) const {
        return RequestGetWorldBattleFieldFlagBattleRecord(region, count, page, token);
    }
    // Returns a flag detail but is a post that raises the defence order, so do not call it to
    // refresh a view; the detail read does that without a change.
    Task<ResponseGetBattleFieldFlagDetail> RequestWorldBattleFieldFlagDefenseOrder(
        int groupId, CancellationToken token) const;
    Task<ResponseGetBattleFieldFlagDetail> WorldBattleFieldFlagDefenseOrder(int groupId,
                                                                            CancellationToken token) const {
        return RequestWorldBattleFieldFlagDefenseOrder(groupId, token);
    }
};

}  // namespace ember::vantel
