#pragma once

#include "screens/guild/GroupManagementMenu.h"

namespace ember {

/// The guild panel's small menu behind its management button: the join requests for a position that may
/// accept members, the guild ranking, leaving for all but the master, and disbanding for the master. It is
/// part of the panel, shown and hidden in place; every button closes it.
class UIGuildManagementPopup : public GroupManagementMenu {
public:
    void Bind(Bindings& b) override;

private:
    void InitOwnButtons() override;
    void SetOwnButtons(vantel::GuildMemberRole role) override;
    Texts GroupTexts() const override;
    vantel::GuildMemberRole MyRole() const override;
    bool MayAcceptMembers() const override;
    std::size_t MemberCount() const override;
    int GroupId() const override;
    void OpenJoinList() override;
    Task<vantel::ResponseBase> SendLeave(int guildId) override;
    Task<vantel::ResponseBase> SendDelete(int guildId) override;
    void AnnounceLeave(const std::string& nickname, int guildId) override;
    void ReloadPanel() override;

    Ref<Button> _buttonGuildList;
};

}  // namespace ember
