#pragma once

#include "screens/boss_raids/UIRaidRankingInfoPopup.h"

namespace ember {

/// The guild raid's ranking of the guild's members, as the boss raids' ranking shows it, with a word while it
/// loads and another for a guild in which no one has fought.
class UIGuildRaidRankingInfoPopup : public UIRaidRankingInfoPopup {
protected:
    void ShowEmptyText(bool loaded, bool noRows) override;
};

}  // namespace ember
