/*
 * Fills in the guild's part of the shared group management menu: its wording, the player's
 * standing, the requests for leaving and disbanding, and the chat line about a departure. It adds
 * one button of its own, which opens the guild ranking. Guild state is read from the session at
 * each call and not kept here, so the menu has no copy to update.
 */
#include "screens/guild/UIGuildManagementPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/guild/UIGuildJoinListPopup.h"
#include "screens/guild/UIGuildListPopup.h"
#include "screens/guild/UIGuildPanel.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId LEAVE_CONFIRM_TEXT{12060};
constexpr TextId DELETE_CONFIRM_TEXT{12061};
constexpr TextId MEMBERS_LEFT_TEXT{12149};
constexpr TextId LEFT_FORM_TEXT{vantel::GUILD_NEWS_FORMS.left};
constexpr int NO_POSITION = vantel::NO_NEWS_ROLE;

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

}  // namespace

REGISTER_COMPONENT(UIGuildManagementPopup);

// The base takes the three wordings by value of their ids, so the shared questions speak of a
// guild without further overrides.
UIGuildManagementPopup::UIGuildManagementPopup()
    : GroupManagementMenu({.leaveConfirm = LEAVE_CONFIRM_TEXT,
                           .deleteConfirm = DELETE_CONFIRM_TEXT,
                           .membersLeft = MEMBERS_LEFT_TEXT}) {}

void UIGuildManagementPopup::Bind(Bindings& b) {
    GroupManagementMenu::Bind(b);
    b("_buttonGuildList", _buttonGuildList);
}

void UIGuildManagementPopup::InitOwnButtons() {
    // The menu stays under the list until its ranking is heard, so that a refusal leaves the menu in view.
    _buttonGuildList->SetOnClick(
        this, [this] { PushPanel<UIGuildListPopup>()->OnceHeard(Callback(this, [this] { Close(); })); });
}

// The ranking is open to every position, so the role is not consulted.
void UIGuildManagementPopup::SetOwnButtons(vantel::GuildMemberRole /*role*/) {
    _buttonGuildList->GetNode().SetActive(true);
}

// Built afresh on each call, so a changed role or member count shows at the next one. Without a
// stored guild the member count is 0.
GroupManagementMenu::Standing UIGuildManagementPopup::MyStanding() const {
    const auto& guild = Guild().MyGuildDto();
    return {.role = Guild().MyGuildMemberRoleType(),
            .mayAcceptMembers = Guild().MyGuildRoleData().canAcceptMember,
            .memberCount = guild ? guild->guildMembers.size() : 0,
            .groupId = Guild().GuildId()};
}

void UIGuildManagementPopup::OpenJoinList() {
    PushPanel<UIGuildJoinListPopup>();
}

Task<vantel::ResponseBase> UIGuildManagementPopup::Send(Act act, int guildId) {
    // Anything other than LEAVE disbands the guild, so a further Act value would need its own
    // branch here.
    return act == Act::LEAVE ? Guild().AsyncGuildLeave(guildId) : Guild().AsyncGuildDelete(guildId);
}

void UIGuildManagementPopup::AnnounceLeave(const std::string& nickname, int guildId) {
    // The guild id comes from the caller and is not read from the session, which may no longer
    // hold that guild after leaving.
    ChatSender::SendGuildSystemMessage(nickname, LEFT_FORM_TEXT, guildId, NO_POSITION);
}

void UIGuildManagementPopup::ReloadPanel() {
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->SetUI(GuildTabType::INFO);
    }
}

}  // namespace ember
