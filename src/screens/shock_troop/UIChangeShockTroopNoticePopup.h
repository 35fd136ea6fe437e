#pragma once

#include "screens/guild/NoticePopup.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

namespace ember {

/// The troop's notice; any answer but a banned word closes the popup, and the reloaded panel shows what
/// the server holds.
using ShockTroopNoticeSource = NoticeSource<vantel::ShockTroopUnitDto>;

/// Edits the troop's notice: see `NoticePopup`.
class UIChangeShockTroopNoticePopup : public NoticePopup<ShockTroopNoticeSource> {};

}  // namespace ember
