/*
 * Handles the sockets and crafted options of equipment, and the locking and breaking down of
 * pieces. The shared state is a piece's `CraftingStatIdList`: its length is the number of sockets,
 * and each entry is the id of an option row, or 0 for an empty socket. Adding a socket appends a
 * 0, crafting writes new ids over the list, and the readers turn the ids back into stats through
 * the tables. Adding a socket and breaking down a piece run their `Can...` check first, which also
 * sets the error, and change the state only after it has passed.
 */
#include "player/rules/crafting/CraftingRules.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Draws.h"
#include "player/rules/Refusals.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

namespace ember {
namespace {

// Stands in as the cost of an item without a row, so high that the check for enough material
// fails.
constexpr int UNREACHABLE = std::numeric_limits<int>::max();
// The sockets allowed before the first opening upgrade; each of the three openings then adds one
// until the maximum is reached.
constexpr int SOCKETS_BELOW_FIRST_OPENING = GameVariables::MaxEquipmentSocketCount - 3;
// An option of this grade or a higher one counts as legend.
constexpr int LEGEND_GRADE = 5;
constexpr int DISASSEMBLY_GOLD_PER_PRICE = 200;
constexpr int SELL_PRICE_SHARE = 2;

constexpr TextId NOT_HELD_TEXT{9791};
constexpr TextId MAX_SOCKET_TEXT{10720};

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t SOCKET_MATERIAL = GameVariables::AddSocketMaterialItemId;

/// The stats whose crafted value grows with the item's multiplier.
bool IsMultipliedByItem(StatType type) {
    using enum StatType;

    // Built once, on the first call. A stat that is not listed keeps the option's plain value,
    // whatever the item's multiplier.
    static const OrderedSet<StatType> multiplied = {
        ADD_STR,         MOD_STR,         ADD_DEX,        ADD_MIN_POWER, ADD_MAX_POWER,
        ADD_POWER,       MOD_POWER,       FINAL_DMG,      ADD_ACC,       MOD_ACC,
        ADD_HP,          ADD_EVA,         MOD_EVA,        CRI_DMG,       ADD_FIRE_POWER,
        ADD_WATER_POWER, ADD_EARTH_POWER, ADD_WIND_POWER, MOD_SKILL_DMG, MOD_ELEMENTAL_POWER,
        LIFE_STEAL,      MOD_DEX,
    };
    return multiplied.Contains(type);
}

const ItemInfoData* ItemRowOf(int64_t itemId) {
    return TableManager::ItemInfoTable().GetValue(itemId);
}

const CraftingStatInfoData* OptionRowOf(int64_t optionId) {
    return TableManager::CraftingStatInfoTable().GetValue(optionId);
}

/// The options of a stat type that a piece of that grade can roll.
std::vector<const CraftingStatInfoData*> OptionsUpToGrade(StatType type, int grade) {
    const auto* rows = TableManager::CachedCraftingStatInfoTable().GetValue(type);
    std::vector<const CraftingStatInfoData*> options;
    if (rows) {
        // Lower grades stay in the draw: a piece of grade 3 can roll options of grades 1, 2 and 3.
        // A stat type without rows gives an empty list.
        std::ranges::copy_if(*rows, std::back_inserter(options),
                             [&](const CraftingStatInfoData* row) { return row->Grade <= grade; });
    }
    return options;
}

/// The option of exactly that grade that adds most to the price, the first of equals. Null when none has it.
const CraftingStatInfoData* BestOptionOfGrade(const std::vector<const CraftingStatInfoData*>& options,
                                              int grade) {
    const CraftingStatInfoData* best = nullptr;
    for (const CraftingStatInfoData* row : options) {
        // The strict comparison keeps the earlier row when two add the same to the price.
        if (row->Grade == grade && (!best || row->ModSellPrice > best->ModSellPrice)) {
            best = row;
        }
    }
    return best;
}

int SocketAllowance(int upgrade) {
    constexpr int MAX = GameVariables::MaxEquipmentSocketCount;
    // The highest threshold is tested first, so the three values have to rise from 1 to 3. With a
    // maximum of 6, a piece would be allowed 3, 4, 5 and 6 sockets as it passes them.
    if (upgrade >= GameVariables::EquipmentSocketOpenUpgradeValue3) {
        return MAX;
    }
    if (upgrade >= GameVariables::EquipmentSocketOpenUpgradeValue2) {
        return MAX - 1;
    }
    if (upgrade >= GameVariables::EquipmentSocketOpenUpgradeValue1) {
        return MAX - 2;
    }
    return SOCKETS_BELOW_FIRST_OPENING;
}

bool IsFreeSocketUpgrade(int upgrade) {
    // Only the exact upgrade values count, whereas `SocketAllowance` also covers all values in
    // between.
    return upgrade == GameVariables::EquipmentSocketOpenUpgradeValue1 ||
           upgrade == GameVariables::EquipmentSocketOpenUpgradeValue2 ||
           upgrade == GameVariables::EquipmentSocketOpenUpgradeValue3;
}

}  // namespace

CraftingRules& PlayerState::Crafting() {
    return Rule<CraftingRules>();
}

int CraftingRules::GetAvailableDefaultSocketCount(int64_t dbKey) const {
    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    if (!piece) {
        return 0;
    }
    // Empty sockets count as well. The size is cast to int so that a piece with more sockets than
    // its allowance gives a negative difference, which becomes 0, and not a huge unsigned number.
    const int sockets = static_cast<int>(piece->CraftingStatIdList.size());
    return std::max(SocketAllowance(piece->Upgrade) - sockets, 0);
}

bool CraftingRules::CanAddSocketToEquipment(int64_t dbKey, CanAddSocketToEquipmentErrorType& error) const {
    using enum CanAddSocketToEquipmentErrorType;

    error = NONE;
    // Key 0 is refused with the error still at NONE, for which
    // `ShowAddSocketToEquipmentErrorNotice` shows nothing.
    if (dbKey == 0) {
        return false;
    }
    if (!state.Equipment().HasEquipment(dbKey)) {
        return Refuse(error, DONT_HAVE_EQUIPMENT);
    }
    // The order of the tests sets which error is reported: a full piece is named before a lack of
    // material, and material before cost.
    if (GetAvailableDefaultSocketCount(dbKey) < 1) {
        return Refuse(error, MAX_SOCKET_COUNT);
    }
    if (!state.Items().CheckItemEnough(SOCKET_MATERIAL, 1)) {
        return Refuse(error, NOT_ENOUGH_MATERIAL);
    }
    if (!state.Items().CheckItemEnough(GameVariables::AddSocketCostId, GameVariables::AddSocketCostValue)) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    return Allow(error);
}

bool CraftingRules::AddSocketToEquipment(int64_t dbKey, CanAddSocketToEquipmentErrorType& error) {
    if (!CanAddSocketToEquipment(dbKey, error)) {
        return false;
    }
    // The check above has found the piece among the equipment, so the pointer can be dereferenced.
    UserEquipmentInfo& piece = *state.Equipment().GetEquipment(dbKey);
    // A last bound by the absolute maximum. It stands before the payment, so a refusal here costs
    // nothing.
    if (piece.CraftingStatIdList.size() >= GameVariables::MaxEquipmentSocketCount) {
        return Refuse(error, CanAddSocketToEquipmentErrorType::MAX_SOCKET_COUNT);
    }

    state.Items().UseItem(GameVariables::AddSocketCostId, GameVariables::AddSocketCostValue,
                          LogSourceType::add_socket);
    state.Items().UseItem(SOCKET_MATERIAL, 1, LogSourceType::add_socket);
    // The new socket is empty until the next crafting fills it.
    piece.CraftingStatIdList.push_back(0);
    services.Save(LocalSaveDataType::ITEM);
    return true;
}

void CraftingRules::ShowAddSocketToEquipmentErrorNotice(CanAddSocketToEquipmentErrorType error) const {
    using enum CanAddSocketToEquipmentErrorType;

    switch (error) {
        case NONE:
            return;
        case DONT_HAVE_EQUIPMENT:
            return services.ShowNotice(NOT_HELD_TEXT);
        case MAX_SOCKET_COUNT:
            return services.ShowNotice(MAX_SOCKET_TEXT);
        case NOT_ENOUGH_MATERIAL:
            return services.ShowLackOfResourceNotice(SOCKET_MATERIAL);
        case NOT_ENOUGH_COST:
            return services.ShowLackOfResourceNotice(GOLD);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        case UNKOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
    }
    // Reached only by a value that none of the cases names. The switch has no default, so a
    // compiler can warn when a new error type is left out.
    DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 타입", static_cast<int>(error));
}

void CraftingRules::AddEquipmentSocket(UserEquipmentInfo& piece) {
    // This has to be called once for each upgrade reached: a second call at the same upgrade value
    // would add another socket while there is room. Saving is left to the caller.
    if (IsFreeSocketUpgrade(piece.Upgrade) &&
        piece.CraftingStatIdList.size() < GameVariables::MaxEquipmentSocketCount) {
        piece.CraftingStatIdList.push_back(0);
    }
}

// The player's own equipment goes before the exchange listings. For a listing the pointer leads
// into `exchangeItemList`, so do not keep it across a change of that list.
const UserEquipmentInfo* CraftingRules::HeldOrListed(int64_t dbKey) const {
    if (const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey)) {
        return piece;
    }
    for (const UserExchangeItemInfo& listing : records.exchangeItemList) {
        if (listing.EquipmentInfo.DBKey == dbKey) {
            return &listing.EquipmentInfo;
        }
    }
    return nullptr;
}

