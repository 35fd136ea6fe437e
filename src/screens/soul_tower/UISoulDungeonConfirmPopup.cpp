/*
 * Lets the player enter one floor of the soul tower, by fighting it or by sweeping it, and draws
 * the list row of a floor. SetUI stores the stage and the floor index, and RefreshUI works out how
 * the entry would be paid and whether the floor is cleared. The enter button then goes through
 * Challenge or Sweep into Pay, which reads those stored flags, so a refresh has to come before a
 * click. Pay leaves the floor and the way of payment in the shared Player::Soul state for what
 * follows. The row keeps no payment state and hands its click to the callback it was given.
 */
#include "screens/soul_tower/UISoulDungeonConfirmPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/soul/Soul.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "screens/soul_tower/DungeonAds.h"
#include "screens/soul_tower/SoulTowerSweeps.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId SOUL_TOWER_TEXT{12715};
constexpr TextId FLOOR_TEXT{12721};
constexpr TextId CHALLENGE_TITLE_TEXT{10261};
constexpr TextId CHALLENGE_BUTTON_TEXT{11185};
constexpr TextId SWEEP_TITLE_TEXT{12725};
constexpr TextId SWEEP_BUTTON_TEXT{11094};
constexpr TextId NOT_CLEARED_TEXT{9215};
constexpr TextId LOCK_TEXT{10175};
constexpr const char* ROW_NAME_FORMAT = "● {0} {1}";

// Takes the number as the player reads it, counting from 1, while the popup and the rows hold
// indexes from 0. The lock text uses that gap: the row of index 4 is floor 5, and FloorName(4)
// names floor 4, the one below it.
std::string FloorName(int floorNumber) {
    return Localization::Dev(SOUL_TOWER_TEXT) + " " + Localization::Dev(FLOOR_TEXT, floorNumber);
}

bool HoldsAKey() {
    return UserInfoManager::Instance().Items().CheckItemEnough(SoulTowerSweeps::KEY_ITEM_ID, 1);
}

}  // namespace

REGISTER_COMPONENT(UISoulDungeonConfirmPopup);

void UISoulDungeonConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_goFreeText", _goFreeText);
    b("_goAdImage", _goAdImage);
    b("_goCostImage", _goCostImage);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
    b("_textButtonName", _textButtonName);
    b("_textTitle", _textTitle);
    b("EnterBtn", EnterBtn);
    b("TabBtnList", TabBtnList);
    b("_buttonClose", _buttonClose);
    b.Handler("OnTabBtnClick", &UISoulDungeonConfirmPopup::OnTabBtnClick);
    b.Handler("OnEnterBtnClick", &UISoulDungeonConfirmPopup::OnEnterBtnClick);
}

// The status bar has to follow the popup's visibility: opening and maximizing show it with the key
// item, closing and minimizing hide it again.
void UISoulDungeonConfirmPopup::OnOpen() {
    PopupStatusBar::Show(*this, {SoulTowerSweeps::KEY_ITEM_ID});
}

void UISoulDungeonConfirmPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UISoulDungeonConfirmPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UISoulDungeonConfirmPopup::OnMaximize() {
    PopupStatusBar::Show(*this, {SoulTowerSweeps::KEY_ITEM_ID});
}

void UISoulDungeonConfirmPopup::Init() {
    // SetUI calls this each time, so the guard keeps the close button from being wired again.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _buttonClose->SetOnClick(this, &UISoulDungeonConfirmPopup::OnBackBtnClick);
}

void UISoulDungeonConfirmPopup::SetUI(int64_t stageId, int index) {
    Init();
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    // Returns before a field is touched, so after an unknown stage the popup still holds the floor
    // it had.
    if (!stage) {
        return;
    }
    StageId = stageId;
    ThemeId = stage->ThemeId;
    CurIndex = index;
    RefreshUI();
    // RefreshUI has already drawn for curTabType, which outlives a call to SetUI; this only marks
    // the matching tab button.
    SetCurTabType(curTabType);
}

void UISoulDungeonConfirmPopup::Redraw() {
    // A StageId of 0 means that SetUI has not taken a stage yet, so there is no floor to draw.
    if (StageId != 0) {
        RefreshUI();
    }
}

void UISoulDungeonConfirmPopup::RefreshUI() {
    const SoulTowerTries tries = SoulTowerSweeps::TriesLeft();
    const SoulEntryPay pay = SoulTowerSweeps::ShowEntryCost(
        tries, {*_goFreeText, *_goAdImage, *_goCostImage, *_imageCost, *_textCost});
    _isFree = pay.isFree;
    _isAd = pay.isAd;
    // maxClear is the index of the highest cleared floor, not a count. With maxClear at 4 the
    // floors of index 0 to 4 are cleared and index 5 is not; at -1 none is.
    _isClear = tries.maxClear >= CurIndex;

    const std::string floor =
        Localization::Dev(SOUL_TOWER_TEXT) + " " + Localization::Dev(FLOOR_TEXT, CurIndex + 1);
    // The same three ways that Pay tries, so the button's state agrees with what a click can do.
    const bool canPay = _isFree || _isAd || HoldsAKey();
    if (curTabType == TabType::AUTO_PLAY) {
        EnterBtn->DoClick(canPay);
        _textTitle->SetText(Localization::Dev(CHALLENGE_TITLE_TEXT, floor));
        _textButtonName->SetText(Localization::Dev(CHALLENGE_BUTTON_TEXT));
        return;
    }
    // A sweep needs a cleared floor besides a way to pay, while the fight above needs only the
    // payment.
    EnterBtn->DoClick(canPay && _isClear);
    _textTitle->SetText(Localization::Dev(SWEEP_TITLE_TEXT, floor));
    _textButtonName->SetText(Localization::Dev(SWEEP_BUTTON_TEXT));
}

