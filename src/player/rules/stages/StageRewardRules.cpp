/*
 * Works out gold, drop chances, experience and move speed from base values and the player's
 * bonuses. BonusPercent gathers the lasting and the passing bonuses in one sum, and for offline
 * rewards the callers subtract the passing part again. StageClearRules uses these results for its
 * rolls, and the roll method at the end leads back to it.
 */
#include "player/rules/stages/StageRewardRules.h"

#include "engine/base/MathUtil.h"
#include "player/PlayerState.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/hot_time/HotTimeRules.h"
#include "player/rules/stages/StageClearRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/services/PassBuffServices.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

using enum BuffEffectType;

constexpr int PERCENT = 100;
constexpr double MONTHLY_PASS_BONUS_PERCENT = 50;

// Multiplies in floating point before dividing, so a fractional percentage counts: 12.5 percent of
// 800 is 100.
int64_t PercentOf(int64_t amount, double percent) {
    return ToInt64(percent * static_cast<double>(amount) / PERCENT);
}

}  // namespace

StageRewardRules& PlayerState::StageRewards() {
    return Rule<StageRewardRules>();
}

double StageRewardRules::BonusPercent(StatType stat) const {
    // The pass is added to the stat and does not multiply it: a stat of 30 with the pass gives 80
    // percent.
    const double ofPass = state.Store().IsMonthlyPassActivate() ? MONTHLY_PASS_BONUS_PERCENT : 0;
    return state.TotalStats().GetTotalBattleStat(stat) + ofPass;
}

double StageRewardRules::PassingBonusPercent(StatType stat, BuffEffectType potion, BuffEffectType ad) const {
    // The ad pass keeps the ad buffs running for good.
    const int ofAd = state.Buffs().IsAdPassActivated() ? 0 : ValueIfActive(ad);
    // Potion 100, ad 50 and hot time 20 make 170 to subtract, or 120 with the ad pass, whose buff
    // then stays in the offline bonus.
    return ValueIfActive(potion) + ofAd + state.HotTime().GetHottimeBuffStatValue(stat);
}

int StageRewardRules::ValueIfActive(BuffEffectType buff) const {
    return state.Buffs().HasBuffEffect(buff) ? BuffRules::GetBuffEffectValue(buff) : 0;
}

int64_t StageRewardRules::GetTotalDropGoldAmount(int64_t gold, bool isOfflineReward) const {
    double bonus = BonusPercent(StatType::GOLD_AMOUNT_UP);
    if (isOfflineReward) {
        bonus -= PassingBonusPercent(StatType::GOLD_AMOUNT_UP, POTION_GOLD_AMOUNT_UP, AD_GOLD_AMOUNT_UP);
    }

    // The bonus applies to the scaled base: 200 gold at 150 percent is 300, and a bonus of 80 adds
    // 240, which makes 540.
    const int64_t base = PercentOf(gold, GameVariables::ModGoldDropAmount);
    return base + PercentOf(base, bonus);
}

float StageRewardRules::GetTotalDropItemChance(float baseChance, bool isOfflineReward) const {
    double bonus = BonusPercent(StatType::DROP_ITEM_CHANCE_UP);
    if (isOfflineReward) {
        bonus -= ValueIfActive(POTION_ITEM_CHANCE_UP);
    }
    // The bonus is relative to the base chance: 5 with a bonus of 40 becomes 7, not 45. The result
    // has no upper limit here.
    return static_cast<float>(bonus) * baseChance / PERCENT + baseChance;
}

int64_t StageRewardRules::GetTotalMonsterExp(Decimal baseExp, int64_t modExp, bool isOfflineReward) const {
    const float vipRatio = services.Of<PassBuffServices>().GetVipBuffValue(vantel::BuffType::EXP_UP);
    // The VIP value is a ratio, so 0.25 becomes 25 percent before it joins the sum.
    double bonus = BonusPercent(StatType::MOD_EXP_UP) + std::trunc(vipRatio * PERCENT);
    if (isOfflineReward) {
        bonus -= PassingBonusPercent(StatType::MOD_EXP_UP, POTION_EXP_UP, AD_EXP_UP);
    }

    const int64_t base = (Truncate(baseExp) * modExp / PERCENT).ToInt64();
    // A negative bonus counts as 0, so the experience does not fall below its scaled base.
    return base + PercentOf(base, std::max(bonus, 0.0));
}

double StageRewardRules::GetPlayerMoveSpeed() const {
    const TotalStatRules& stats = state.TotalStats();
    const double speed = stats.GetTotalBattleStat(StatType::MOVE_SPEED) / PERCENT;
    // The final bonus works on the converted speed: 120 gives 1.2, and 50 percent more gives 1.8.
    return speed + speed * stats.GetTotalBattleStat(StatType::FINAL_MOVE_SPEED) / PERCENT;
}

bool StageRewardRules::IsInventoryFull(const std::string& noticeStr) {
    const EquipmentRules& equipment = state.Equipment();
    const bool isFull = equipment.GetTotalEquipmentCount() >= equipment.GetMaxEquipmentCount();
    // An empty text makes this a silent check.
    if (isFull && !noticeStr.empty()) {
        services.ShowDefaultNotice(noticeStr);
    }
    return isFull;
}

void StageRewardRules::GetAutoPlayDropItem(const std::vector<const DropInfoData*>& dropList,
                                           int goldPerMonster, int killCount, ThemeContentsType type,
                                           OrderedMap<int64_t, Decimal>& dropItemMap) const {
    state.StageClears().GetAutoPlayDropItem(dropList, goldPerMonster, killCount, type, dropItemMap);
}

}  // namespace ember
