#include "screens/shock_troop/UIShockTroopJoinListPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId TROOP_FULL_TEXT{12158};
constexpr TextId AUTO_JOIN_CONFIRM_TEXT{12152};

ShockTroopCalls& ShockTroops() {
    return QXVantelManager::Instance().Of<ShockTroopCalls>();
}

vantel::ShockTroopUnitDto StoredTroop() {
    return ShockTroops().MyShockTroopDto().value_or(vantel::ShockTroopUnitDto{});
}

}  // namespace

REGISTER_COMPONENT(UIShockTroopJoinListPopup);

void UIShockTroopJoinListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_goEmptyGuide", _goEmptyGuide);
    b("_buttonJoinType", _buttonJoinType);
    b("_goJoinTypeCheckmark", _goJoinTypeCheckmark);
}

void UIShockTroopJoinListPopup::OnOpen() {
    Init();
    (void)AsyncRefreshUI();
}

void UIShockTroopJoinListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _uIShockTroopPanel = UIManagedPanel::Get<UIShockTroopPanel>();
    lastMemberCount = -1;
    ReadJoinType();
    _buttonClose->SetOnClick(this, &UIShockTroopJoinListPopup::OnClickClose);
    _buttonJoinType->SetOnClick(this, &UIShockTroopJoinListPopup::OnClickJoinType);
}

void UIShockTroopJoinListPopup::OnClickClose() {
    PopPanel();
}

void UIShockTroopJoinListPopup::ReadJoinType() {
    _isAutoJoin = StoredTroop().joinType == vantel::ShockTroopUnitDto::JOIN_AUTOMATIC;
    _goJoinTypeCheckmark->SetActive(_isAutoJoin);
}

Task<> UIShockTroopJoinListPopup::AsyncRefreshUI() {
    const InputLock lock(true);
    vantel::ResponseShockTroopJoinListDto answer =
        co_await ShockTroops().AsyncGetShockTroopJoinList(StoredTroop().id, REQUEST_START, REQUEST_LENGTH);
    if (answer.requests) {
        shockTroopMemberList = std::move(*answer.requests);
    }
    RefreshUI();
}

void UIShockTroopJoinListPopup::RefreshUI() {
    ReadJoinType();
    const int count = OnGetMemberItemCount();
    _goEmptyGuide->SetActive(count == 0);
    if (lastMemberCount < 0 || count != lastMemberCount) {
        lastMemberCount = count;
        _reuseScrollView->Init<ViewGuildMemberSlot>(this, &UIShockTroopJoinListPopup::OnUpdateMemberItem,
                                                    &UIShockTroopJoinListPopup::OnGetMemberItemCount);
    }
    _reuseScrollView->Refresh(true);
}

int UIShockTroopJoinListPopup::OnGetMemberItemCount() const {
    return static_cast<int>(shockTroopMemberList.size());
}

void UIShockTroopJoinListPopup::OnUpdateMemberItem(int index, ViewGuildMemberSlot& row) {
    if (index < 0 || index >= OnGetMemberItemCount()) {
        row.SetActive(false);
        return;
    }
    const vantel::ShockTroopMemberUnitDto& request = shockTroopMemberList[index];
    const int id = request.characterId;
    row.SetTextUserName(request.characterNickname)
        .SetTextPosition("")
        .SetTextScore("")
        .SetTextStage(GuildMemberRows::StageText(request.stage))
        .SetTextState(GuildMemberRows::StateText(request.lastUpdateTime))
        .SetOnClickConfirm([this, id] { OnClickConfirm(id); })
        .SetOnClickReject([this, id] { OnClickReject(id); })
        .SetActiveManagementButton(false)
        .SetActiveConfirmButton(true)
        .SetActiveRejectButton(true)
        .SetOnClickProfile([id] { GuildMemberRows::OpenProfile(id); })
        .SetImageProfile(GuildMemberRows::PortraitOf(request.appearanceType))
        .SetActive(true);
}

void UIShockTroopJoinListPopup::OnClickConfirm(int characterId) {
    if (StoredTroop().IsFull()) {
        UINoticeManager::ShowDefaultNotice(TROOP_FULL_TEXT);
        return;
    }
    (void)AsyncConfirm(characterId);
}

Task<> UIShockTroopJoinListPopup::AsyncConfirm(int characterId) {
    const InputLock lock(true);
    co_await ShockTroops().AsyncShockTroopJoinConfirm(StoredTroop().id, {characterId});
    co_await AsyncRefreshUI();
    ReloadPanel({});
}

void UIShockTroopJoinListPopup::OnClickReject(int characterId) {
    (void)AsyncReject(characterId);
}

Task<> UIShockTroopJoinListPopup::AsyncReject(int characterId) {
    const InputLock lock(true);
    co_await ShockTroops().AsyncShockTroopJoinReject(StoredTroop().id, {characterId});
    co_await AsyncRefreshUI();
}

void UIShockTroopJoinListPopup::OnClickJoinType() {
    if (_isAutoJoin) {
        _isAutoJoin = false;
        (void)AsyncModifyInfoShockTroop();
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(AUTO_JOIN_CONFIRM_TEXT), BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, [this] {
                                                   _isAutoJoin = true;
                                                   (void)AsyncModifyInfoShockTroop();
                                               })});
}

// The checkmark follows the troop that the panel fetches afterwards, so it shows what the server holds.
Task<> UIShockTroopJoinListPopup::AsyncModifyInfoShockTroop() {
    const InputLock lock(true);
    const int joinType =
        _isAutoJoin ? vantel::ShockTroopUnitDto::JOIN_AUTOMATIC : vantel::ShockTroopUnitDto::JOIN_BY_REQUEST;
    const vantel::ShockTroopUnitDto troop = StoredTroop();
    co_await ShockTroops().AsyncModifyInfoShockTroop(troop.id, joinType, troop.notice);
    ReloadPanel(Callback(this, &UIShockTroopJoinListPopup::RefreshUI));
}

void UIShockTroopJoinListPopup::ReloadPanel(std::function<void()> callback) {
    if (_uIShockTroopPanel) {
        _uIShockTroopPanel->SetUI(static_cast<int>(ShockTroopTabType::INFO), std::move(callback));
    }
}

}  // namespace ember
