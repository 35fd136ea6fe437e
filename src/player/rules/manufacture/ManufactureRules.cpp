/*
 * Crafts items from up to five materials and upgrades equipment, one piece or many at a time. The
 * bulk paths first draw an outcome for each piece in DrawBulkUpgrade, which changes no records,
 * then write the pieces, and pay last in SettleBulkUpgrade, so gold and stones must not change in
 * between. AutoUpgradeAll splits the bag into groups and sends each through AutoUpgrade. Piece
 * materials are counted and taken through equipmentUpgradeMap, an index of database keys that
 * MakeUpgradeMap must have built from the current bag.
 */
#include "player/rules/manufacture/ManufactureRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/log/DebugWrapper.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t STONE = GameVariables::UpgradeStoneItemId;
/// What the backend hears of a material paid in a currency that it counts.
constexpr const char* MANUFACTURE_TAG_FORMAT = "MANUFACTURE_{0}_{1}";

/// About N / rate of N pieces end at each level of a bulk upgrade, by level.
constexpr std::array<int, ManufactureRules::UPGRADE_LEVELS> UPGRADE_RATE = {1, 1,  1,  1,   1,   3,
                                                                            9, 27, 81, 243, 729, 2187};
/// Each level of the start above the safe ones makes three times as many pieces end at each level.
constexpr float RATE_GROWTH_PER_START_LEVEL = 3;
// Each level's share is multiplied by a random factor between these two, so equal runs end a
// little differently.
constexpr float LEAST_SPREAD = 0.95f;
constexpr float MOST_SPREAD = 1.05f;

/// A new piece comes at +7 with this chance in percent, or else at +0.
constexpr float LUCKY_PIECE_PERCENT = 0.5f;
constexpr float ALL_PERCENT = 100;
constexpr int LUCKY_PIECE_UPGRADE = 7;

const ItemInfoData* ItemRowOf(int64_t itemId) {
    return TableManager::ItemInfoTable().GetValue(itemId);
}

int LuckyUpgrade() {
    // The draw runs from 0 to 100, so about one piece in 200 is lucky.
    return Random::Range(0.0f, ALL_PERCENT) <= LUCKY_PIECE_PERCENT ? LUCKY_PIECE_UPGRADE : 0;
}

void AddInto(ManufactureRules::UpgradeResults& total, const ManufactureRules::UpgradeResults& part) {
    // The total grows to the longer of the two and never shrinks: {5, 2} and {1, 1, 4} give {6, 3,
    // 4}.
    total.resize(std::max(total.size(), part.size()));
    for (size_t level = 0; level < part.size(); ++level) {
        total[level] += part[level];
    }
}

void Append(std::vector<SummonData>& total, const std::vector<SummonData>& part) {
    total.insert(total.end(), part.begin(), part.end());
}

}  // namespace

/// The costs and counts of a bulk upgrade, once every piece has its outcome.
struct ManufactureRules::BulkCosts {
    Decimal gold;
    Decimal stones;
    // This is granted, not paid: the powder for the pieces that were lost.
    Decimal powder;
    // One for each level risen, so a piece that goes from +2 to +5 adds 3.
    int64_t enchantCount = 0;
    // The highest level that a piece reached, even if that piece was then lost; 0 when none rose.
    int highestLevel = 0;
};

ManufactureRules& PlayerState::Manufacture() {
    return Rule<ManufactureRules>();
}

void ManufactureRules::MakeUpgradeMap() {
    // The index is built from nothing, so keys of pieces that have since gone do not linger.
    equipmentUpgradeMap.Clear();
    for (const auto& [dbKey, piece] : records.equipmentMap) {
        UpgradeIndex& index = equipmentUpgradeMap[piece.ItemId];
        // A level outside the array would index past its end. Such a piece is left out, though its
        // item still gets an entry.
        if (piece.Upgrade >= 0 && piece.Upgrade < UPGRADE_LEVELS) {
            index[piece.Upgrade].push_back(dbKey);
        }
    }
}

