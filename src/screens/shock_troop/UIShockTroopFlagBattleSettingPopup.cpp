/*
 * Lets the player arrange the order in which the troop's members defend and send it. Opening
 * fetches the troop first and pushes the panel only on success, with the rows already filled from
 * the session's stored record. From then on the order lives in the rows' own Data: the save reads
 * it back from there, not from shockTroopMemberList, which keeps the order last fetched. After a
 * save the troop is fetched again and the rows are rebuilt.
 */
#include "screens/shock_troop/UIShockTroopFlagBattleSettingPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/guild/DragAndDrop.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId SAVE_CONFIRM_TEXT{15753};
constexpr TextId SAVED_TEXT{15754};
constexpr TextId FAILED_TEXT{11375};

ShockTroopCalls& ShockTroops() {
    return QXVantelManager::Instance().Of<ShockTroopCalls>();
}

}  // namespace

REGISTER_COMPONENT(UIShockTroopFlagBattleSettingPopup);

void UIShockTroopFlagBattleSettingPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_buttonSave", _buttonSave);
    b("_goEmptyGuide", _goEmptyGuide);
    b("_viewGuildMemberSlots", _viewGuildMemberSlots);
}

void UIShockTroopFlagBattleSettingPopup::Open() {
    (void)AsyncOpen();
}

// A fetch that fails, refused or raising, leaves the popup closed: it would show no member.
Task<> UIShockTroopFlagBattleSettingPopup::AsyncOpen() {
    // Declared outside the block so that the lock has ended before the notice or the panel comes
    // up.
    bool isRead = false;
    {
        // The player waits for the troop: come later, the order would open over whatever came since.
        const InputLock lock(true);
        isRead = co_await AsyncRefreshMemberData();
    }
    if (!isRead) {
        UINoticeManager::ShowDefaultNotice(FAILED_TEXT);
        co_return;
    }
    // The rows are filled before the push, so the panel never appears with the members of an
    // earlier opening.
    Init();
    RefreshUI();
    PushPanel(*this);
}

Task<bool> UIShockTroopFlagBattleSettingPopup::AsyncRefreshMemberData() {
    // Only success is handed back. The members themselves are read afterwards from MyShockTroopDto
    // by RefreshUI.
    const vantel::ResponseMyShockTroopDto troop =
        co_await vantel::RefusedWhenUnanswered(ShockTroops().AsyncGetMyShockTroop());
    co_return troop.IsSuccess();
}

void UIShockTroopFlagBattleSettingPopup::Init() {
    // AsyncOpen comes through here at each opening, while the two handlers need setting only once.
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &UIShockTroopFlagBattleSettingPopup::OnClickClose);
    _buttonSave->SetOnClick(this, &UIShockTroopFlagBattleSettingPopup::OnClickSave);
}

void UIShockTroopFlagBattleSettingPopup::OnClickClose() {
    PopPanel();
}

void UIShockTroopFlagBattleSettingPopup::RefreshUI() {
    const auto& troop = ShockTroops().MyShockTroopDto();
    // A copy, so the list does not change under the rows when a later fetch replaces the stored
    // troop. No troop gives an empty list, which brings up the guide.
    shockTroopMemberList = troop ? troop->shockTroopMembers : std::vector<vantel::ShockTroopMemberUnitDto>{};
    _goEmptyGuide->SetActive(shockTroopMemberList.empty());
    for (const Ref<ViewGuildMemberSlot>& slot : _viewGuildMemberSlots) {
        slot->SetActive(false);
    }
    // With 3 members and 10 slots, slots 0 to 2 are filled and the other seven stay hidden by the
    // loop above.
    const size_t shown = std::min(shockTroopMemberList.size(), _viewGuildMemberSlots.size());
    for (size_t index = 0; index < shown; ++index) {
        OnUpdateMemberItem(static_cast<int>(index), *_viewGuildMemberSlots[index]);
    }
}

void UIShockTroopFlagBattleSettingPopup::OnUpdateMemberItem(int index, ViewGuildMemberSlot& slot) {
    if (index < 0 || index >= static_cast<int>(shockTroopMemberList.size())) {
        slot.SetActive(false);
        return;
    }
    // The slot gets its own copy of the member, which Redraw and DefenceOrder read later.
    slot.Data = shockTroopMemberList[index];
    DrawShockTroopMember(slot, slot.Data);
}

void UIShockTroopFlagBattleSettingPopup::Redraw() {
    for (const Ref<ViewGuildMemberSlot>& slot : _viewGuildMemberSlots) {
        // A hidden slot may still hold a member from an earlier drawing, so it is passed over.
        if (slot->GetNode().ActiveSelf()) {
            slot->SetTextState(GuildMemberRows::StateText(slot->Data.lastUpdateTime));
        }
    }
}

std::vector<int> UIShockTroopFlagBattleSettingPopup::DefenceOrder() const {
    std::vector<int> order;
    // The same bound as in RefreshUI, so that no slot left unfilled adds an id. Members 11, 12, 13
    // with the first and last rows swapped give {13, 12, 11}.
    const size_t shown = std::min(shockTroopMemberList.size(), _viewGuildMemberSlots.size());
    for (size_t index = 0; index < shown; ++index) {
        order.push_back(_viewGuildMemberSlots[index]->Data.characterId);
    }
    return order;
}

void UIShockTroopFlagBattleSettingPopup::OnClickSave() {
    // The order is read when the left button is clicked, not when this popup is made.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(SAVE_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { (void)AsyncShockTroopDefenseOrderModify(); })});
}

Task<> UIShockTroopFlagBattleSettingPopup::AsyncShockTroopDefenseOrderModify() {
    const InputLock lock(true);
    const vantel::ResponseBase answer =
        co_await ShockTroops().AsyncShockTroopDefenseOrderModify(DefenceOrder());
    UINoticeManager::ShowDefaultNotice(answer.IsSuccess() ? SAVED_TEXT : FAILED_TEXT);
    // Runs whatever the answer was: the rows are redrawn from the stored record, which replaces
    // what was dragged.
    co_await AsyncRefreshMemberData();
    RefreshUI();
}

}  // namespace ember