int CraftingRules::GetEquipmentSocketCount(int64_t dbKey) const {
    const UserEquipmentInfo* piece = HeldOrListed(dbKey);
    return piece ? static_cast<int>(piece->CraftingStatIdList.size()) : 0;
}

int64_t CraftingRules::GetEquipmentCraftingStatId(int64_t dbKey, int socketIndex) const {
    // An empty optional means that the socket does not exist, which differs from the 0 of an
    // existing but empty socket.
    const auto optionAt = [&](const UserEquipmentInfo& piece) -> std::optional<int64_t> {
        if (socketIndex < 0 || socketIndex >= static_cast<int>(piece.CraftingStatIdList.size())) {
            return std::nullopt;
        }
        return piece.CraftingStatIdList[socketIndex];
    };

    if (const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey)) {
        // A held piece settles the answer, even with an index out of range, so the listings are
        // not searched for it.
        return optionAt(*piece).value_or(0);
    }
    for (const UserExchangeItemInfo& listing : records.exchangeItemList) {
        if (listing.EquipmentInfo.DBKey == dbKey) {
            // If the index does not fit this listing, the search goes on with the next one under
            // the same key.
            if (const auto option = optionAt(listing.EquipmentInfo)) {
                return *option;
            }
        }
    }
    return 0;
}