int ManufactureRules::GetUnlockedEquipmentCountById(int64_t itemId, int upgrade) const {
    const UpgradeIndex* index = GetUpgradeIndex(itemId);
    if (!index || upgrade < 0 || upgrade >= UPGRADE_LEVELS) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if((*index)[upgrade], [&](int64_t dbKey) {
        // The index holds only keys, so each piece is looked up again: one that was removed or
        // locked since the index was built does not count.
        const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
        return piece && !piece->IsLocked;
    }));
}

int ManufactureRules::GetEquipmentCountById_NoOptimization(int64_t itemId) const {
    // This walks the whole bag and needs no index. It counts locked pieces and those of every
    // level too.
    return static_cast<int>(
        std::ranges::count(records.equipmentMap.Values(), itemId, &UserEquipmentInfo::ItemId));
}

ManufactureRules::Materials ManufactureRules::GetManufactureMaterials(int64_t itemId) {
    // The row must exist, so callers look it up with GetValue first. An unused slot has the item
    // id 0, which the loops over the materials pass over.
    const ManufactureInfoData& row = TableManager::ManufactureInfoTable()[itemId];
    return {{
        {row.MatId1, row.MatValue1, row.MatUpgrade1},
        {row.MatId2, row.MatValue2, row.MatUpgrade2},
        {row.MatId3, row.MatValue3, row.MatUpgrade3},
        {row.MatId4, row.MatValue4, row.MatUpgrade4},
        {row.MatId5, row.MatValue5, row.MatUpgrade5},
    }};
}

bool ManufactureRules::CanManufactureItem(int64_t itemId, Decimal count) const {
    if (!TableManager::ManufactureInfoTable().GetValue(itemId)) {
        return false;
    }

    // Two slots may name the same material: each must be covered together with the slots before it.
    OrderedMap<std::pair<int64_t, int>, Decimal> piecesNeeded;
    OrderedMap<int64_t, Decimal> itemsNeeded;
    for (const Material& material : GetManufactureMaterials(itemId)) {
        if (material.itemId == 0) {
            continue;
        }
        if (state.Equipment().IsEquipmentItemType(material.itemId)) {
            // A piece slot takes one piece for each unit made, and material.count plays no part.
            // If two slots name the same piece at the same level, 3 units need 3 pieces after the
            // first slot and 6 after the second.
            Decimal& needed = piecesNeeded[{material.itemId, material.upgrade}];
            needed += count;
            if (GetUnlockedEquipmentCountById(material.itemId, material.upgrade) < needed) {
                return false;
            }
        } else {
            Decimal& needed = itemsNeeded[material.itemId];
            // A slot that asks for 20 of a material needs 60 for 3 units.
            needed += material.count * count;
            if (state.Items().GetItemCount(material.itemId) < needed) {
                return false;
            }
        }
    }
    return true;
}

bool ManufactureRules::ManufactureItem(int64_t itemId, Decimal count, std::vector<SummonData>& summons) {
    summons.clear();
    // Only whole units are made: 2.9 makes 2, and 0.9 makes none and returns false.
    const int64_t wholeCount = Truncate(count).ToInt64();
    if (wholeCount <= 0 || !TableManager::ManufactureInfoTable().GetValue(itemId)) {
        return false;
    }
    // The check and ConsumePieces both read the index, so it is rebuilt right before them.
    MakeUpgradeMap();
    if (!CanManufactureItem(itemId, wholeCount)) {
        return false;
    }

    // The materials go before the new pieces come, so a piece just made cannot be used up for its
    // own batch.
    ConsumeMaterials(itemId, wholeCount);
    if (state.Equipment().IsEquipmentItemType(itemId)) {
        for (int64_t made = 0; made < wholeCount; ++made) {
            // Each piece has a lucky draw of its own.
            const int upgrade = LuckyUpgrade();
            if (const UserEquipmentInfo* piece =
                    state.Equipment().AddEquipment(itemId, upgrade, LogSourceType::enhance)) {
                summons.emplace_back(SummonItemType::ITEM, itemId, piece->DBKey, 1, upgrade);
            }
        }
    } else {
        state.Items().AddItemCount(itemId, wholeCount, LogSourceType::enhance);
        summons.emplace_back(SummonItemType::ITEM, itemId, wholeCount, 0);
    }

    CountManufacture(itemId, wholeCount);
    services.Save(LocalSaveDataType::ITEM);
    return true;
}

