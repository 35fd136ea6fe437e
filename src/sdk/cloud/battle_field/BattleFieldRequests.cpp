/*
 * Builds the path and fields of each battle field, flag and battle pass call and hands them to
 * `Get` or `PostHmac` of the base class. Queries go through `Get`, with their values in the path;
 * calls that act for the player go through `PostHmac`, with their values as named fields. No call
 * names its record type in the body: the declared return type settles what the answer is read
 * into. In the paths `{0}` and `{1}` are filled outside these methods, so a method's own values
 * begin at `{2}`.
 */
#include "sdk/cloud/battle_field/BattleFieldRequests.h"

#include "engine/base/Format.h"

namespace ember::vantel {

namespace {

/// The check's answer is a status record, of which the caller gets the envelope.
Task<ResponseBase> EnvelopeOf(Task<ResponseGetBattleFieldStatus> status) {
    // The task is taken by value, so the coroutine's frame owns it while it waits; a reference to
    // the caller's temporary would dangle once the coroutine suspends. The return then converts
    // the status record to its `ResponseBase` part, which drops `userStatus`, the scores and
    // `nextResetTime`.
    co_return co_await std::move(status);
}

}  // namespace

Task<ResponseGetBattleFieldStatus> BattleFieldRequests::RequestGetBattleFieldStatus(
    CancellationToken token) const {
    return Get(token, "{0}/battlefield/{1}");
}

Task<ResponseGetBattleFieldRegionDetail> BattleFieldRequests::RequestGetBattleFieldDetail(
    int region, CancellationToken token) const {
    return Get(token, {"{0}/battlefield/{1}/detail?region={2}", region});
}

Task<ResponseGetBattleFieldMonsterDetail> BattleFieldRequests::RequestGetBattleFieldMonsterDetail(
    int battlefieldId, CancellationToken token) const {
    return Get(token, {"{0}/battlefield/{1}/detail/monster?battlefieldId={2}", battlefieldId});
}

Task<ResponseGetBattleFieldAllDetail> BattleFieldRequests::RequestGetBattleFieldAllDetail(
    CancellationToken token) const {
    return Get(token, "{0}/battlefield/{1}/detail/all");
}

Task<ResponseGetBattleFieldStatus> BattleFieldRequests::RequestBattleFieldBattleStart(
    int battlefieldId, CancellationToken token) const {
    return PostHmac(token, "{0}/battlefield/{1}/battle/start", {{"battlefieldId", battlefieldId}});
}

Task<ResponseBase> BattleFieldRequests::RequestBattleFieldBattleCheck(int battlefieldId,
                                                                      CancellationToken token) const {
    // The parameter type of `EnvelopeOf` makes `PostHmac` read a status record here; returning the
    // post directly would ask for a plain `ResponseBase` instead.
    return EnvelopeOf(
        PostHmac(token, "{0}/battlefield/{1}/battle/check", {{"battlefieldId", battlefieldId}}));
}

Task<ResponseGetBattleFieldStatus> BattleFieldRequests::RequestBattleFieldBattleFinish(
    int battlefieldId, double score, int consumedSeconds, CancellationToken token) const {
    return PostHmac(
        token, "{0}/battlefield/{1}/battle/finish",
        {{"battlefieldId", battlefieldId}, {"score", ToString(score)}, {"consumedSeconds", consumedSeconds}});
}

Task<ResponseGetBattleFieldRank> BattleFieldRequests::RequestGetBattleFieldRank(
    std::vector<int> battlefieldIds, CancellationToken token) const {
    // The whole list goes into the single placeholder `{2}`, however many ids it holds.
    return Get(token, {"{0}/battlefield/{1}/rank?battlefieldIds={2}", battlefieldIds});
}

Task<ResponseGetBattleFieldRank> BattleFieldRequests::RequestGetBattleFieldShockTroopRank(
    std::vector<int> battlefieldIds, CancellationToken token) const {
    return Get(token, {"{0}/battlefield/{1}/rank/big-boss/shock-troop?battlefieldIds={2}", battlefieldIds});
}

Task<BattleFieldRankingDto> BattleFieldRequests::RequestGetBattleFieldShockTroopMemberRank(
    int battlefieldId, int shockTroopId, CancellationToken token) const {
    // Both ids are plain ints, so their order here must follow the path: the monster fills `{2}`,
    // the troop `{3}`.
    return Get(token, {"{0}/battlefield/{1}/rank/big-boss/member?battlefieldId={2}&shockTroopId={3}",
                       battlefieldId, shockTroopId});
}

Task<ResponseGetBattleFieldRecord> BattleFieldRequests::RequestGetBattleFieldRecord(
    CancellationToken token) const {
    return Get(token, "{0}/battlefield/{1}/record");
}

Task<ResponseGetBattleFieldFlagDetailAll> BattleFieldFlagRequests::RequestGetBattleFieldFlagDetailAll(
    CancellationToken token) const {
    return Get(token, "{0}/battlefield-flag/{1}/detail/all");
}

Task<ResponseGetBattleFieldFlagDetail> BattleFieldFlagRequests::RequestGetBattleFieldFlagDetail(
    int region, CancellationToken token) const {
    return Get(token, {"{0}/battlefield-flag/{1}/detail?region={2}", region});
}

Task<BattleFieldFlagBattleStatusDto> BattleFieldFlagRequests::RequestBattleFieldFlagBattleStart(
    int region, CancellationToken token) const {
    return PostHmac(token, "{0}/battlefield-flag/{1}/battle/start", {{"region", region}});
}

Task<ResponseBase> BattleFieldFlagRequests::RequestBattleFieldFlagBattleFinish(
    std::string recordUuid, std::string currentHpRatio, std::string attackerHpRatio,
    CancellationToken token) const {
    // The texts go out as they were passed, with no formatting or range check here, so the caller
    // must have written the ratios in their final form.
    return PostHmac(token, "{0}/battlefield-flag/{1}/battle/finish",
                    {{"recordUuid", recordUuid},
                     {"currentHpRatio", currentHpRatio},
                     {"attackerHpRatio", attackerHpRatio}});
}

Task<ResponseBase> BattleFieldFlagRequests::RequestBattleFieldFlagCancel(CancellationToken token) const {
    return PostHmac(token, "{0}/battlefield-flag/{1}/defense/cancel");
}

Task<ResponseGetFlagBattleRecord> BattleFieldFlagRequests::RequestGetBattleFieldFlagBattleRecord(
    int region, int count, int page, CancellationToken token) const {
    // The path wants count, page, region, while the method takes region, count, page. Region 2,
    // count 20 and page 1 give `count=20&page=1&region=2`. All three are ints, so a mixed-up order
    // would still compile.
    return Get(token, {"{0}/battlefield-flag/{1}/record?count={2}&page={3}&region={4}", count, page, region});
}

Task<ResponseGetBattleFieldFlagDetail> BattleFieldFlagRequests::RequestBattleFieldFlagDefenseOrder(
    CancellationToken token) const {
    // This changes state, so it is a post although it answers with the same record as the query
    // for one region's detail.
    return PostHmac(token, "{0}/battlefield-flag/{1}/defense-order/increase");
}

Task<ResponseGetBattlePass> BattlePassRequests::RequestGetBattlePass(CancellationToken token) const {
    return Get(token, "{0}/battle-pass/{1}");
}

Task<ResponseBase> BattlePassRequests::RequestBattlePassPurchase(int battlePassId,
                                                                 CancellationToken token) const {
    return PostHmac(token, "{0}/battle-pass/{1}/purchase", {{"battlePassId", battlePassId}});
}

}  // namespace ember::vantel
