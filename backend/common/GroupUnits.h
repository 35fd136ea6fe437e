#pragma once

#include <string>

#include "sdk/cloud/guild/GroupRecords.h"

namespace ember::backend {

class Row;

/// What a guild's and a troop's records share, from a row of either table.
namespace GroupUnits {

/// The notice as members read it: one stored before the server cleaned what it keeps is cleaned here.
std::string StoredNotice(const Row& group);

/// The group's settings from its row; each group counts its own members and its own limit.
vantel::GroupUnitDto Of(const Row& group, int maxMemberCount, int currentMemberCount);

}  // namespace GroupUnits

}  // namespace ember::backend
