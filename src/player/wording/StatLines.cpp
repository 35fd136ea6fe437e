/*
 * Prepares the stat lines of equipment and runes and writes them into a `StatSlot`, one line per
 * call. For equipment, `GetEquipmentStatDesc` comes first: it gathers the stats at the present
 * upgrade and at the next, and the two slot functions then pick a line from its next list by
 * index. A skill travels among the stats as a marker line and is shown as centred text. Runes come
 * with a ready list of their own.
 */
#include "player/wording/StatLines.h"

#include "player/PlayerState.h"
#include "player/records/ItemRecords.h"
#include "player/records/RuneRecords.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DescriptionTexts.h"

namespace ember::CommonGame {
namespace {

constexpr TextId EMPTY_OPTION_TEXT{10246};

// Marks the line of the skill. Its value of 0 is never shown, since the slot functions test for
// this type before they read a number.
constexpr StatType SKILL_LINE = StatType::NOT_USED;
constexpr int MAIN_STAT_FONT_SIZE = 35;
constexpr int OPTION_FONT_SIZE = 30;

StatValues StatsAt(PlayerState& state, int64_t itemId, int64_t dbKey, int upgrade) {
    // A key below 1 stands for no particular piece, so the stats follow from the item id. With a
    // real key the piece decides, and `itemId` plays no part.
    return dbKey < 1 ? state.Equipment().GetEquipmentStatValueById(itemId, upgrade)
                     : state.BossDollEquipment().GetEquipmentTotalStatMap(dbKey, upgrade);
}

std::vector<EquipmentStat> LinesOf(const StatValues& stats, bool hasSkillLine) {
    std::vector<EquipmentStat> lines;
    if (hasSkillLine) {
        // The marker goes in first, so a skill takes index 0 and the stats start at 1.
        lines.push_back({SKILL_LINE, 0});
    }

    for (const auto& [type, value] : stats) {
        // Stats of 0 get no line, so the lists for two upgrades can differ in length. A stat that
        // is 0 now and 5 after the next upgrade has a line only in the next list.
        if (value != 0) {
            lines.push_back({type, value});
        }
    }
    return lines;
}

void ShowSkillLine(PlayerState& state, int64_t dbKey, StatSlot& slot) {
    // When no piece has this key, the slot keeps what it showed before.
    if (const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey)) {
        slot.SetCenterTitleText(CommonUI::GetEquipmentSkillStatDesc(piece->ItemId),
                                CommonUI::GetCustomColor(CustomColorType::WHITE));
    }
}

StatChangeType ChangeFrom(double worn, double value) {
    // Has to come before the comparison below: from 0 to 5 is `NEW`, and would otherwise count as
    // `INCREASE`. From 5 to 5 is `NONE`, and from 5 to 3 is `DECREASE`.
    if (value > 0 && worn == 0) {
        return StatChangeType::NEW;
    }
    if (value == worn) {
        return StatChangeType::NONE;
    }
    return value > worn ? StatChangeType::INCREASE : StatChangeType::DECREASE;
}

}  // namespace

EquipmentStatDesc GetEquipmentStatDesc(PlayerState& state, int64_t itemId, int64_t equipmentDBKey,
                                       int upgrade, EquipmentOwnerType ownerType) {
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId);
    if (!item) {
        return {};
    }

    // The skill gets a line only on the player's own equipment and only if the player has that
    // skill; for other owners the marker is left out of both lists.
    const bool hasSkillLine = ownerType == EquipmentOwnerType::PLAYER && item->SkillId > 0 &&
                              state.Skills().HasSkill(item->SkillId);

    EquipmentStatDesc desc;
    desc.statMap = StatsAt(state, itemId, equipmentDBKey, upgrade);
    desc.nextStatMap = StatsAt(state, itemId, equipmentDBKey, upgrade + 1);
    desc.sortedStatList = LinesOf(desc.statMap, hasSkillLine);
    desc.sortedNextStatList = LinesOf(desc.nextStatMap, hasSkillLine);
    return desc;
}

void SetEquipmentStatSlot(PlayerState& state, int64_t dbKey, int index, StatSlot& slot,
                          const EquipmentStatDesc& desc) {
    const EquipmentStat& next = desc.sortedNextStatList.at(index);
    if (next.Type == SKILL_LINE) {
        ShowSkillLine(state, dbKey, slot);
    } else {
        // The line comes from the next list, so its type may be absent from the present stats;
        // that is why it is read with `ValueOr`.
        slot.SetUI(next.Type, desc.statMap.ValueOr(next.Type), next.Value);
    }
}

void SetEquipmentStatCompareSlot(PlayerState& state, int64_t dbKey, int index, StatSlot& slot,
                                 const EquipmentStatDesc& desc, const StatValues& myStatMap) {
    // The next list gives only the type and the order. The numbers below are those of the present
    // upgrade, set against what is worn. A stat that only `myStatMap` has gets no line.
    const StatType type = desc.sortedNextStatList.at(index).Type;
    if (type == SKILL_LINE) {
        ShowSkillLine(state, dbKey, slot);
        return;
    }

    const double value = desc.statMap.ValueOr(type);
    const double worn = myStatMap.ValueOr(type);
    // The change type carries the direction, so the difference is passed without a sign. Worn 12
    // against 9 here gives `DECREASE` and 3.
    slot.SetUI(type, value, ChangeFrom(worn, value), std::abs(worn - value));
}

void SetRuneStatUI(PlayerState& state, int64_t dbKey, int index, StatSlot& slot,
                   const std::vector<StatData>& statList) {
    const UserRuneInfo* rune = state.Runes().GetUserRuneInfo(dbKey);
    const RuneInfoData* row = rune ? TableManager::RuneInfoTable().GetValue(rune->RuneId) : nullptr;
    // For an unknown key, or a rune without a table row, the slot is left untouched, its font
    // included.
    if (!row) {
        return;
    }

    const StatData& stat = statList.at(index);
    const bool isMainStat = index == 0;
    // The first entry is the main stat. Below the highest level it also shows the value after one
    // more level: 20 with an addition of 2 gives 20 and 22. At the highest level it falls through
    // to the plain form.
    if (isMainStat && !state.Runes().IsMaxRuneLevel(dbKey)) {
        slot.SetUI(stat.Type, stat.Value, stat.Value + row->StatValueAdd1);
    } else if (!isMainStat && stat.Type == StatType::NONE) {
        slot.SetCenterTitleText(Localization::Dev(EMPTY_OPTION_TEXT),
                                CommonUI::GetCustomColor(CustomColorType::BRIGHT_GREEN));
    } else {
        slot.SetUI(stat.Type, stat.Value);
    }

    // Both are set for main stats and options alike, so a slot that is used again does not keep
    // the size or the bold type of its last line.
    slot.SetFontSize(isMainStat ? MAIN_STAT_FONT_SIZE : OPTION_FONT_SIZE);
    slot.SetBold(isMainStat);
}

}  // namespace ember::CommonGame
