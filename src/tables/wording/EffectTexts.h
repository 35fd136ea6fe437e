#pragma once

#include <optional>
#include <string>

#include "tables/types/OrdealDungeonDebuffType.h"
#include "tables/types/UserPassiveType.h"

/// What passives and handicaps do. A type without a row or text gives nothing.
namespace ember::CommonGame {

std::optional<double> GetUserPassiveValue(UserPassiveType type, int level);
std::string GetUserPassiveDesc(UserPassiveType type, int level);

std::string GetOrdealDebuffDescStr(OrdealDungeonDebuffType debuffType, double debuffValue);

}  // namespace ember::CommonGame
