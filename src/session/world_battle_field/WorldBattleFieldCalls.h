/*
 * Declares the session's calls for world battle field status, battles, rankings, rewards and
 * flags. Each method returns a task for the server's typed reply and takes no token, since the
 * implementation adds the session's own. An ordinary battle is started, checked and finished with
 * the same kind of battle field id, while flag battles start from a group and a region and finish
 * with a record's uuid. The object adds no fields of its own to `SessionCalls`, so a caller must
 * hold on to the ids between these steps.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The world battle field's calls and its flags'. Each forwards its arguments as they are.
class WorldBattleFieldCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetWorldBattleFieldStatus> AsyncGetWorldBattleFieldStatus();
    Task<vantel::ResponseGetWorldBattleFieldRegionDetail> AsyncGetWorldBattleFieldDetail(int groupId,
                                                                                         int region);
    Task<vantel::ResponseGetWorldBattleFieldAllDetail> AsyncGetWorldBattleFieldAllDetail(int groupId);
    Task<vantel::ResponseGetWorldBattleFieldStatus> AsyncWorldBattleFieldBattleStart(int worldBattlefieldId);
    Task<vantel::ResponseBase> AsyncWorldBattleFieldBattleCheck(int worldBattlefieldId);
    // Score and seconds are both numbers, so swapped arguments would convert silently, the score
    // losing its fraction.
    Task<vantel::ResponseGetWorldBattleFieldStatus> AsyncWorldBattleFieldBattleFinish(int worldBattlefieldId,
                                                                                      double score,
                                                                                      int consumedSeconds);
    // Taken by value: a caller that no longer needs its list can move it in, and one that passes a
    // named vector keeps its own.
    Task<vantel::ResponseGetWorldBattleFieldRank> AsyncGetWorldBattleFieldRank(
        std::vector<int> worldBattlefieldIds);
    Task<vantel::ResponseGetWorldBattleFieldRank> AsyncGetWorldBattleFieldShockTroopRank(
        std::vector<int> worldBattlefieldIds);
    // Takes one battle field, not a list, and replies with a ranking type that the two list calls
    // above do not use.
    Task<vantel::WorldBattleFieldRankingDto> AsyncGetWorldBattleFieldShockTroopMemberRank(
        int worldBattlefieldId, int shockTroopId);
    Task<vantel::ResponseGetWorldBattleFieldRecord> AsyncGetWorldBattleFieldRecord();
    // The rankings with `start` and `stop` share one reply type, so one view can show any of them.
    Task<vantel::WorldBattleFieldRankingDto> AsyncGetGroupCharacterWorldBattleFieldRank(int start, int stop,
                                                                                        int groupId);
    Task<vantel::WorldBattleFieldRankingDto> AsyncGetGroupShockTroopWorldBattleFieldRank(int start, int stop,
                                                                                         int groupId);
    Task<vantel::WorldBattleFieldRankingDto> AsyncGetGroupShockTroopMemberWorldBattleFieldRank(
        int start, int stop, int shockTroopId, int groupId);
    Task<vantel::WorldBattleFieldRankingDto> AsyncGetGroupServerWorldBattleFieldRank(int start, int stop,
                                                                                     int groupId);
    // Mind the order: the server's id precedes the group's, and the compiler cannot tell them
    // apart.
    Task<vantel::WorldBattleFieldRankingDto> AsyncGetServerCharacterWorldBattleFieldRank(int start, int stop,
                                                                                         int serverId,
                                                                                         int groupId);
    Task<vantel::ResponseWorldBattleFieldRewardReceive> AsyncWorldBattleFieldRewardReceive();
    Task<vantel::ResponseGetBattleFieldFlagDetailAll> AsyncGetWorldBattleFieldFlagDetailAll(int groupId);
    Task<vantel::ResponseGetBattleFieldFlagDetail> AsyncGetWorldBattleFieldFlagDetail(int groupId,
                                                                                      int region);
    Task<vantel::BattleFieldFlagBattleStatusDto> AsyncWorldBattleFieldFlagBattleStart(int groupId,
                                                                                      int region);
    // All three parameters are strings, so a swapped order still compiles. The ratios are sent as
    // the text given; the caller does the formatting.
    Task<vantel::ResponseBase> AsyncWorldBattleFieldFlagBattleFinish(std::string recordUuid,
                                                                     std::string currentHpRatio,
                                                                     std::string attackerHpRatio);
    Task<vantel::ResponseBase> AsyncWorldBattleFieldFlagCancel();
    Task<vantel::WorldBattleFieldRankingDto> AsyncGetWorldBattleFieldFlagAttackerRank(int start, int stop,
                                                                                      int groupId);
    Task<vantel::WorldBattleFieldRankingDto> AsyncGetWorldBattleFieldFlagDefenderRank(int start, int stop,
                                                                                      int groupId);
    // Takes no group, unlike the flag rankings above.
    Task<vantel::ResponseGetFlagBattleRecord> AsyncGetWorldBattleFieldFlagBattleRecord(int region, int count,
                                                                                       int page);
    Task<vantel::ResponseGetBattleFieldFlagDetail> AsyncWorldBattleFieldFlagDefenseOrder(int groupId);
};

}  // namespace ember
