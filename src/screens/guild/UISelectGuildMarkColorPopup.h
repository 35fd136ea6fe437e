#pragma once

#include "screens/guild/GuildMarkPicture.h"
#include "screens/guild/MarkColorPopup.h"

namespace ember {

/// The guild's marks, as the tables give them.
using GuildMarkColorSource = MarkColorSource<GuildMarkMap>;

/// The colour picker of one layer of the guild mark editor: see `MarkColorPopup`.
class UISelectGuildMarkColorPopup : public MarkColorPopup<GuildMarkColorSource> {};

}  // namespace ember
