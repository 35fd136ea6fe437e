/*
 * Builds the texts for stats and their values. A value text joins a title, which TitleOf gets from
 * FindStatTitle, to a gain, which GainText signs and gives its unit. IsPercentStatType decides on
 * the percent sign for these texts and also picks the sentence of the descriptive form. A stat
 * without a title or a known unit is logged, and the text is still built without that piece.
 */
#include "tables/wording/StatTexts.h"

#include "core/log/DebugWrapper.h"
#include "core/math/Numbers.h"
#include "core/texts/Localization.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/StatTitles.h"

namespace ember::CommonUI {

namespace {

using enum StatType;

constexpr TextId RAISES_BY_PERCENT_TEXT{11760};
constexpr TextId RAISES_BY_AMOUNT_TEXT{11761};
constexpr TextId UPGRADED_TEXT{10163};
constexpr TextId UPGRADED_LEVELS_TEXT{923032};

constexpr int VALUE_PLACES = 2;
constexpr int BONUS_PLACES = 3;

// A defined stat that is in neither list counts as a percentage, so a new flat stat must be added
// here or it is shown with "%".
constexpr StatType FLAT_STATS[] = {
    ADD_STR,
    ADD_DEX,
    ADD_AGI,
    ADD_LUK,
    ADD_POWER,
    ADD_MIN_POWER,
    ADD_MAX_POWER,
    ADD_ACC,
    ADD_HP,
    ADD_EVA,
    ADD_FIRE_POWER,
    ADD_WATER_POWER,
    ADD_EARTH_POWER,
    ADD_WIND_POWER,
    LIFE_STEAL,
    PICKAXE_MAX_UP,
    DEMON_TOWN_INVADE_WIGHT_MAX_UP,
};

// Asking for the unit of one of these logs an error and gives none, just as for an undefined type.
constexpr StatType STATS_WITHOUT_UNIT[] = {
    NOT_USED,
    NONE,
    FINAL_EVA,
    MOD_DOUBLE_FINAL_DMG,
    ADD_PVP_FIRE,
    ADD_PVP_WATER,
    ADD_PVP_WIND,
    ADD_PVP_EARTH,
    ADD_NORMAL_RANGE,
    HEAD_SHOT_CHANCE,
    DAMAGE_PER_ATTACK,
    STUN,
    SILENCE,
    NORMAL_ATTACK_SKILL_STAT_START,
    NORMAL_ATTACK_SKILL_STAT_END,
    AUTO_MINING,
    MOD_DEMON_TOWN_INVADE_WIGHT_MAX_UP,
};

bool IsAmong(std::span<const StatType> types, StatType type) {
    return std::ranges::find(types, type) != types.end();
}

// The member pointer picks which of the two titles is used, so both forms share one lookup and one
// error path.
std::string TitleOf(StatType type, TextId StatTitle::* form) {
    const std::optional<StatTitle> title = FindStatTitle(type);
    if (!title) {
        DebugWrapper::LogError("확인 되지 않은 스텟입니다 " + EnumName(type));
        return "";
    }
    return Localization::Dev((*title).*form, title->multiplier);
}

const char* UnitOf(StatType type) {
    return IsPercentStatType(type) ? "%" : "";
}

std::string GainText(StatType type, double value) {
    return Format("+{0}{1}", GetCutFigureText(value), UnitOf(type));
}

}  // namespace

std::string GetStatTitleText(StatType type) {
    return TitleOf(type, &StatTitle::alone);
}

std::string GetStatTitleTextExcludePercent(StatType type) {
    return TitleOf(type, &StatTitle::beforeValue);
}

std::string GetStatUpgradedText(StatType type, int levels) {
    const std::string title = GetStatTitleText(type);
    return levels > 1 ? Localization::Dev(UPGRADED_LEVELS_TEXT, title, levels)
                      : Localization::Dev(UPGRADED_TEXT, title);
}

void SetStatTitleText(Ref<Text> text, StatType type) {
    SetText(text, GetStatTitleText(type));
}

bool IsPercentStatType(StatType type) {
    if (!IsDefined(type) || IsAmong(STATS_WITHOUT_UNIT, type)) {
        DebugWrapper::LogErrorFormat("{0} 이 설정되지 않아 텍스트 출력 불가", type);
        return false;
    }
    return !IsAmong(FLAT_STATS, type);
}

std::string GetStatValueText(StatType type, double value) {
    return Format("{0} {1}", GetStatTitleTextExcludePercent(type), GainText(type, value));
}

void SetStatValueText(Ref<Text> text, StatType type, double value) {
    SetText(text, GetStatValueText(type, value));
}

std::string GetStatValueText(StatType type, double cur, double next) {
    const std::string current = GetStatValueText(type, cur);
    // The raw values are compared and not the shown texts, so even a tiny difference adds the
    // arrow.
    return cur == next ? current : Format("{0} {1}", current, Highlighted("▶ " + GainText(type, next)));
}

std::string GetStatValueTextWithBonusStat(StatType type, double value, double bonusValue) {
    // Both parts are cut to three places before they are added, so that the total agrees with the
    // parts beside it: 1.0006 and 2.0006 become 1 and 2 with a total of 3, where cutting the sum
    // 3.0012 would give 3.001.
    const double base = Common::GetTruncateValue(value, BONUS_PLACES);
    const double bonus = Common::GetTruncateValue(bonusValue, BONUS_PLACES);
    return Format("{0} {1}({2}+{3}){4}", GetStatTitleTextExcludePercent(type), base + bonus, base, bonus,
                  UnitOf(type));
}

std::string GetStatValueTextDescriptive(StatType type, double value) {
    return Localization::Dev(IsPercentStatType(type) ? RAISES_BY_PERCENT_TEXT : RAISES_BY_AMOUNT_TEXT,
                             GetStatTitleTextExcludePercent(type),
                             Common::GetTruncateValue(value, VALUE_PLACES));
}

}  // namespace ember::CommonUI