std::optional<StatData> CraftingRules::GetEquipmentCraftingStat(int64_t itemId, int64_t optionId) const {
    const ItemInfoData* item = itemId != 0 ? ItemRowOf(itemId) : nullptr;
    const CraftingStatInfoData* option = optionId != 0 ? OptionRowOf(optionId) : nullptr;
    if (!item || !option) {
        return std::nullopt;
    }

    // The multiplier works only above 1 and only for the listed stats. An ADD_STR option of 12 on
    // an item with 1.5 gives 18, while a stat outside the set stays at 12.
    const bool isMultiplied = item->MultipleCraftingStat > 1 && IsMultipliedByItem(option->StatType);
    const double multiplier = isMultiplied ? item->MultipleCraftingStat : 1;
    return StatData(option->StatType, option->StatValue * multiplier);
}

int CraftingRules::GetCraftingCost(int64_t itemId) {
    const ItemInfoData* row = ItemRowOf(itemId);
    // The cost is the item's grade, counted in `MonsterEyeId` by `CanCraftEquipment`: a grade 4
    // item asks for 4.
    return row ? row->Grade : UNREACHABLE;
}

bool CraftingRules::CanCraftEquipment(int64_t dbKey) const {
    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    // A piece without sockets cannot be crafted, since there would be nothing to roll.
    return piece && !piece->CraftingStatIdList.empty() &&
           state.Items().CheckItemEnough(GameVariables::MonsterEyeId, GetCraftingCost(piece->ItemId));
}