// Nothing is checked here: CanManufactureItem must have just agreed to the same item and count.
// Otherwise ConsumePieces could find no index entry for its material.
void ManufactureRules::ConsumeMaterials(int64_t itemId, int64_t count) {
    for (const Material& material : GetManufactureMaterials(itemId)) {
        if (material.itemId == 0) {
            continue;
        }
        if (state.Equipment().IsEquipmentItemType(material.itemId)) {
            ConsumePieces(material, count);
        } else {
            // The backend counts a material in its currencies; what is made is the game's own.
            const SpendOptions options{.tag = Format(MANUFACTURE_TAG_FORMAT, itemId, count)};
            state.Items().UseItem(material.itemId, Decimal(material.count) * count,
                                  LogSourceType::manufacture, options);
        }
    }
}

void ManufactureRules::ConsumePieces(const Material& material, int64_t count) {
    // Locked pieces are spared. Spares go before pieces in use, which are taken off only when the spares
    // fall short, so a worn piece and its crafted options are not lost while a plain copy waits in the bag.
    std::vector<int64_t> candidates;
    std::ranges::copy_if((*GetUpgradeIndex(material.itemId))[material.upgrade],
                         std::back_inserter(candidates), [&](int64_t dbKey) {
                             const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
                             // The keys that an earlier slot used up are still in the index, but
                             // their pieces are no longer found. So a second slot with the same
                             // material takes other pieces.
                             return piece && !piece->IsLocked;
                         });
    // With a spare A, a worn B and a spare C, the order becomes A, C, B; a count of 2 then leaves
    // B alone. The partition is stable, so the spares keep the order of the index.
    std::ranges::stable_partition(
        candidates, [&](int64_t dbKey) { return !state.BossDollEquipment().IsEquippedAnyContents(dbKey); });
    // Without the minimum, resize would pad a short list with keys of 0.
    candidates.resize(std::min(candidates.size(), static_cast<size_t>(count)));
    for (const int64_t dbKey : candidates) {
        state.Equipment().RemoveEquipment(dbKey, LogSourceType::manufacture);
    }
}

void ManufactureRules::CountManufacture(int64_t itemId, int64_t count) {
    // These counters get the units that were made, whether or not the pieces outlast a bulk
    // upgrade. The quest and the event take an int.
    const int counted = static_cast<int>(count);
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::MANUFACTURE_ITEM, itemId, count);
    state.Quests().AddQuest(QuestType::MANUFACTURE_ITEM, counted);
    state.Achievements().AddAchievementValue(AchievementType::ACC_MANUFACTURE_ITEM_COUNT, count);
    state.UserEvents().AddEventValue(GameEventType::MANUFACTURE, counted);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::MANUFACTURE_ITEM_COUNT, 0, count);
}

