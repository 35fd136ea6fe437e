#include "screens/guild/UIGuildJoinListPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId GUILD_FULL_TEXT{12158};
constexpr TextId AUTO_JOIN_CONFIRM_TEXT{12152};

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

int StoredJoinType() {
    const auto& guild = Guild().MyGuildDto();
    return guild ? guild->joinType : static_cast<int>(vantel::GuildJoinType::Automatic);
}

}  // namespace

REGISTER_COMPONENT(UIGuildJoinListPopup);

void UIGuildJoinListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_goEmptyGuide", _goEmptyGuide);
    b("_buttonJoinType", _buttonJoinType);
    b("_goJoinTypeCheckmark", _goJoinTypeCheckmark);
}

void UIGuildJoinListPopup::OnOpen() {
    Init();
    (void)AsyncRefreshUI();
}

void UIGuildJoinListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    lastMemberCount = -1;
    ReadJoinType();
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonJoinType->SetOnClick(this, &UIGuildJoinListPopup::OnClickJoinType);
}

void UIGuildJoinListPopup::ReadJoinType() {
    _isAutoJoin = StoredJoinType() == static_cast<int>(vantel::GuildJoinType::Automatic);
    _goJoinTypeCheckmark->SetActive(_isAutoJoin);
}

Task<> UIGuildJoinListPopup::AsyncRefreshUI() {
    const InputLock lock(true);
    const vantel::ResponseGuildJoinListDto answer =
        co_await Guild().AsyncGetGuildJoinList(Guild().GuildId(), REQUEST_START, REQUEST_LENGTH);
    guildMemberList = answer.requests;
    RefreshUI();
}

void UIGuildJoinListPopup::RefreshUI() {
    ReadJoinType();
    const int count = OnGetMemberItemCount();
    _goEmptyGuide->SetActive(count == 0);
    if (lastMemberCount < 0 || count != lastMemberCount) {
        lastMemberCount = count;
        _reuseScrollView->Init<ViewGuildMemberSlot>(this, &UIGuildJoinListPopup::OnUpdateMemberItem,
                                                    &UIGuildJoinListPopup::OnGetMemberItemCount);
    }
    _reuseScrollView->Refresh(true);
}

int UIGuildJoinListPopup::OnGetMemberItemCount() const {
    return static_cast<int>(guildMemberList.size());
}

void UIGuildJoinListPopup::OnUpdateMemberItem(int index, ViewGuildMemberSlot& row) {
    if (index < 0 || index >= OnGetMemberItemCount()) {
        row.SetActive(false);
        return;
    }
    const vantel::GuildMemberUnitDto request = guildMemberList[index];
    const int id = request.characterId;
    row.SetTextUserName(request.characterNickname)
        .SetTextPosition("")
        .SetTextScore("")
        .SetTextStage(GuildMemberRows::StageText(request.stage))
        .SetTextState(GuildMemberRows::StateText(request.lastUpdateTime))
        .SetOnClickConfirm([this, id] { OnClickConfirm(id); })
        .SetOnClickReject([this, id] { (void)AsyncReject(id); })
        .SetActiveManagementButton(false)
        .SetActiveConfirmButton(true)
        .SetActiveRejectButton(true)
        .SetOnClickProfile([id] { GuildMemberRows::OpenProfile(id); })
        .SetImageProfile(GuildMemberRows::PortraitOf(request.appearanceType))
        .SetActive(true);
}

void UIGuildJoinListPopup::OnClickConfirm(int characterId) {
    const auto& guild = Guild().MyGuildDto();
    if (guild && guild->currentMemberCount == guild->maxMemberCount) {
        UINoticeManager::ShowDefaultNotice(GUILD_FULL_TEXT);
        return;
    }
    (void)AsyncConfirm(characterId);
}

Task<> UIGuildJoinListPopup::AsyncConfirm(int characterId) {
    const InputLock lock(true);
    co_await Guild().AsyncGuildJoinConfirm(Guild().GuildId(), {characterId});
    co_await AsyncRefreshUI();
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->SetUI(GuildTabType::INFO);
    }
}

Task<> UIGuildJoinListPopup::AsyncReject(int characterId) {
    const InputLock lock(true);
    co_await Guild().AsyncGuildJoinReject(Guild().GuildId(), {characterId});
    co_await AsyncRefreshUI();
}

void UIGuildJoinListPopup::OnClickJoinType() {
    if (_isAutoJoin) {
        _isAutoJoin = false;
        (void)AsyncModifyInfoGuild();
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(AUTO_JOIN_CONFIRM_TEXT), BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, [this] {
                                                   _isAutoJoin = true;
                                                   (void)AsyncModifyInfoGuild();
                                               })});
}

Task<> UIGuildJoinListPopup::AsyncModifyInfoGuild() {
    const InputLock lock(true);
    const auto joinType = _isAutoJoin ? vantel::GuildJoinType::Automatic : vantel::GuildJoinType::Approval;
    const auto& guild = Guild().MyGuildDto();
    const std::string notice = guild ? guild->notice : std::string{};
    co_await Guild().AsyncModifyInfoGuild(Guild().GuildId(), static_cast<int>(joinType), notice);
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->SetUI(GuildTabType::INFO, Callback(this, &UIGuildJoinListPopup::RefreshUI));
    }
}

}  // namespace ember
