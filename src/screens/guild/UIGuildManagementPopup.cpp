#include "screens/guild/UIGuildManagementPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "screens/guild/UIGuildJoinListPopup.h"
#include "screens/guild/UIGuildListPopup.h"
#include "screens/guild/UIGuildPanel.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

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

void ReloadPanel() {
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->SetUI(GuildTabType::INFO);
    }
}

}  // namespace

REGISTER_COMPONENT(UIGuildManagementPopup);

void UIGuildManagementPopup::Bind(Bindings& b) {
    b("_buttonClose", _buttonClose);
    b("_buttonJoinList", _buttonJoinList);
    b("_buttonGuildList", _buttonGuildList);
    b("_buttonLeave", _buttonLeave);
    b("_buttonDelete", _buttonDelete);
}

void UIGuildManagementPopup::Open() {
    Init();
    SetUI();
    GetNode().SetActive(true);
}

void UIGuildManagementPopup::Close() {
    GetNode().SetActive(false);
}

void UIGuildManagementPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &UIGuildManagementPopup::Close);
    _buttonJoinList->SetOnClick(this, [this] {
        PushPanel<UIGuildJoinListPopup>();
        Close();
    });
    _buttonGuildList->SetOnClick(this, [this] {
        PushPanel<UIGuildListPopup>();
        Close();
    });
    _buttonLeave->SetOnClick(this, [this] {
        OnClickLeave();
        Close();
    });
    _buttonDelete->SetOnClick(this, [this] {
        OnClickDelete();
        Close();
    });
}

void UIGuildManagementPopup::SetUI() {
    const bool isMaster = Guild().MyGuildMemberRoleType() == vantel::GuildMemberRole::Master;
    _buttonJoinList->GetNode().SetActive(Guild().MyGuildRoleData().canAcceptMember);
    _buttonGuildList->GetNode().SetActive(true);
    _buttonLeave->GetNode().SetActive(!isMaster);
    _buttonDelete->GetNode().SetActive(isMaster);
}

void UIGuildManagementPopup::OnClickLeave() {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(LEAVE_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { (void)AsyncLeave(); })});
}

void UIGuildManagementPopup::OnClickDelete() {
    const auto& guild = Guild().MyGuildDto();
    if (guild && guild->guildMembers.size() > 1) {
        UINoticeManager::ShowDefaultNotice(MEMBERS_LEFT_TEXT);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(DELETE_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { (void)AsyncDelete(); })});
}

Task<> UIGuildManagementPopup::AsyncLeave() {
    const InputLock lock(true);
    const int guildId = Guild().GuildId();
    const vantel::ResponseBase answer = co_await Guild().AsyncGuildLeave(guildId);
    if (answer.IsSuccess()) {
        const std::string me = UserInfoManager::Instance().Account().GetUserName();
        ChatSender::SendGuildSystemMessage(me, LEFT_FORM_TEXT, guildId, NO_POSITION);
    }
    ReloadPanel();
}

Task<> UIGuildManagementPopup::AsyncDelete() {
    const InputLock lock(true);
    co_await Guild().AsyncGuildDelete(Guild().GuildId());
    ReloadPanel();
}

}  // namespace ember