int64_t ManufactureRules::GetMaxManufactureCount(int64_t itemId, bool isLimitedByInventory) const {
    if (!TableManager::ManufactureInfoTable().GetValue(itemId)) {
        return 0;
    }

    // Starting from the largest value lets the scarcest material set the result.
    Decimal most = Decimal::MaxValue();
    for (const Material& material : GetManufactureMaterials(itemId)) {
        if (material.itemId == 0) {
            continue;
        }
        // A material that the item table lacks makes the item impossible to craft, which is logged
        // and answered with 0.
        if (!ItemRowOf(material.itemId)) {
            DebugWrapper::LogErrorFormat("{0} 에 해당하는 데이터가 테이블에 없음", material.itemId);
            return 0;
        }

        const bool isPiece = state.Equipment().IsEquipmentItemType(material.itemId);
        // The index is read as it stands and not rebuilt here, so MakeUpgradeMap must have run for
        // piece materials to count.
        const Decimal available =
            isPiece ? Decimal(GetUnlockedEquipmentCountById(material.itemId, material.upgrade))
                    : state.Items().GetItemCount(material.itemId) / material.count;
        // Only an exact 0 ends the search here. A stock of 5 for a need of 10 gives 0.5, which
        // goes on and is cut to 0 at the end.
        if (available == 0) {
            return 0;
        }
        most = std::min(most, available);
    }

    if (state.Equipment().IsEquipmentItemType(itemId)) {
        if (isLimitedByInventory) {
            // An overfull bag gives negative room: 103 pieces in 100 places give -3, which is
            // raised to 0 below. The places that used pieces would free are not counted.
            const int room =
                state.Equipment().GetMaxEquipmentCount() - state.Equipment().GetTotalEquipmentCount();
            most = std::max(std::min(most, Decimal(room)), Decimal(0));
        }
    } else {
        // This limit holds for normal items whatever isLimitedByInventory says.
        most = std::min(most, Decimal(GameVariables::MaxNormalItemManufactureCount));
    }
    return Truncate(most).ToInt64();
}

bool ManufactureRules::ManufactureUpgradeItem(int64_t itemId, int64_t count, int targetUpgrade,
                                              BulkResult& result) {
    // There is a counter for each level from 0 up to the target, so a target of +5 has six. The
    // old result is dropped even when nothing can be made.
    result = {.upgrades = UpgradeResults(targetUpgrade + 1)};
    if (count <= 0 || !TableManager::ManufactureInfoTable().GetValue(itemId)) {
        return false;
    }
    MakeUpgradeMap();
    if (!CanManufactureItem(itemId, count)) {
        return false;
    }

    // The materials are paid before the draw. If gold or stones are among them, the draw reckons
    // only with what is left.
    ConsumeMaterials(itemId, count);
    const BulkResult made = ManufactureAutoUpgrade(itemId, count, 0, targetUpgrade);
    Append(result.summons, made.summons);
    AddInto(result.upgrades, made.upgrades);

    CountManufacture(itemId, count);
    services.Save(LocalSaveDataType::ITEM);
    return true;
}

ManufactureRules::BulkResult ManufactureRules::ManufactureAutoUpgrade(int64_t itemId, int64_t count,
                                                                      int startUpgrade, int targetUpgrade) {
    BulkResult result;
    BulkCosts costs;
    const std::vector<Outcome> outcomes =
        DrawBulkUpgrade(itemId, static_cast<int>(count), startUpgrade, targetUpgrade, result, costs);

    for (const Outcome& outcome : outcomes) {
        // A lost piece is never added to the bag, since the draw comes before any piece exists.
        if (!outcome.survives) {
            continue;
        }
        int level = outcome.level;
        if (level < LUCKY_PIECE_UPGRADE) {
            // Luck can only raise a piece: one at +3 becomes +7 if lucky and otherwise stays at
            // +3. The highest level is raised as well, so that the records in SettleBulkUpgrade
            // know of it.
            level = std::max(level, LuckyUpgrade());
            costs.highestLevel = std::max(costs.highestLevel, level);
        }
        if (const UserEquipmentInfo* piece =
                state.Equipment().AddEquipment(itemId, level, LogSourceType::enhance)) {
            result.summons.emplace_back(SummonItemType::ITEM, itemId, piece->DBKey, 1, level);
        }
    }
    SettleBulkUpgrade(itemId, costs);
    return result;
}

