#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/soul/SoulRecords.h"

/// The soul tower: each character's highest floor and the day's free and advertised tries, which reset at
/// Korean midnight. A clear pays the floor's rewards; a sweep repeats a floor already cleared.
namespace ember::backend::SoulDungeons {

/// What the soul list carries of the tower.
vantel::SoulDungeonDto StatusOf(Context& context, int characterId);

}  // namespace ember::backend::SoulDungeons