void CraftingRules::MakeCachedCraftingStatTypeByItemType() {
    // The map is filled by the first call and kept, so every reader of it has to call this first.
    // Later changes to the table are not picked up.
    if (!cachedCraftingStatTypeByItemType.empty()) {
        return;
    }

    for (const CraftingStatInfoData& row : TableManager::CraftingStatInfoTable().Values()) {
        for (const int type : row.EquipmentTypes) {
            if (type == 0) {
                continue;
            }
            OrderedSet<StatType>& statTypes = cachedCraftingStatTypeByItemType[static_cast<ItemType>(type)];
            if (!statTypes.Add(row.StatType)) {
                break;
            }
        }
    }
}

OrderedSet<StatType> CraftingRules::GetAvailableCraftingStatTypeByItemType(ItemType type) {
    MakeCachedCraftingStatTypeByItemType();
    // Returned by value, so a caller can change its set without touching the cache.
    return cachedCraftingStatTypeByItemType.ValueOr(type);
}

bool CraftingRules::CraftEquipmentOption(int64_t dbKey) {
    UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    if (!piece || !CanCraftEquipment(dbKey)) {
        return false;
    }
    MakeCachedCraftingStatTypeByItemType();
    const ItemInfoData* item = ItemRowOf(piece->ItemId);
    const OrderedSet<StatType>* statTypes =
        item ? cachedCraftingStatTypeByItemType.Find(item->Type) : nullptr;
    if (!statTypes) {
        return false;
    }

    // The pool is a copy from which each picked type is removed, so no two sockets get the same
    // stat type in one crafting.
    std::vector<StatType> pool = statTypes->ToVector();
    std::vector<StatType> typeOfSocket;
    // Ends early when the types run out. With 4 sockets and 3 types, the first three are rolled
    // and the fourth keeps the option it had.
    for (size_t socket = 0; socket < piece->CraftingStatIdList.size() && !pool.empty(); ++socket) {
        const auto picked = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        typeOfSocket.push_back(*picked);
        pool.erase(picked);
    }

    // Every socket is drawn before any is written, so a draw that finds no option leaves the piece as it was.
    std::vector<int64_t> rolled = piece->CraftingStatIdList;
    for (size_t socket = 0; socket < typeOfSocket.size(); ++socket) {
        // The grade limit is the item's, and the draw among the remaining options is weighted by
        // their chance.
        const std::vector<const CraftingStatInfoData*> options =
            OptionsUpToGrade(typeOfSocket[socket], item->Grade);
        const CraftingStatInfoData* option = Draws::ByChance(&options);
        if (!option) {
            return false;
        }
        // Only the row's id is stored; the value is worked out from the table whenever
        // `GetEquipmentCraftingStat` is asked.
        rolled[socket] = option->Id;
    }
    piece->CraftingStatIdList = std::move(rolled);

    // The piece's power was weighed with the options it had.
    state.Equipment().RemoveEquipmentPowerCache(dbKey);
    state.Equipment().UpdateEquippedEquipmentStatValue(dbKey);
    CountCrafting();
    services.Save(LocalSaveDataType::ITEM);
    return true;
}

void CraftingRules::CountCrafting() {
    // One crafting counts as 1 for the quest, the achievement and the level mission, however many
    // sockets it rolled.
    state.Quests().AddQuest(QuestType::CRAFTING_ITEM, 1);
    state.Achievements().AddAchievementValue(AchievementType::ACC_CRAFTING_ITEM_COUNT, 1);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::CRAFTING_ITEM_COUNT, 0, 1);
}

bool CraftingRules::HasLegendCraftingStatValue(int64_t dbKey) const {
    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    if (!piece) {
        return false;
    }
    for (const int64_t optionId : piece->CraftingStatIdList) {
        const CraftingStatInfoData* option = optionId != 0 ? OptionRowOf(optionId) : nullptr;
        if (!option) {
            return false;
        }
        if (option->Grade >= LEGEND_GRADE) {
            return true;
        }
    }
    return false;
}

