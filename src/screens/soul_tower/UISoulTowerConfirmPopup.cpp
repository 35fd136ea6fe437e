/*
 * Sweeps the soul tower several times in one request, with the count chosen by a slider or by step
 * buttons. RefreshUI derives maxCount from the keys held, ClampCount pulls curCount into that
 * range and moves the slider to match, and UpdateAutoClearCountUI draws the texts and the cost.
 * The slider's own handler goes straight to the last of these. StartAutoClear compares the count
 * with the keys once more before it sends the sweep and closes the popup.
 */
#include "screens/soul_tower/UISoulTowerConfirmPopup.h"

#include <algorithm>
#include <cmath>

#include "core/math/Numbers.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/soul/Soul.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/soul_tower/SoulTowerSweeps.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/Wording.h"

namespace ember {

namespace {

constexpr int64_t SOUL_ENTRY_ITEM_ID = 20130;
// This value and the next are commands rather than steps: OnCountBtnClick jumps to the end of the
// range for them and adds other values to the count.
constexpr int MAX_COUNT_STEP = 999;
constexpr int RESET_COUNT_STEP = 0;
constexpr int64_t MOST_PLAYS = 10'000;
constexpr TextId TITLE_TEXT{21555};
constexpr TextId RETRY_COUNT_TEXT{21554};

Decimal KeysHeld() {
    return UserInfoManager::Instance().Items().GetItemCount(SOUL_ENTRY_ITEM_ID);
}

}  // namespace

REGISTER_COMPONENT(UISoulTowerConfirmPopup);

void UISoulTowerConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_textRetryCount", _textRetryCount);
    b("_sliderRetryCountGauge", _sliderRetryCountGauge);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
    b("_uiButtonSweep", _uiButtonSweep);
    b.Handler("OnCountBtnClick", &UISoulTowerConfirmPopup::OnCountBtnClick);
    b.Handler("OnSliderGaugeChange", &UISoulTowerConfirmPopup::OnSliderGaugeChange);
    b.Handler("OnEnterBtnClick", &UISoulTowerConfirmPopup::OnEnterBtnClick);
}

void UISoulTowerConfirmPopup::OnOpen() {
    PopupStatusBar::Show(*this, {SOUL_ENTRY_ITEM_ID});
}

void UISoulTowerConfirmPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UISoulTowerConfirmPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UISoulTowerConfirmPopup::OnMaximize() {
    PopupStatusBar::Show(*this, {SOUL_ENTRY_ITEM_ID});
}

void UISoulTowerConfirmPopup::Open() {
    RefreshUI();
    PushPanel(*this);
}

void UISoulTowerConfirmPopup::SetUI() {
    RefreshUI();
}

void UISoulTowerConfirmPopup::Redraw() {
    RefreshUI();
}

// maxCount is at least 1 even with no key at all, so the popup then offers 1 of 1 and the check in
// StartAutoClear is what stops the sweep. With 25,000 keys it is 10,000.
void UISoulTowerConfirmPopup::RefreshUI() {
    _textTitle->SetText(Localization::Dev(TITLE_TEXT));
    // The keys held, taken wide, up to the most plays that the server takes in one sweep.
    maxCount = static_cast<int>(std::clamp<int64_t>(GameExtensions::ToLong(KeysHeld()), 1, MOST_PLAYS));
    ClampCount();
}

// Cuts the count to maxCount and lifts 0 to 1. If 7 was chosen and 5 keys are left, the count
// becomes 5 and the slider stands at 1.0.
void UISoulTowerConfirmPopup::ClampCount() {
    curCount = std::min(curCount, maxCount);
    if (curCount == 0 && maxCount >= 1) {
        curCount = 1;
    }
    // Set without a notification, so that this write does not come back through
    // OnSliderGaugeChange and change the count it was made from.
    _sliderRetryCountGauge->SetValueWithoutNotify(
        maxCount > 0 ? static_cast<float>(curCount) / static_cast<float>(maxCount) : 0);
    UpdateAutoClearCountUI();
}

void UISoulTowerConfirmPopup::UpdateAutoClearCountUI() {
    _textRetryCount->SetText(Localization::Dev(RETRY_COUNT_TEXT, curCount, maxCount));
    // Without the item's row the cost and the button stay as they were; only the count text is
    // new.
    if (!TableManager::ItemInfoTable().TryGetValue(SOUL_ENTRY_ITEM_ID)) {
        return;
    }
    CommonUI::SetCostImage(_imageCost, SOUL_ENTRY_ITEM_ID);
    _textCost->SetText(CommonUI::GetCostText(Decimal(curCount)));
    _uiButtonSweep->GetNode().SetActive(true);
    _uiButtonSweep->DoClick(true);
}

// Turns the slider's share into a count of at least 1. At 0.5 of 5 keys the product is 2.5 and the
// count 2; at 0 it is 1. The slider is not written back, so it stays where the player drags it
// instead of snapping to the count.
void UISoulTowerConfirmPopup::OnSliderGaugeChange() {
    if (maxCount < 1) {
        curCount = 1;
    } else {
        // Halves go to the even count.
        const float product = _sliderRetryCountGauge->Value() * static_cast<float>(maxCount);
        curCount = std::max(1, static_cast<int>(std::nearbyint(product)));
    }
    UpdateAutoClearCountUI();
}

void UISoulTowerConfirmPopup::OnCountBtnClick(int count) {
    switch (count) {
        case MAX_COUNT_STEP:
            curCount = maxCount;
            break;
        case RESET_COUNT_STEP:
            curCount = 0;
            break;
        default:
            curCount += count;
            break;
    }
    // A large step down can pass zero: 3 with a step of -10 gives -7, which becomes 0 here and 1
    // in ClampCount. A reset ends at 1 in the same way.
    curCount = std::max(curCount, 0);
    ClampCount();
}

void UISoulTowerConfirmPopup::OnEnterBtnClick() {
    StartAutoClear();
}

void UISoulTowerConfirmPopup::StartAutoClear() {
    // Reads the keys again, because the count can be 1 without a key and the keys may have changed
    // since the last refresh.
    if (KeysHeld() < curCount) {
        CommonUI::ShowLackOfResourceNotice(SOUL_ENTRY_ITEM_ID);
        return;
    }
    *Player::Soul::DungeonPlayType = Player::DungeonPlayType::Currency;
    SoulTowerSweeps::Send({0, 0, curCount}, Callback(this, &UISoulTowerConfirmPopup::RefreshUI));
    OnBackBtnClick();
}

}  // namespace ember
