#pragma once

#include <optional>
#include <string>

#include "engine/base/TextId.h"
#include "tables/types/OrdealDungeonDebuffType.h"
#include "tables/types/UserPassiveType.h"

/// What passives and handicaps do. A type without a row or text gives nothing.
namespace ember::CommonGame {

std::optional<double> GetUserPassiveValue(UserPassiveType type, int level);
/// A description that tells an effect's value, its figure grouped in thousands as the others are.
std::string GetEffectValueDesc(TextId desc, double value);
std::string GetUserPassiveDesc(UserPassiveType type, int level);

std::string GetOrdealDebuffDescStr(OrdealDungeonDebuffType debuffType, double debuffValue);

}  // namespace ember::CommonGame
