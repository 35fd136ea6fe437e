#pragma once

#include "engine/base/Enum.h"

namespace ember::vantel {

/// The channel of a chat message.
NAMED_ENUM(ChatType,
    Undefined = -1,
    Server = 0,
    Whisper = 1,
    Guild = 2,
    ServerSystem = 3,
    WorldSystem = 4,
    ServerNotice = 5,
    WorldNotice = 6,
    World = 7,
    GuildSystem = 8,
    PVPServer = 9,
    PVPGuild = 10,
    HelpServer = 11,
    HelpGuild = 12,
    ShockTroop = 13,
    ShockTroopSystem = 14,
    HelpShockTroop = 15,
);

}  // namespace ember::vantel
