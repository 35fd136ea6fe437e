#pragma once

#include "screens/guild/GroupManagementMenu.h"

namespace ember {

/// The guild panel's small menu behind its management button: the join requests for a position that may
/// accept members, the guild ranking, leaving for all but the master, and disbanding for the master. It is
/// part of the panel, shown and hidden in place; every button closes it.
class UIGuildManagementPopup : public GroupManagementMenu {
public:
    UIGuildManagementPopup();

    void Bind(Bindings& b) override;

private:
    void InitOwnButtons() override;
    void SetOwnButtons(vantel::GuildMemberRole role) override;
    Standing MyStanding() const override;
    void OpenJoinList() override;
    Task<vantel::ResponseBase> Send(Act act, int guildId) override;
    void AnnounceLeave(const std::string& nickname, int guildId) override;
    void ReloadPanel() override;

    Ref<Button> _buttonGuildList;
};

}  // namespace ember
