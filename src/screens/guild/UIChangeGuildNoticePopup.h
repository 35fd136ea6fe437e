#pragma once

#include "screens/guild/NoticePopup.h"
#include "sdk/cloud/guild/GuildRecords.h"

namespace ember {

/// The guild's notice; any other refusal also keeps the popup open.
using GuildNoticeSource = NoticeSource<vantel::GuildUnitDto>;

/// Edits the guild's notice: see `NoticePopup`.
class UIChangeGuildNoticePopup : public NoticePopup<GuildNoticeSource> {};

}  // namespace ember
