#pragma once

#include <string>

#include "engine/async/Ref.h"
#include "tables/types/StatType.h"

namespace ember {
class Text;
}

namespace ember::CommonUI {

/// "Attack (%)". Empty for a stat without a title.
std::string GetStatTitleText(StatType type);
/// "Attack".
std::string GetStatTitleTextExcludePercent(StatType type);
void SetStatTitleText(Ref<Text> text, StatType type);
bool IsPercentStatType(StatType type);

/// "Attack (%) upgraded!", or with how many levels rose when there were several.
std::string GetStatUpgradedText(StatType type, int levels);

/// "Attack +12.34%".
std::string GetStatValueText(StatType type, double value);
void SetStatValueText(Ref<Text> text, StatType type, double value);
/// "Attack +10% ▶ +12%", or only the first part when nothing changes.
std::string GetStatValueText(StatType type, double cur, double next);
/// "HP 120(100+20)".
std::string GetStatValueTextWithBonusStat(StatType type, double value, double bonusValue);
/// As a sentence.
std::string GetStatValueTextDescriptive(StatType type, double value);

/// A line for each stat above 0 in a map from types to values. Every line ends with a line break.
template <class Map>
std::string GetStatString(const Map& statMap) {
    std::string lines;
    for (const auto& [type, value] : statMap) {
        if (value > 0) {
            lines += GetStatValueText(type, value) + '\n';
        }
    }
    return lines;
}

}  // namespace ember::CommonUI
