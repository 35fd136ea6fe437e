/*
 * Lets the player spend one of a limited number of combines on the troop's storage. Open stores
 * the caller's callback, wires the buttons, shows the count and pushes the panel; a tap on merge
 * sends the request, and its answer leads to a notice, the callback and the closing of the popup.
 */
#include "screens/shock_troop/UIShockTroopStorageMergePopup.h"

#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "screens/widgets/CountGauge.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId NONE_LEFT_TEXT{20924};
constexpr TextId REFUSED_TEXT{20925};
constexpr TextId MERGED_TEXT{20926};

}  // namespace

REGISTER_COMPONENT(UIShockTroopStorageMergePopup);

void UIShockTroopStorageMergePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textRemainCount", _textRemainCount);
    b("_uiButtonMerge", _uiButtonMerge);
    b("_buttonClose", _buttonClose);
}

void UIShockTroopStorageMergePopup::Open(std::function<void()> callback) {
    _callback = std::move(callback);
    Init();
    RefreshUI();
    PushPanel(*this);
}

void UIShockTroopStorageMergePopup::Init() {
    // Open runs at each showing, but the buttons need their handlers only once.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _buttonClose->SetOnClick(this, &UIShockTroopStorageMergePopup::OnBackBtnClick);
    _uiButtonMerge->TargetButton()->SetOnClick(this, &UIShockTroopStorageMergePopup::OnClickMerge);
}

void UIShockTroopStorageMergePopup::RefreshUI() {
    const int left = Player::ShockTroop::LeftCombineCount();
    _textRemainCount->SetText(CountGauge::Pair(left, *Player::ShockTroop::MaxCombineCount));
    _uiButtonMerge->DoClick(left > 0);
}

// A tap while a combine is on its way sends nothing, as the server would count a second combine.
void UIShockTroopStorageMergePopup::OnClickMerge() {
    if (Player::ShockTroop::IsCombining()) {
        return;
    }
    // Counted again at the tap, because the number on display dates from the last RefreshUI.
    if (Player::ShockTroop::LeftCombineCount() < 1) {
        UINoticeManager::ShowDefaultNotice(NONE_LEFT_TEXT);
        return;
    }
    (void)AsyncShockTroopStorageCombine();
}

Task<> UIShockTroopStorageMergePopup::AsyncShockTroopStorageCombine() {
    const vantel::ResponseGetShockTroopStorageList answer =
        co_await Player::ShockTroop::AsyncShockTroopStorageCombine();
    // A successCode of 0 means success here; other values give the refusal notice.
    UINoticeManager::ShowDefaultNotice(answer.successCode != 0 ? REFUSED_TEXT : MERGED_TEXT);
    // Runs after a refusal too, and before the popup closes, so the caller's list is already
    // redrawn when it comes back into view.
    if (_callback) {
        _callback();
    }
    OnBackBtnClick();
}

}  // namespace ember
