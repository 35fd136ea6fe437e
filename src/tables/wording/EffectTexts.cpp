/*
 * Describes user passives and ordeal dungeon debuffs by putting a computed or given value into a
 * localized pattern. Passives take value and pattern from a table row, debuffs take the pattern
 * from a fixed list, and both end in GetEffectValueDesc. An unknown type is logged and yields
 * nothing.
 */
#include "tables/wording/EffectTexts.h"

#include "core/log/DebugWrapper.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Lookup.h"

namespace ember::CommonGame {
namespace {

constexpr std::pair<OrdealDungeonDebuffType, TextId> DEBUFF_TEXTS[] = {
    {OrdealDungeonDebuffType::DECREASE_DAMAGE, TextId{10764}},
    {OrdealDungeonDebuffType::DECREASE_CRITICAL_CHANCE, TextId{10473}},
    {OrdealDungeonDebuffType::INCREASE_RECEIVED_DAMAGE, TextId{10621}},
    {OrdealDungeonDebuffType::DECREASE_ATTACK_SPEED, TextId{10614}},
};

// The enum's number is the row id, so renumbering UserPassiveType would point to other rows.
const UserPassiveInfoData* RowOf(UserPassiveType type) {
    return TableManager::UserPassiveInfoTable().GetValue(static_cast<int64_t>(type));
}

}  // namespace

std::optional<double> GetUserPassiveValue(UserPassiveType type, int level) {
    const UserPassiveInfoData* row = RowOf(type);
    if (!row) {
        DebugWrapper::LogErrorFormat(CommonUI::UNKNOWN_TYPE_MESSAGE, EnumName(type));
        return std::nullopt;
    }
    // Linear in the level: a row value of 0.5 at level 10 gives 5, and level 0 gives 0.
    return row->Value * level;
}

std::string GetEffectValueDesc(TextId desc, double value) {
    return Localization::Dev(desc, CommonUI::GetFigureText(value));
}

std::string GetUserPassiveDesc(UserPassiveType type, int level) {
    const std::optional<double> value = GetUserPassiveValue(type, level);
    // A value exists only if the row was found, so the second RowOf needs no null check. The test
    // is for presence, not for zero: level 0 still gets a description.
    return value ? GetEffectValueDesc(RowOf(type)->Desc, *value) : "";
}

std::string GetOrdealDebuffDescStr(OrdealDungeonDebuffType debuffType, double debuffValue) {
    const std::optional<TextId> text = CommonUI::Lookup(DEBUFF_TEXTS, debuffType);
    if (!text) {
        DebugWrapper::LogErrorFormat(CommonUI::UNKNOWN_TYPE_MESSAGE, EnumName(debuffType));
        return {};
    }
    return GetEffectValueDesc(*text, debuffValue);
}

}  // namespace ember::CommonGame
