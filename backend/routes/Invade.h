#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"

/// Raids on demon towns, which other players and generated characters start and the town's owner defends.
namespace ember::backend::Invade {

/// The raids under way against a town, as its owner's screens show them.
vantel::DemonTownInvadeStatusDto UnderWay(Context& context, int hostId);

}  // namespace ember::backend::Invade
