#pragma once

#include <string>

#include "engine/base/TextId.h"

// The titles and number forms that the fillers of the common information popup share.
namespace ember::info_popup {

inline constexpr TextId DRAW_LEVEL_TEXT{9705};
inline constexpr TextId DRAW_CHANCE_TITLE_TEXT{9553};
inline constexpr TextId DETAIL_STAT_TITLE_TEXT{9469};
inline constexpr TextId STAT_RANGE_TITLE_TEXT{9609};
/// From this value on, a stat is shown whole with group separators.
inline constexpr double PLAIN_VALUE_LIMIT = 1000;
inline constexpr int RANGE_DECIMALS = 2;

/// Below a thousand, floored to one decimal; from there on, whole with group separators.
std::string ShortStatText(double value);
/// An end of a stat range, floored to two decimals.
std::string RangeValueText(double value);

}  // namespace ember::info_popup
