/*
 * Ranks pieces of equipment, works out the highest price that a piece could reach, and checks
 * whether the wanted ability stats are already secured. The ranking needs only the item table,
 * while the price also asks the player's crafting and exchange rules. Unknown items and doll types
 * get a fixed answer instead of an exception.
 */
#include "player/wording/Appraisal.h"

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/StatRecords.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/Lookup.h"

namespace ember::CommonGame {
namespace {

constexpr int PERCENT = 100;

/// Items of this grade differ in how much they make of their options.
constexpr int TOP_GRADE = 6;

auto RankOf(const ItemInfoData& item) {
    // Tuples compare from left to right: the grade decides first, then the crafting multiplier,
    // then the id. Below the top grade the multiplier is replaced by 0, so that it cannot affect
    // the order there. The id at the end keeps different items from tying.
    return std::tuple(item.Grade, item.Grade == TOP_GRADE ? item.MultipleCraftingStat : 0, item.Id);
}

double BestPriceBonus(StatType type, int grade) {
    double best = 0;
    if (const auto* options = TableManager::CachedCraftingStatInfoTable().GetValue(type)) {
        for (const CraftingStatInfoData* option : *options) {
            // Options of other grades leave `best` as it is. As it starts at 0, a stat without an
            // option of this grade adds nothing to the price.
            best = option->Grade == grade ? std::max(best, option->ModSellPrice) : best;
        }
    }
    return best;
}

bool IsRolledAndLocked(const std::vector<UserAbilityStatInfo>& lines, StatType type) {
    auto linesOfType = lines | std::views::filter([type](const UserAbilityStatInfo& line) {
                           const auto* row = TableManager::AbilityStatInfoTable().GetValue(line.StatId);
                           return row && row->StatType == type;
                       });
    // `all_of` is true for an empty range, so without the first test a stat that was never rolled
    // would count as locked.
    return !linesOfType.empty() && std::ranges::all_of(linesOfType, &UserAbilityStatInfo::IsLock);
}

}  // namespace

int CompareEquipmentOrder(int64_t lhs, int64_t rhs) {
    const ItemInfoData* left = TableManager::ItemInfoTable().GetValue(lhs);
    const ItemInfoData* right = TableManager::ItemInfoTable().GetValue(rhs);
    // This test comes before the one for equality, so an unknown id gives -1 even when compared
    // with itself.
    if (!left || !right || RankOf(*left) < RankOf(*right)) {
        return -1;
    }
    return lhs == rhs ? 0 : 1;
}

Decimal GetMaxItemSellPrice(PlayerState& state, int64_t itemId, int upgrade, int socketCount) {
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId);
    if (!item) {
        return 0;
    }

    std::vector<double> bonuses;
    for (const StatType type : state.Crafting().GetAvailableCraftingStatTypeByItemType(item->Type)) {
        bonuses.push_back(BestPriceBonus(type, item->Grade));
    }
    // Dearest first, so that taking as many as there are sockets takes the best. Each stat type
    // gives one bonus, so none fills two sockets by itself.
    std::ranges::sort(bonuses, std::greater());

    Decimal bonusPercent;
    // `take` must not get a negative count, hence the lower bound. More sockets than bonuses is
    // fine: it stops at the end of the list.
    for (const double bonus : bonuses | std::views::take(std::max(0, socketCount))) {
        bonusPercent += Decimal(bonus);
    }

    const Decimal price = state.Exchange().GetExchangeBasePrice(itemId, upgrade);
    // The bonuses are summed before they are applied. With bonuses of 30, 20 and 10, two sockets
    // and a base price of 1000, the sum is 50 and the result 1500.
    return price + price * bonusPercent / PERCENT;
}

bool IsAlreadyCompleteFilterOption(const std::vector<UserAbilityStatInfo>& statInfoList,
                                   const OrderedMap<StatType, int>& abilityOptionMap) {
    const auto isDone = [&](StatType type) { return IsRolledAndLocked(statInfoList, type); };
    // With no wanted stats the answer is false, where `all_of` alone would say true. Only the keys
    // of the map count; its numbers are not looked at.
    return !abilityOptionMap.empty() && std::ranges::all_of(abilityOptionMap.Keys(), isDone);
}

EquipmentOwnerType GetEquipmentOwnerTypeByBossDollType(BossDollType dollType) {
    if (dollType < BossDollType::UNCOMMON || dollType > BossDollType::LEGENDARY) {
        DebugWrapper::LogErrorFormat(CommonUI::UNKNOWN_TYPE_MESSAGE, EnumName(dollType));
        return EquipmentOwnerType::PLAYER;
    }
    // Relies on the numbering of both enums: the owner types of the dolls have to follow `PLAYER`
    // in the order of `BossDollType`. The range test above keeps other numbers out of the cast.
    return static_cast<EquipmentOwnerType>(static_cast<int>(EquipmentOwnerType::PLAYER) +
                                           static_cast<int>(dollType));
}

}  // namespace ember::CommonGame