void UISoulDungeonConfirmPopup::SetCurTabType(TabType type) {
    curTabType = type;
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
}

void UISoulDungeonConfirmPopup::OnTabBtnClick(int index) {
    // The index comes from the tab button and must match the values of TabType: 0 fights, 1
    // sweeps.
    SetCurTabType(static_cast<TabType>(index));
    RefreshUI();
}

void UISoulDungeonConfirmPopup::OnEnterBtnClick() {
    if (curTabType == TabType::AUTO_CLEAR) {
        Sweep();
    } else {
        Challenge();
    }
}

// Goes by the free and ad flags of the last RefreshUI but counts the keys anew. In each branch
// DungeonPlayType is written before `then` runs, so the stage or the sweep that `then` starts
// finds it set.
void UISoulDungeonConfirmPopup::Pay(std::function<void()> then) {
    *Player::Soul::CurentDungeonId = CurIndex;
    if (_isFree) {
        *Player::Soul::DungeonPlayType = Player::DungeonPlayType::Free;
        then();
        return;
    }
    if (_isAd) {
        // The play type is set inside the callback, so it keeps its former value until the ad
        // helper calls back.
        DungeonAds::WatchRewardedAd(this, LogAdType::soulTower, [then = std::move(then)] {
            *Player::Soul::DungeonPlayType = Player::DungeonPlayType::AD;
            then();
        });
        return;
    }
    if (!HoldsAKey()) {
        CommonUI::ShowLackOfResourceNotice(SoulTowerSweeps::KEY_ITEM_ID);
        return;
    }
    // The key is spent when the clear is posted.
    *Player::Soul::DungeonPlayType = Player::DungeonPlayType::Currency;
    then();
}

void UISoulDungeonConfirmPopup::Challenge() {
    Pay([this] { EnterStage(); });
}

void UISoulDungeonConfirmPopup::EnterStage() {
    // Copied before the popup closes, so the event below does not depend on the popup's state
    // after OnBackBtnClick.
    const int64_t stageId = StageId;
    OnBackBtnClick();
    UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT, StageSelectEventData{stageId, false, 0});
    SoulTowerSweeps::SetEndPanelOn(true);
}

void UISoulDungeonConfirmPopup::Sweep() {
    // Checked ahead of Pay, so that no ad is shown for a floor that cannot be swept.
    if (!_isClear) {
        UINoticeManager::ShowDefaultNotice(NOT_CLEARED_TEXT);
        return;
    }
    Pay([this] { SendSweep(); });
}

// The popup stays open and redraws when the result closes.
void UISoulDungeonConfirmPopup::SendSweep() {
    SoulTowerSweeps::SendOne(Callback(this, &UISoulDungeonConfirmPopup::RefreshUI));
}

REGISTER_COMPONENT(ViewSoulTowerDungeonSlot);

void ViewSoulTowerDungeonSlot::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_goLock", _goLock);
    b("_textLock", _textLock);
    b("_buttonEnter", _buttonEnter);
    b("_goFreeText", _goFreeText);
    b("_goAdImage", _goAdImage);
    b("_goCostImage", _goCostImage);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
    b("_goReward", _goReward);
    b("UiItemSlots", UiItemSlots);
    b.Handler("OnEnterBtnClick", &ViewSoulTowerDungeonSlot::OnEnterBtnClick);
}

void ViewSoulTowerDungeonSlot::SetUI(int index, int64_t stageId, OnEnter onEnter) {
    CurIndex = index;
    CurStageId = stageId;
    onEnterClick = std::move(onEnter);
    _textName->SetText(Format(ROW_NAME_FORMAT, Localization::Dev(SOUL_TOWER_TEXT),
                              Localization::Dev(FLOOR_TEXT, index + 1)));
    const SoulTowerTries tries = SoulTowerSweeps::TriesLeft();
    // The index of the next floor to fight. With maxClear at 2 it is 3: rows 0 to 3 can be entered
    // and show their reward, row 4 and above show the lock.
    const int reached = tries.maxClear + 1;
    _buttonEnter->DoClick(reached >= index);
    SetActiveReward(reached >= index);
    _goLock->SetActive(reached < index);
    // The floor that must fall first.
    _textLock->SetText(Localization::Dev(LOCK_TEXT, FloorName(index)));
    // The returned payment is dropped, as the row only shows the cost and does not pay.
    SoulTowerSweeps::ShowEntryCost(tries,
                                   {*_goFreeText, *_goAdImage, *_goCostImage, *_imageCost, *_textCost});
}

void ViewSoulTowerDungeonSlot::OnEnterBtnClick() {
    // A row may be set up without a callback; a click then does nothing.
    if (onEnterClick) {
        onEnterClick(*this);
    }
}

void ViewSoulTowerDungeonSlot::SetActiveReward(bool flag) {
    _goReward->SetActive(flag);
}

}  // namespace ember
