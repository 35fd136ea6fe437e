/*
 * Turns the UTC texts in the server's labyrinth records into KST times and measures them against
 * the server clock, afresh on each call. Where a record is absent, its times read as now, so what
 * is left comes out at about zero instead of failing. Spans are not cut at zero: a moment already
 * past gives a negative one. Expeditions are also joined here with their soul's reward row and
 * their sub-expeditions, and both are derived again whenever the record is replaced.
 */
#include "player/models/labyrinth/LabyrinthCaches.h"

#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "player/models/soul/Soul.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

namespace {

// The pointer is followed unchecked, so the shared tables have to be loaded before a time that
// depends on these rules is asked for.
const vantel::DemonTownLabyrinthConstData& Rules() {
    return *SharedData().demonTownLabyrinthConstData;
}

DateTime Now() {
    return TimeManager::ServerTimeKstNow();
}

}  // namespace

DateTime SeasonStatusCache::SeasonStartTime() const {
    return seasonStatus ? GameExtensions::KstOfUtcTextOrNow(seasonStatus->startTime) : Now();
}

DateTime SeasonStatusCache::SeasonEndTime() const {
    return seasonStatus ? GameExtensions::KstOfUtcTextOrNow(seasonStatus->endTime) : Now();
}

TimeSpan SeasonStatusCache::LeftTimeUntilReset() const {
    return SeasonEndTime() - Now();
}

// Counted back from the season's end: an end at 12:00 with an offset of 3600 seconds gives 11:00.
// Without a season the count starts from now.
DateTime SeasonStatusCache::LastExpeditionTime() const {
    return SeasonEndTime().AddClamped(-TimeSpan::FromSeconds(Rules().lastExpeditionTimeOffsetSeconds));
}

DateTime LabyrinthGateCache::BarrierEndTime() const {
    return GameExtensions::KstOfUtcTextOrNow(data.barrierEndTime);
}

TimeSpan LabyrinthGateCache::LeftTimeUntilBarrierEnd() const {
    return BarrierEndTime() - Now();
}

int SoulExpeditionRewardCache::SoulId() const {
    return row->soulId;
}

int SoulExpeditionRewardCache::BasicRewardCurrencyKey() const {
    return row->basicRewardCurrencyKey;
}

float SoulExpeditionRewardCache::BasicRewardCurrencyAmount() const {
    return row->basicRewardCurrencyAmount;
}

const std::vector<int>& SoulExpeditionRewardCache::SpecialRewardCurrencyKeys() const {
    return row->specialRewardCurrencyKeys;
}

const std::vector<int>& SoulExpeditionRewardCache::SpecialRewardCurrencyAmounts() const {
    return row->specialRewardCurrencyAmounts;
}

const std::vector<float>& SoulExpeditionRewardCache::SpecialRewardObtainRates() const {
    return row->specialRewardObtainRates;
}

LabyrinthExpeditionCache::LabyrinthExpeditionCache(vantel::DemonTownLabyrinthMainExpeditionsDto record)
    : data(std::move(record)) {
    // Looks the row up by `data.soulId`, so `data` has to be filled first.
    FindRewardData();
    BuildSubExpeditions();
}

LabyrinthExpeditionCache::LabyrinthExpeditionCache(vantel::DemonTownLabyrinthExpeditionsDto record) {
    // Only the part shared with main expeditions is assigned. The list of sub-expeditions keeps
    // its default, which is why none are built here.
    static_cast<vantel::DemonTownLabyrinthExpeditionsDto&>(data) = std::move(record);
    FindRewardData();
}

SoulCache& LabyrinthExpeditionCache::GetSoulCache() const {
    return Soul::GetSoulCache(data.soulId);
}

DateTime LabyrinthExpeditionCache::ExpeditionStartTime() const {
    return GameExtensions::KstOfUtcTextOrNow(data.expeditionStartTime);
}

TimeSpan LabyrinthExpeditionCache::RightTimeUntilExpeditionStart() const {
    return Now() - ExpeditionStartTime();
}

// The record carries only the start; the length is the same rule for every expedition. A start at
// 10:00 with 7200 seconds ends at 12:00.
DateTime LabyrinthExpeditionCache::ExpeditionEndTime() const {
    return ExpeditionStartTime().AddClamped(TimeSpan::FromSeconds(Rules().gateExpeditionSecond));
}

DateTime LabyrinthExpeditionCache::MaxStaminaStartTime() const {
    return GameExtensions::KstOfUtcTextOrNow(data.maxStaminaStartTime);
}

