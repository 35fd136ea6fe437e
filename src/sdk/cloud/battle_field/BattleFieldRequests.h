/*
 * Declares the typed calls for the battle field, its flags and the battle passes, as three classes
 * that inherit their constructors from `CloudRequests`. Calls come in pairs: the `Request...`
 * method builds the request, and a shorter inline one only forwards to it, so both give the same
 * task and a change to a request belongs in the long one. The classes add no fields of their own,
 * so what ties a fight's start to its finish, an id or a `recordUuid`, is kept by the caller.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"

namespace ember::vantel {

/// The battle field: the day's status, the regions' monsters, a fight's start, check and finish, the
/// monsters' rankings by player and, for a boss, by shock troop, and the player's past fights.
class BattleFieldRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    // `userStatus` is optional in the answer, so a caller has to test it before reading the day's
    // allowance.
    Task<ResponseGetBattleFieldStatus> RequestGetBattleFieldStatus(CancellationToken token) const;
    Task<ResponseGetBattleFieldStatus> GetBattleFieldStatus(CancellationToken token) const {
        return RequestGetBattleFieldStatus(token);
    }
    // Lists the monsters of one region only; the call for all regions brings the same monster
    // records grouped by region.
    Task<ResponseGetBattleFieldRegionDetail> RequestGetBattleFieldDetail(int region,
                                                                         CancellationToken token) const;
    Task<ResponseGetBattleFieldRegionDetail> GetBattleFieldDetail(int region, CancellationToken token) const {
        return RequestGetBattleFieldDetail(region, token);
    }
    // Takes the monster's `id`, not its `monsterId`. For a monster with `id` 812 and `monsterId`
    // 3, the argument is 812; 3 only finds its data row.
    Task<ResponseGetBattleFieldMonsterDetail> RequestGetBattleFieldMonsterDetail(
        int battlefieldId, CancellationToken token) const;
    Task<ResponseGetBattleFieldMonsterDetail> GetBattleFieldMonsterDetail(int battlefieldId,
                                                                          CancellationToken token) const {
        return RequestGetBattleFieldMonsterDetail(battlefieldId, token);
    }
    // Each entry of `regions` carries its own region number, so a caller can find a region by that
    // number instead of by its place in the list.
    Task<ResponseGetBattleFieldAllDetail> RequestGetBattleFieldAllDetail(CancellationToken token) const;
    Task<ResponseGetBattleFieldAllDetail> GetBattleFieldAllDetail(CancellationToken token) const {
        return RequestGetBattleFieldAllDetail(token);
    }
    // The answer holds no key for the fight, unlike that of a flag fight: check and finish name it
    // by the same `battlefieldId` that was given here.
    Task<ResponseGetBattleFieldStatus> RequestBattleFieldBattleStart(int battlefieldId,
                                                                     CancellationToken token) const;
    Task<ResponseGetBattleFieldStatus> BattleFieldBattleStart(int battlefieldId,
                                                              CancellationToken token) const {
        return RequestBattleFieldBattleStart(battlefieldId, token);
    }
    /// Reads the status record, of which the caller sees the envelope.
    Task<ResponseBase> RequestBattleFieldBattleCheck(int battlefieldId, CancellationToken token) const;
    // Only the envelope comes back, so a caller that needs the remaining entries or seconds must
    // ask for the status.
    Task<ResponseBase> BattleFieldBattleCheck(int battlefieldId, CancellationToken token) const {
        return RequestBattleFieldBattleCheck(battlefieldId, token);
    }
    /// The score goes as the text of the number, the seconds as a number.
    Task<ResponseGetBattleFieldStatus> RequestBattleFieldBattleFinish(int battlefieldId, double score,
                                                                      int consumedSeconds,
                                                                      CancellationToken token) const;
    // Answers with the status record again, so the scores and the day's allowance can be read from
    // one answer without another status call.
    Task<ResponseGetBattleFieldStatus> BattleFieldBattleFinish(int battlefieldId, double score,
                                                               int consumedSeconds,
                                                               CancellationToken token) const {
        return RequestBattleFieldBattleFinish(battlefieldId, score, consumedSeconds, token);
    }
    // Each ranking names its monster in `battlefieldId`, which is the sure way to match it to a
    // requested id. Before using `myRanking`, check that it is present and its score is above 0: a
    // default entry has rank 0, which would otherwise read as first place.
    Task<ResponseGetBattleFieldRank> RequestGetBattleFieldRank(std::vector<int> battlefieldIds,
                                                               CancellationToken token) const;
    Task<ResponseGetBattleFieldRank> GetBattleFieldRank(std::vector<int> battlefieldIds,
                                                        CancellationToken token) const {
        // The list is this method's own copy, so it can be moved on without touching the caller's
        // vector.
        return RequestGetBattleFieldRank(std::move(battlefieldIds), token);
    }
    /// The bosses' rankings, by shock troop.
    Task<ResponseGetBattleFieldRank> RequestGetBattleFieldShockTroopRank(std::vector<int> battlefieldIds,
                                                                         CancellationToken token) const;
    Task<ResponseGetBattleFieldRank> GetBattleFieldShockTroopRank(std::vector<int> battlefieldIds,
                                                                  CancellationToken token) const {
        return RequestGetBattleFieldShockTroopRank(std::move(battlefieldIds), token);
    }
    /// One answer without a list: its own envelope tells success.
    Task<BattleFieldRankingDto> RequestGetBattleFieldShockTroopMemberRank(int battlefieldId, int shockTroopId,
                                                                          CancellationToken token) const;
    // The monster comes first and the troop second; swapped ints would compile and ask for another
    // ranking.
    Task<BattleFieldRankingDto> GetBattleFieldShockTroopMemberRank(int battlefieldId, int shockTroopId,
                                                                   CancellationToken token) const {
        return RequestGetBattleFieldShockTroopMemberRank(battlefieldId, shockTroopId, token);
    }
    // Takes no count or page, unlike the record of flag fights. Each entry carries its monster's
    // record, so showing a past fight needs no further detail call.
    Task<ResponseGetBattleFieldRecord> RequestGetBattleFieldRecord(CancellationToken token) const;
    Task<ResponseGetBattleFieldRecord> GetBattleFieldRecord(CancellationToken token) const {
        return RequestGetBattleFieldRecord(token);
    }
};

/// The battle field's flags: every region's holder and the player's own state, one region's defenders, a
/// flag fight's start and finish, giving up the defence, raising the defence order, and past flag fights.
class BattleFieldFlagRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    // Brings each region's holder but no list of its defenders; those come with the call for one
    // region.
    Task<ResponseGetBattleFieldFlagDetailAll> RequestGetBattleFieldFlagDetailAll(
        CancellationToken token) const;
    Task<ResponseGetBattleFieldFlagDetailAll> GetBattleFieldFlagDetailAll(CancellationToken token) const {
        return RequestGetBattleFieldFlagDetailAll(token);
    }
    // `shockTroopInfo` and `attackerStatus` are optional here, while the defenders are a plain
    // list that may be empty.
    Task<ResponseGetBattleFieldFlagDetail> RequestGetBattleFieldFlagDetail(int region,
                                                                           CancellationToken token) const;
    Task<ResponseGetBattleFieldFlagDetail> GetBattleFieldFlagDetail(int region,
                                                                    CancellationToken token) const {
        return RequestGetBattleFieldFlagDetail(region, token);
    }
    // The caller must keep the answer's `recordUuid`, since the finish names the fight by it and
    // not by the region. The answer also gives the debuff counts and the defender's health percent
    // at the start.
    Task<BattleFieldFlagBattleStatusDto> RequestBattleFieldFlagBattleStart(int region,
                                                                           CancellationToken token) const;
    Task<BattleFieldFlagBattleStatusDto> BattleFieldFlagBattleStart(int region,
                                                                    CancellationToken token) const {
        return RequestBattleFieldFlagBattleStart(region, token);
    }
    /// The ratios are percents with four decimals, as texts.
    Task<ResponseBase> RequestBattleFieldFlagBattleFinish(std::string recordUuid, std::string currentHpRatio,
                                                          std::string attackerHpRatio,
                                                          CancellationToken token) const;
    // Three texts in a row, so a swap would compile: the fight's `recordUuid` first, then
    // `currentHpRatio`, then the attacker's ratio. A ratio of 55.25 percent is passed as
    // `55.2500`, not as the fraction 0.5525.
    Task<ResponseBase> BattleFieldFlagBattleFinish(std::string recordUuid, std::string currentHpRatio,
                                                   std::string attackerHpRatio,
                                                   CancellationToken token) const {
        return RequestBattleFieldFlagBattleFinish(std::move(recordUuid), std::move(currentHpRatio),
                                                  std::move(attackerHpRatio), token);
    }
    /// The server gives up the flag that the player's troop holds.
    Task<ResponseBase> RequestBattleFieldFlagCancel(CancellationToken token) const;
    // Takes no region, so the caller cannot choose which flag is given up.
    Task<ResponseBase> BattleFieldFlagCancel(CancellationToken token) const {
        return RequestBattleFieldFlagCancel(token);
    }
    /// A region of -1 lists every region's fights; pages count from 1.
    Task<ResponseGetFlagBattleRecord> RequestGetBattleFieldFlagBattleRecord(int region, int count, int page,
                                                                            CancellationToken token) const;
    // With a count of 20, page 1 asks for the first 20 fights and page 2 for the next 20. A page
    // of 0 is not the first one.
    Task<ResponseGetFlagBattleRecord> GetBattleFieldFlagBattleRecord(int region, int count, int page,
                                                                     CancellationToken token) const {
        return RequestGetBattleFieldFlagBattleRecord(region, count, page, token);
    }
    // Takes neither a region nor an amount. The answer has the form of one region's detail, so a
    // view of the defenders can be filled from it without another query.
    Task<ResponseGetBattleFieldFlagDetail> RequestBattleFieldFlagDefenseOrder(CancellationToken token) const;
    Task<ResponseGetBattleFieldFlagDetail> BattleFieldFlagDefenseOrder(CancellationToken token) const {
        return RequestBattleFieldFlagDefenseOrder(token);
    }
};

/// The battle passes that the player holds, and a purchase of one.
class BattlePassRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    // Each pass has its own `endTime`, so whether it still runs has to be judged for each entry.
    Task<ResponseGetBattlePass> RequestGetBattlePass(CancellationToken token) const;
    Task<ResponseGetBattlePass> GetBattlePass(CancellationToken token) const {
        return RequestGetBattlePass(token);
    }
    // The answer is the envelope alone: it tells whether the purchase succeeded but not the new
    // end time, for which the passes must be asked for again.
    Task<ResponseBase> RequestBattlePassPurchase(int battlePassId, CancellationToken token) const;
    // The one short name that is not its long name without `Request`, which matters when searching
    // for callers.
    Task<ResponseBase> PurchaseBattlePass(int battlePassId, CancellationToken token) const {
        return RequestBattlePassPurchase(battlePassId, token);
    }
};

}  // namespace ember::vantel