ManufactureRules::BulkResult ManufactureRules::AutoUpgrade(int64_t itemId, int startUpgrade,
                                                           int targetUpgrade,
                                                           const std::vector<UserEquipmentInfo*>& pieces) {
    // The keys stay usable while pieces are being removed. All pieces must be of this item and at
    // startUpgrade, since the draw knows them only by their place in the list.
    std::vector<int64_t> dbKeys;
    for (const UserEquipmentInfo* piece : pieces) {
        dbKeys.push_back(piece->DBKey);
    }

    BulkResult result;
    BulkCosts costs;
    const std::vector<Outcome> outcomes =
        DrawBulkUpgrade(itemId, static_cast<int>(dbKeys.size()), startUpgrade, targetUpgrade, result, costs);
    for (size_t index = 0; index < outcomes.size(); ++index) {
        // Outcomes go by place, with the best first: the pieces at the front of the list reach the
        // higher levels and survive.
        const Outcome& outcome = outcomes[index];
        if (outcome.survives) {
            // The level is written straight into the record; AutoUpgradeAll marks the save once,
            // after its last group.
            state.Equipment().GetEquipment(dbKeys[index])->Upgrade = outcome.level;
            result.summons.emplace_back(SummonItemType::ITEM, itemId, 1, outcome.level);
        } else {
            state.Equipment().RemoveEquipment(dbKeys[index], LogSourceType::enhance);
        }
    }
    SettleBulkUpgrade(itemId, costs);
    return result;
}

// Decides the fate of each piece without touching the bag or the wallet, and notes in costs what
// SettleBulkUpgrade must book. The start must be at least 0 and the target below UPGRADE_LEVELS,
// as the levels index the arrays.
std::vector<ManufactureRules::Outcome> ManufactureRules::DrawBulkUpgrade(int64_t itemId, int count,
                                                                         int startUpgrade, int targetUpgrade,
                                                                         BulkResult& result,
                                                                         BulkCosts& costs) {
    result.upgrades.assign(std::max(targetUpgrade, 0) + 1, 0);
    std::vector<Outcome> outcomes;
    // With no level to rise, each piece stays as it is and costs nothing.
    if (targetUpgrade <= startUpgrade) {
        outcomes.assign(count, {.level = startUpgrade, .survives = true});
        return outcomes;
    }

    // The pieces below thresholds[k] reach level k at least.
    std::array<int, UPGRADE_LEVELS> thresholds{};
    const int levelsAboveSafe = std::max(0, startUpgrade - GameVariables::SafeEquipmentUpgrade);
    // A start two levels above the safe one gives 3 * 3 = 9; a start at or below it gives 1.
    const float multiplier = std::pow(RATE_GROWTH_PER_START_LEVEL, static_cast<float>(levelsAboveSafe));
    int runningSum = 0;
    // Going down from the target makes each threshold hold its own share and all the higher ones.
    // For 270 pieces, a target of +7, a multiplier of 1 and no spread, the thresholds are 10 for
    // +7, 10 + 30 = 40 for +6 and 40 + 90 = 130 for +5.
    for (int level = targetUpgrade; level >= 1; --level) {
        const float share = static_cast<float>(count) / static_cast<float>(UPGRADE_RATE[level]);
        // The cast drops fractions, so a small batch may have no piece at the top: 10 pieces give
        // 10 / 27, hence 0, at +7, and 10 / 9, hence 1, at +6.
        runningSum += static_cast<int>(multiplier * (Random::Range(LEAST_SPREAD, MOST_SPREAD) * share));
        thresholds[level] = runningSum;
    }
    // A single upgrade never fails up to the safe level, so no piece is lost on the way to it.
    const int lastSafeLevel = std::min(targetUpgrade, GameVariables::SafeEquipmentUpgrade);
    for (int level = startUpgrade + 1; level <= lastSafeLevel; ++level) {
        thresholds[level] = std::max(thresholds[level], count);
    }

    const Decimal stepCost = EquipmentUpgradeRules::GetEquipmentUpgradeCost(itemId);
    // These are running copies of the wallet: each piece pays from them, so that the next one sees
    // only what is left.
    Decimal gold = state.Items().GetItemCount(GOLD);
    Decimal stones = state.Items().GetItemCount(STONE);
    const int powderOfLoss = EquipmentUpgradeRules::GetMystericPowderCountByEquipmentUpgradeFail(itemId);

    for (int index = 0; index < count; ++index) {
        std::optional<int> taken;
        bool isUnaffordable = false;
        // The highest level is tried first, then lower ones if it costs too much. A piece drawn
        // for +7 from +4 needs 3 stones; with only 2 left it settles for +6.
        for (int level = targetUpgrade; level > startUpgrade && !taken; --level) {
            if (index >= thresholds[level]) {
                continue;
            }
            // A piece pays for the levels that it rises; those that it had were paid for when it rose to
            // them.
            const int steps = level - startUpgrade;
            if (stones >= steps && gold >= stepCost * steps) {
                taken = level;
            } else {
                isUnaffordable = true;
            }
        }

        // A piece beyond every threshold keeps this outcome: it is lost without having risen or
        // paid.
        Outcome outcome{.level = startUpgrade, .survives = false};
        if (taken) {
            const int steps = *taken - startUpgrade;
            const Decimal goldOfPiece = stepCost * steps;
            stones -= steps;
            gold -= goldOfPiece;
            costs.stones += steps;
            costs.gold += goldOfPiece;
            costs.enchantCount += steps;
            costs.highestLevel = std::max(costs.highestLevel, *taken);
            // Each level passed is counted, so a piece from +2 to +4 adds one at 3 and one at 4.
            // The counters thus tell how many pieces reached a level, lost ones included, not how
            // many ended there.
            for (int level = startUpgrade + 1; level <= *taken; ++level) {
                ++result.upgrades[level];
            }
            // Survival goes by the place in the draw alone. A piece drawn for the target survives
            // even if the costs stopped it lower; any other pays for its steps and is then lost.
            outcome = {.level = *taken, .survives = index < thresholds[targetUpgrade]};
        } else if (isUnaffordable) {
            // This is reached only when a piece drawn to rise cannot pay for even one step. It
            // keeps its level and is not lost.
            result.isNotEnoughCost = true;
            outcome.survives = true;
        }
        if (!outcome.survives) {
            costs.powder += powderOfLoss;
        }
        outcomes.push_back(outcome);
    }
    return outcomes;
}

