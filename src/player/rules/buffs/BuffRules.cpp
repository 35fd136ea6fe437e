/*
 * Runs the timed buffs from a saved map of start times and turns the active ones into stats.
 * `KINDS` gives a type its stat, strength and length, and what is left is worked out from the
 * start and the server time at each question. Starting or sweeping out a buff leads to
 * `OnBuffsChanged`, which rebuilds the stats and tells the screens. The periodic steps sweep
 * first, then renew what the ad pass and the potion options supply, if it is not running.
 */
#include "player/rules/buffs/BuffRules.h"

#include "core/log/DebugWrapper.h"
#include "core/options/OptionType.h"
#include "core/states/StateChanges.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/buffs/BuffServices.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

using enum BuffEffectType;

struct BuffKind {
    BuffEffectType type;
    StatType stat;
    int percent;
    int minutes;
};

// Several kinds raise the same stat: while both run, the gold potion adds 100 and the ad buff 50
// to `GOLD_AMOUNT_UP`.
constexpr BuffKind KINDS[] = {
    {NONE, StatType::NONE, 0, 0},
    {POTION_GOLD_AMOUNT_UP, StatType::GOLD_AMOUNT_UP, 100, GameVariables::BuffEffectPotionTimeMin},
    {POTION_EXP_UP, StatType::MOD_EXP_UP, 100, GameVariables::BuffEffectPotionTimeMin},
    {POTION_ITEM_CHANCE_UP, StatType::DROP_ITEM_CHANCE_UP, 50, GameVariables::BuffEffectPotionTimeMin},
    {AD_GOLD_AMOUNT_UP, StatType::GOLD_AMOUNT_UP, 50, GameVariables::BuffEffectAdTimeMin},
    {AD_EXP_UP, StatType::MOD_EXP_UP, 50, GameVariables::BuffEffectAdTimeMin},
    {NEWBIE_GOLD_AMOUNT_UP, StatType::GOLD_AMOUNT_UP, 100, GameVariables::BuffEffectNewbieTimeMin},
    {NEWBIE_EXP_UP, StatType::MOD_EXP_UP, 100, GameVariables::BuffEffectNewbieTimeMin},
    {NEW_SERVER_GOLD_AMOUNT_UP, StatType::GOLD_AMOUNT_UP, 100, GameVariables::BuffEffectNewServerTimeMin},
    {NEW_SERVER_EXP_AMOUNT_UP, StatType::MOD_EXP_UP, 100, GameVariables::BuffEffectNewServerTimeMin},
};

constexpr StatType VIP_STATS[] = {StatType::GOLD_AMOUNT_UP, StatType::MOD_EXP_UP,
                                  StatType::DROP_ITEM_CHANCE_UP};
constexpr double PERCENT = 100;

/// An unknown type is logged, and counts as `NONE`.
BuffKind KindOf(BuffEffectType type, std::string_view errorIfUnknown) {
    const auto found = std::ranges::find(KINDS, type, &BuffKind::type);
    if (found == std::end(KINDS)) {
        DebugWrapper::LogErrorFormat(errorIfUnknown, type);
        return {};
    }
    return *found;
}

}  // namespace

BuffRules& PlayerState::Buffs() {
    return Rule<BuffRules>();
}

// An unknown type has length 0, so it never counts as active, and `UpdateBuffEffectTime` removes
// it from the map.
int64_t BuffRules::GetBuffEffectTimeTick(BuffEffectType type) {
    const BuffKind kind = KindOf(type, "{0} 은 정의되지 않은 버프 타입이기 때문에 시간 알 수없음");
    return TimeSpan::FromMinutes(kind.minutes).Ticks();
}

int BuffRules::GetBuffEffectValue(BuffEffectType type) {
    return KindOf(type, "{0} 은 알 수 없는 버프타입. 따라서 버프 효과 수치를 구할 수 없음").percent;
}

void BuffRules::AddBuffEffect(BuffEffectType type) {
    // The start is stored, not the end. The length comes from `KINDS` at each read, so a changed
    // length also applies to buffs already running. The map has to be set before `OnBuffsChanged`,
    // which rebuilds the stats from it.
    records.userSubDataInfo.BuffEffectTimeMap.Set(type, services.ServerTimeTick());
    OnBuffsChanged();
    services.Save(LocalSaveDataType::SUB_DATA);
}

bool BuffRules::HasBuffEffect(BuffEffectType type) const {
    return GetBuffEffectRemainTime(type) > 0;
}

int64_t BuffRules::GetBuffEffectRemainTime(BuffEffectType type) const {
    const int64_t* start = records.userSubDataInfo.BuffEffectTimeMap.Find(type);
    if (!start) {
        return 0;
    }

    // The start comes from the save: one in the future still leaves no more than the buff's length.
    const int64_t duration = GetBuffEffectTimeTick(type);
    // The latest start that has already run out. At time 100 with a length of 30 this is 70: a
    // start of 70 leaves 0, a start of 80 leaves 10, and a start of 150 would leave 80 but is cut
    // to 30.
    const int64_t endedIfStartedBefore = services.ServerTimeTick() - duration;
    if (*start <= endedIfStartedBefore) {
        return 0;
    }
    return std::min(*start - endedIfStartedBefore, duration);
}