// Estimates how many rolls the best options take. For each of the dearest stat types, one per
// socket, the total chance is divided by the best option's chance, and the results are multiplied.
// With chances of 10 in 100 and 5 in 200 that is 10 * 40 = 400. The chance of drawing the stat
// type itself is not included.
Decimal CraftingRules::CraftEquipmentOptionElevateValue(const UserEquipmentInfo& piece) {
    const ItemInfoData* item = ItemRowOf(piece.ItemId);
    const size_t sockets = piece.CraftingStatIdList.size();
    if (sockets == 0 || !item) {
        return 0;
    }

    struct BestOfType {
        StatType type;
        Decimal price;
    };
    std::vector<BestOfType> bestOfTypes;
    for (const StatType type : GetAvailableCraftingStatTypeByItemType(item->Type)) {
        if (const auto* rows = TableManager::CachedCraftingStatInfoTable().GetValue(type)) {
            const CraftingStatInfoData* best = BestOptionOfGrade(*rows, item->Grade);
            // A type without an option of the item's own grade gets price 0 and so sorts behind
            // the types that have a price above it.
            bestOfTypes.push_back({type, best ? Decimal(best->ModSellPrice) : Decimal(0)});
        }
    }
    // The stable sort keeps the set's order among equal prices, so the same tables give the same
    // estimate.
    std::ranges::stable_sort(bestOfTypes, std::ranges::greater(), &BestOfType::price);

    Decimal expected = 1;
    for (size_t index = 0; index < std::min(sockets, bestOfTypes.size()); ++index) {
        const std::vector<const CraftingStatInfoData*> options =
            OptionsUpToGrade(bestOfTypes[index].type, item->Grade);
        const CraftingStatInfoData* best = BestOptionOfGrade(options, item->Grade);
        int totalChance = 0;
        for (const CraftingStatInfoData* row : options) {
            // The total includes the lower grades, because a roll can land on those too.
            totalChance += row->Chance;
        }
        // Without a best option, or with one of chance 0, the type adds no factor. This also
        // avoids a division by zero.
        if (best && best->Chance > 0) {
            expected = expected * totalChance / best->Chance;
        }
    }
    return expected;
}

void CraftingRules::SetEquipmentLock(int64_t dbKey, bool isLocked) {
    if (UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey)) {
        piece->IsLocked = isLocked;
        services.Save(LocalSaveDataType::ITEM);
    }
}

bool CraftingRules::GetEquipmentLock(int64_t dbKey) const {
    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    // A piece that is not held also gives false.
    return piece && piece->IsLocked;
}

bool CraftingRules::CanDisassembleEquipment(int64_t dbKey, DisassembleEquipmentErrorType& error) const {
    using enum DisassembleEquipmentErrorType;

    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    if (!piece) {
        return Refuse(error, NOT_EXIST);
    }
    // A piece that is both locked and worn is reported as locked, since the first failing test
    // sets the error.
    if (piece->IsLocked) {
        return Refuse(error, LOCKED);
    }
    if (state.BossDollEquipment().IsEquippedAnyContents(dbKey)) {
        return Refuse(error, IS_EQUIPPED);
    }
    return Allow(error);
}

Decimal CraftingRules::GetDisassembleEquipmentReward(int64_t dbKey) const {
    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    const ItemInfoData* item = piece ? ItemRowOf(piece->ItemId) : nullptr;
    if (!item) {
        return 0;
    }

    // Above the safe upgrade the exchange price counts, and up to and including it half of the
    // item's sell price. A sell price of 300 gives 150, and times 200 a reward of 30000.
    const bool isPriced = piece->Upgrade > GameVariables::SafeEquipmentUpgrade;
    const Decimal price = isPriced ? state.Exchange().GetUserEquipmentExchangePrice(dbKey)
                                   : Decimal(item->SellPrice / SELL_PRICE_SHARE);
    return price * DISASSEMBLY_GOLD_PER_PRICE;
}

bool CraftingRules::DisassembleEquipment(int64_t dbKey, Decimal& goldRewardCount,
                                         DisassembleEquipmentErrorType& error) {
    // Cleared first, so a refused call leaves the caller with 0 and not with an old amount.
    goldRewardCount = 0;
    if (!CanDisassembleEquipment(dbKey, error)) {
        return false;
    }

    // The reward has to be worked out before the piece is removed, because it looks the piece up
    // by the same key.
    goldRewardCount = GetDisassembleEquipmentReward(dbKey);
    state.Items().AddItemCount(GOLD, goldRewardCount, LogSourceType::disassemble);
    state.Equipment().RemoveEquipment(dbKey, LogSourceType::disassemble);
    return true;
}

}  // namespace ember