void ManufactureRules::SettleBulkUpgrade(int64_t itemId, const BulkCosts& costs) {
    // Costs of 0 are not booked, but the counters below are called even when nothing rose.
    if (costs.stones > 0) {
        state.Items().UseItem(STONE, costs.stones, LogSourceType::enhance);
    }
    if (costs.gold > 0) {
        state.Items().UseItem(GOLD, costs.gold, LogSourceType::enhance);
    }
    if (costs.powder > 0) {
        state.Items().AddItemCount(GameVariables::MystericPowderId, costs.powder, LogSourceType::enhance);
    }

    const int enchants = static_cast<int>(costs.enchantCount);
    DayMissionRules& dayMissions = state.DayMissions();
    state.Quests().AddQuest(QuestType::ENCHANT_ITEM, enchants);
    // The mission is set, not added to, so the old value is read and the new steps are put on top.
    dayMissions.SetDayMission(MissionType::ENCHANT_EQUIPMENT,
                              dayMissions.GetDayMissionValue(MissionType::ENCHANT_EQUIPMENT) + enchants);
    state.Achievements().AddAchievementValue(AchievementType::ACC_ENCHANT_ITEM_COUNT, enchants);
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::UPGRADE_ITEM, 0, enchants);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::UPGRADE_ITEM_COUNT, 0, enchants);
    state.Achievements().SetAchievementValue(AchievementType::MAX_ENCHANT_ITEM_NUMBER, costs.highestLevel);
    state.Equipment().UpdateMaxEquipmentUpgradeValue(itemId, costs.highestLevel);
    state.UserEvents().AddEventValue(GameEventType::UPGRADE, enchants);
    state.Equipment().CheckEquipmentUpgradeQuests();
}

