#pragma once

#include <string>

#include "backend/framework/Context.h"
#include "tables/shared/ChatType.h"

namespace ember::backend {

/// The chat's store, its history and its push. The server stamps the sender, the kind and the time of every
/// line, and routes it: a whisper to its addressee, a guild or troop line to its members, the rest to the
/// sender's server or to all servers.
namespace Chat {

/// An operator's powers: no route reaches them.
/// A `ServerNotice` reaches the server's players, a `WorldNotice` every player.
void SendNotice(Context& context, vantel::ChatType noticeType, const std::string& text);
/// The character's lines from `start` to `end` (UTC) reach only itself.
void Ban(Context& context, int characterId, DateTime start, DateTime end);

}  // namespace Chat

}  // namespace ember::backend