// Runs the other way from the other `LeftTime` methods: it is the time since the start and grows.
// Started at 10:00, it gives 30 minutes at 10:30.
TimeSpan LabyrinthExpeditionCache::LeftTimeUntilMaxStaminaStart() const {
    return Now() - MaxStaminaStartTime();
}

// The new record may name another soul or other sub-expeditions, so both derived parts follow it.
// References into `SubExpeditionCaches` do not survive this call.
void LabyrinthExpeditionCache::UpdateData(vantel::DemonTownLabyrinthMainExpeditionsDto record) {
    data = std::move(record);
    FindRewardData();
    BuildSubExpeditions();
}

// Joins the built list only, not `data.subExpeditions`, so the next `UpdateData` drops it unless
// the new record contains it.
void LabyrinthExpeditionCache::AddSubExpedition(vantel::DemonTownLabyrinthExpeditionsDto record) {
    SubExpeditionCaches.emplace_back(std::move(record));
}

void LabyrinthExpeditionCache::FindRewardData() {
    // Cleared first, so that a soul without a row does not keep the row of the soul before it.
    rewardData.reset();
    // Taken by reference because the reward cache keeps the row's address; a copy would be gone
    // after the loop.
    for (const vantel::DemonTownLabyrinthSoulExpeditionRewardData& row :
         SharedData().demonTownLabyrinthSoulExpeditionRewardData) {
        if (row.soulId == data.soulId) {
            rewardData.emplace(row);
            return;
        }
    }
}

void LabyrinthExpeditionCache::BuildSubExpeditions() {
    // The loop below appends, so without this an update would list the old sub-expeditions beside
    // the new ones.
    SubExpeditionCaches.clear();
    for (const vantel::DemonTownLabyrinthExpeditionsDto& sub : data.subExpeditions) {
        SubExpeditionCaches.emplace_back(sub);
    }
}

DateTime StatusCache::BirthTime() const {
    return HasDefenderData() ? GameExtensions::KstOfUtcTextOrNow(DefenderStatus().birthTime) : Now();
}

TimeSpan StatusCache::LeftTimeUntilBirth() const {
    return BirthTime() - Now();
}

DateTime StatusCache::DefenderDebuffDecreaseTime() const {
    return HasDefenderData() ? GameExtensions::KstOfUtcTextOrNow(DefenderStatus().debuffDecreaseTime) : Now();
}

TimeSpan StatusCache::LeftTimeUntilDefenderDebuffDecreas() const {
    return DefenderDebuffDecreaseTime() - Now();
}

DateTime StatusCache::NextAttackPossibleTime() const {
    return HasAttackerData() ? GameExtensions::KstOfUtcTextOrNow(AttackerStatus().nextAttackPossibleTime)
                             : Now();
}

bool StatusCache::NamesAttackWait() const {
    return HasAttackerData() && !AttackerStatus().nextAttackPossibleTime.empty();
}

TimeSpan StatusCache::LeftTimeUntilAttackPossible() const {
    return NextAttackPossibleTime() - Now();
}

DateTime StatusCache::AttackerDebuffDecreaseTime() const {
    return HasAttackerData() ? GameExtensions::KstOfUtcTextOrNow(AttackerStatus().debuffDecreaseTime) : Now();
}

TimeSpan StatusCache::LeftTimeUntilAttackerDebuffDecreas() const {
    return AttackerDebuffDecreaseTime() - Now();
}

DateTime StatusCache::LastIncreasingOrderTime() const {
    return HasData() ? GameExtensions::KstOfUtcTextOrNow(userStatus->lastIncreasingOrderTime) : Now();
}

int StatusCache::IncreasingDefenseOrderCoolDownSecond() {
    return Rules().increasingDefenseOrderCoolDownSecond;
}

TimeSpan StatusCache::LeftTimeUntilLastIncreasingOrder() const {
    // A player who never moved up has no cool-down; read as now, the empty time would keep one running.
    if (!HasData() || userStatus->lastIncreasingOrderTime.empty()) {
        return TimeSpan::Zero();
    }
    // An order at 12:00 with a cool-down of 600 seconds leaves 6 minutes at 12:04, and a negative
    // span after 12:10.
    return LastIncreasingOrderTime().AddClamped(
               TimeSpan::FromSeconds(IncreasingDefenseOrderCoolDownSecond())) -
           Now();
}

DateTime StatusCache::RestEndTime() const {
    return HasAttackerData() ? GameExtensions::KstOfUtcTextOrNow(AttackerStatus().restEndTime) : Now();
}

TimeSpan StatusCache::LeftTimeUntilRestEnd() const {
    return RestEndTime() - Now();
}

}  // namespace ember::Player