void BuffRules::AddNewServerBoostingBuff() {
    const DateTime created = services.Of<BuffServices>().CharacterCreatedTime();
    const TimeSpan migration = TimeSpan::FromMinutes(GameVariables::BuffEffectNewServerTimeMigration);
    // The exact end of the period still counts as new.
    if (created.AddClamped(migration) < services.ServerTimeKstNow()) {
        return;
    }

    for (const BuffEffectType type : {NEW_SERVER_GOLD_AMOUNT_UP, NEW_SERVER_EXP_AMOUNT_UP}) {
        // Starting a running buff again would reset its clock. One that has run out within the
        // period is started anew.
        if (!HasBuffEffect(type)) {
            AddBuffEffect(type);
        }
    }
}

bool BuffRules::IsAdPassActivated() const {
    return records.userSubDataInfo.IsAdPassActivated;
}

void BuffRules::UpdateBuffEffectTime() {
    auto& startTimes = records.userSubDataInfo.BuffEffectTimeMap;
    // The loop only removes, so an equal count afterwards means that nothing changed and the stats
    // need no rebuild.
    const int countBefore = startTimes.Count();
    for (const BuffEffectType type : startTimes.Keys()) {
        if (!HasBuffEffect(type)) {
            startTimes.Remove(type);
        }
    }

    // Not worth an upload: an entry that comes back with the save is swept out again.
    if (startTimes.Count() != countBefore) {
        OnBuffsChanged();
    }
}

void BuffRules::UpdateAdBuffEffectByAdPass() {
    // Only the experience buff is tested, but both are started, so the gold buff's clock begins
    // anew with it. Each renewal counts as one watched ad for the day's missions.
    if (IsAdPassActivated() && !HasBuffEffect(AD_EXP_UP)) {
        AddBuffEffect(AD_EXP_UP);
        AddBuffEffect(AD_GOLD_AMOUNT_UP);
        state.DayMissions().AddMissionValue(MissionType::WATCH_AD, 1);
    }
}

void BuffRules::AutoUseGoldPotionBuffEffect() {
    AutoUsePotion(OptionType::AUTO_USE_GOLD_POTION, POTION_GOLD_AMOUNT_UP, GameVariables::GoldPotionIItemId,
                  LogSourceType::auto_gold_buff);
}

void BuffRules::AutoUseExpPotionBuffEffect() {
    AutoUsePotion(OptionType::AUTO_USE_EXP_POTION, POTION_EXP_UP, GameVariables::ExpPotionItemId,
                  LogSourceType::auto_exp_buff);
}

void BuffRules::UpdateBuffEffectStatValue() {
    StatMap& stats = state.StatsOf(StatSource::BUFF_EFFECT);
    // Built from nothing each time, so repeated calls do not pile the same buffs up.
    stats.Clear();
    for (const auto& [type, start] : records.userSubDataInfo.BuffEffectTimeMap) {
        const BuffKind kind = KindOf(type, "{0} 이 정의 되어 있지 않아 버프 효과가 스탯에 적용되지 않음");
        // Nothing sweeps out a snapshot's buffs, so one that has run out must not count.
        if (kind.type != NONE && HasBuffEffect(type)) {
            stats.Add(kind.stat, kind.percent);
        }
    }
    for (const StatType stat : VIP_STATS) {
        // The VIP value is a fraction and the stats are in percent: 0.25 is added as 25. This
        // happens even when no timed buff runs.
        stats.Add(stat, services.Of<BuffServices>().GetVipBuffValue(stat) * PERCENT);
    }
}

double BuffRules::GetBuffEffectStatValue(StatType type) const {
    return state.StatsOf(StatSource::BUFF_EFFECT)[type];
}

// The rebuild reads the VIP values afresh. No save is needed, as the record has not changed.
void BuffRules::UpdateVipBuffEffectValue() {
    OnBuffsChanged();
}

void BuffRules::AutoUsePotion(OptionType option, BuffEffectType type, int64_t potionId,
                              LogSourceType source) {
    // A running buff stops this before a potion is touched, so no potion is spent on time that is
    // still left. One call uses one potion at the most.
    if (services.GetOption(option) != 0 && !HasBuffEffect(type) &&
        state.Items().CheckItemEnough(potionId, 1)) {
        AddBuffEffect(type);
        state.Items().UseItem(potionId, 1, source);
    }
}

void BuffRules::OnBuffsChanged() {
    // The stats come first, so that screens which react to the news read the new values.
    UpdateBuffEffectStatValue();
    // A buff that runs out is swept without a save, so the screens are told here.
    StateChanges::Note();
    services.Raise(UIEventType::UPDATE_EVENT_ALARM);
}

}  // namespace ember