ManufactureRules::BulkResult ManufactureRules::AutoUpgradeAll(int targetUpgrade) {
    using enum EquipmentSortOrderType;

    EquipmentRules& equipment = state.Equipment();
    EquipmentRules::EquipmentList candidates;
    for (auto& [dbKey, piece] : records.equipmentMap) {
        if (IsAutoUpgradeCandidate(piece, targetUpgrade)) {
            candidates.push_back(&piece);
        }
    }
    // The order decides who may spend first: each group pays before the next is drawn, so the
    // groups at the front use up gold and stones before the others.
    equipment.SortEquipmentList(candidates, 0, {RARITY_DES, ID_DES, UPGRADE_DES, TYPE_ASC, DBKEY_ASC});

    // Groups of one item at one upgrade, in the order of their first piece.
    OrderedMap<std::pair<int64_t, int>, std::vector<int64_t>> groups;
    for (const UserEquipmentInfo* piece : candidates) {
        // Keys are kept instead of pointers, because upgrading one group can remove pieces from
        // the map.
        groups[{piece->ItemId, piece->Upgrade}].push_back(piece->DBKey);
    }

    BulkResult result{.upgrades = UpgradeResults(std::max(targetUpgrade, 0) + 1)};
    for (const auto& [group, dbKeys] : groups) {
        std::vector<UserEquipmentInfo*> pieces;
        for (const int64_t dbKey : dbKeys) {
            // The pieces are looked up anew when their group's turn comes.
            pieces.push_back(equipment.GetEquipment(dbKey));
        }
        const BulkResult part = AutoUpgrade(group.first, group.second, targetUpgrade, pieces);
        result.processedCount += static_cast<int64_t>(pieces.size());
        Append(result.summons, part.summons);
        result.isNotEnoughCost = result.isNotEnoughCost || part.isNotEnoughCost;
        AddInto(result.upgrades, part.upgrades);
    }
    services.Save(LocalSaveDataType::ITEM);
    return result;
}

bool ManufactureRules::IsAutoUpgradeCandidate(const UserEquipmentInfo& piece, int targetUpgrade) const {
    // A level below zero comes only from a damaged save; the levels it would pass index nothing.
    const bool isReachable = piece.Upgrade >= 0 && piece.Upgrade < targetUpgrade;
    // A bulk upgrade can destroy a piece, so locked pieces and those in use are spared. One that
    // the item table lacks is left out as well.
    return isReachable && !piece.IsLocked && ItemRowOf(piece.ItemId) &&
           !state.BossDollEquipment().IsEquippedAnyContents(piece.DBKey);
}

// The return value tells whether an attempt was made, and isUpgraded whether it succeeded.
bool ManufactureRules::UpgradeEquipment(int64_t dbKey, bool& isUpgraded) {
    isUpgraded = false;
    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    if (!piece) {
        return false;
    }
    // The cost is read before the attempt, while the piece is sure to be there.
    const int cost = EquipmentUpgradeRules::GetEquipmentUpgradeCost(piece->ItemId);
    if (!state.Items().CheckItemEnough(STONE, 1) || !state.Items().CheckItemEnough(GOLD, cost) ||
        piece->Upgrade >= GameVariables::MaxEquipmentUpgrade) {
        return false;
    }

    UpgradeEquipmentErrorType error{};
    isUpgraded = state.EquipmentUpgrades().UpgradeEquipment(dbKey, false, error);
    // The attempt is paid for whether it succeeds or fails; the checks above made sure that both
    // costs were covered.
    state.Items().UseItem(GOLD, cost, LogSourceType::enhance);
    state.Items().UseItem(STONE, 1, LogSourceType::enhance);
    return true;
}

}  // namespace ember
