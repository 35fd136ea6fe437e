/*
 * Offers the battle field, flag and battle pass requests as tasks on one class, bound to the
 * session by the inherited constructors. A field battle uses one battlefieldId for its start,
 * check and finish, whereas a flag battle starts by region and finishes by record uuid. Several
 * actions answer with the same record types as the reads, so their results can share handlers.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/battle_field/BattleFieldRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The battle field's calls, its flags' and the battle pass's. Each forwards its arguments as they are.
class BattleFieldCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetBattleFieldStatus> AsyncGetBattleFieldStatus();
    Task<vantel::ResponseGetBattleFieldRegionDetail> AsyncGetBattleFieldDetail(int region);
    Task<vantel::ResponseGetBattleFieldMonsterDetail> AsyncGetBattleFieldMonsterDetail(int battlefieldId);
    Task<vantel::ResponseGetBattleFieldAllDetail> AsyncGetBattleFieldAllDetail();
    Task<vantel::ResponseGetBattleFieldStatus> AsyncBattleFieldBattleStart(int battlefieldId);
    Task<vantel::ResponseBase> AsyncBattleFieldBattleCheck(int battlefieldId);
    Task<vantel::ResponseGetBattleFieldStatus> AsyncBattleFieldBattleFinish(int battlefieldId, double score,
                                                                            int consumedSeconds);
    // Takes the list by value: a caller that no longer needs its own can move it in and avoid a
    // copy.
    Task<vantel::ResponseGetBattleFieldRank> AsyncGetBattleFieldRank(std::vector<int> battlefieldIds);
    Task<vantel::ResponseGetBattleFieldRank> AsyncGetBattleFieldShockTroopRank(
        std::vector<int> battlefieldIds);
    Task<vantel::BattleFieldRankingDto> AsyncGetBattleFieldShockTroopMemberRank(int battlefieldId,
                                                                                int shockTroopId);
    Task<vantel::ResponseGetBattleFieldRecord> AsyncGetBattleFieldRecord();
    Task<vantel::ResponseGetBattlePass> AsyncGetBattlePass();
    // Gives back only the base record, so the pass itself is read through AsyncGetBattlePass.
    Task<vantel::ResponseBase> AsyncPurchaseBattlePass(int battlePassId);
    Task<vantel::ResponseGetBattleFieldFlagDetailAll> AsyncGetBattleFieldFlagDetailAll();
    Task<vantel::ResponseGetBattleFieldFlagDetail> AsyncGetBattleFieldFlagDetail(int region);
    Task<vantel::BattleFieldFlagBattleStatusDto> AsyncBattleFieldFlagBattleStart(int region);
    // Takes no region, unlike the start, and wants both ratios already written as text.
    Task<vantel::ResponseBase> AsyncBattleFieldFlagBattleFinish(std::string recordUuid,
                                                                std::string currentHpRatio,
                                                                std::string attackerHpRatio);
    Task<vantel::ResponseBase> AsyncBattleFieldFlagCancel();
    Task<vantel::ResponseGetFlagBattleRecord> AsyncGetBattleFieldFlagBattleRecord(int region, int count,
                                                                                  int page);
    // Shares its record type with AsyncGetBattleFieldFlagDetail, so a caller can refresh the same
    // view from either.
    Task<vantel::ResponseGetBattleFieldFlagDetail> AsyncBattleFieldFlagDefenseOrder();
};

}  // namespace ember
