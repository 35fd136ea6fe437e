/*
 * Shows one doll with its stats and lets the player upgrade or compose it, summon or dismiss it,
 * and step through a list of dolls. SetUI stores the list, the position and the doll id, and
 * RefreshUI draws everything from these and the player's data. The main button has two meanings:
 * the last doll of a line is upgraded, any other is composed into the next. Both paths check
 * first, change the doll, then take the gold and update the battle power. The status bar with the
 * player's gold is tied to the popup being in front.
 */
#include "screens/dolls/UIDollInfoPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/dolls/UIDollSlot.h"
#include "screens/hud/PopupStatusBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

namespace {

/// The currencies this popup spends, shown on the status bar while it is on top.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::GoldItemId};

constexpr TextId UPGRADE_LABEL_TEXT{10663};
constexpr TextId COMPOSE_LABEL_TEXT{10007};
constexpr TextId DISMISS_LABEL_TEXT{10069};
constexpr TextId SUMMON_LABEL_TEXT{32218};
constexpr TextId UPGRADE_NEEDS_COPIES_TEXT{9430};
constexpr TextId UPGRADED_TEXT{9436};
constexpr TextId UPGRADE_REFUSED_TEXT{10153};
constexpr TextId COMPOSE_NEEDS_COPIES_TEXT{10266};
constexpr TextId LAST_DOLL_NOT_COMPOSED_TEXT{10718};
constexpr TextId COMPOSED_TEXT{10286};
constexpr TextId COMPOSE_REFUSED_TEXT{10465};
constexpr TextId NOT_OWNED_TEXT{9620};
constexpr TextId DISMISSED_TEXT{9762};
constexpr TextId SUMMONED_TEXT{9941};
constexpr TextId NO_DOLL_LEFT_TEXT{15834};
constexpr TextId NO_DOLL_RIGHT_TEXT{15835};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Shows the lock notice itself, so callers return without a message of their own.
bool IsDollViewLocked() {
    return User().Contents().IsLockedContents(ContentsLockType::DOLL_VIEW, /*showNotice=*/true);
}

// Only tests the balance and shows the notice if it falls short; the caller takes the gold later
// with UseItem.
bool HasGold(Decimal cost) {
    if (User().Items().CheckItemEnough(GameVariables::GoldItemId, cost)) {
        return true;
    }
    CommonUI::ShowLackOfResourceNotice(GameVariables::GoldItemId);
    return false;
}

}  // namespace

REGISTER_COMPONENT(UIDollInfoPopup);

void UIDollInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b("_buttonLeft", _buttonLeft);
    b("_buttonRight", _buttonRight);
    b("DollSlot", DollSlot);
    b("NameText", NameText);
    b("EquipBtn", EquipBtn);
    b("UpgradeBtn", UpgradeBtn);
    b("UpgradeCostText", UpgradeCostText);
    b("StatListView", StatListView);
    b("BonusEffectDescText1", BonusEffectDescText1);
    b("BonusEffectDescText2", BonusEffectDescText2);
    b.Handler("OnEventBtnClick", &UIDollInfoPopup::OnEventBtnClick);
    b.Handler("OnEquipBtnClick", &UIDollInfoPopup::OnEquipBtnClick);
}

void UIDollInfoPopup::OnCreate() {
    // The list is given the vector itself in place of a count method, so its length follows
    // sortedStatList.
    StatListView->Init<UIDollInfoPopupStatSlot>(this, &UIDollInfoPopup::OnUpdateStatItem,
                                                &UIDollInfoPopup::sortedStatList);
}

// The index has to be the doll's position in the list passed along: the doll is drawn by its id,
// but the arrows step from the index, and nothing here compares the two.
void UIDollInfoPopup::SetUI(int64_t dollId, int index, std::vector<const DollInfoData*> dolls) {
    // The arrow handlers are hooked up once for the popup's life. They read _currentIndex at the
    // moment of the click, so later SetUI calls need no new ones.
    if (!_isInitialized) {
        _buttonLeft->SetOnClick(this, [this] { OnClickLeft(_currentIndex); });
        _buttonRight->SetOnClick(this, [this] { OnClickRight(_currentIndex); });
        _isInitialized = true;
    }
    _uiButtonLeft->GetNode().SetActive(true);
    _uiButtonRight->GetNode().SetActive(true);
    sortedDollDataList = std::move(dolls);
    _currentIndex = index;
    DollId = dollId;
    RefreshUI(true);
}

void UIDollInfoPopup::RefreshUI(bool reset) {
    const DollInfoData* row = TableManager::DollInfoTable().TryGetValue(DollId);
    if (!row) {
        return;
    }
    // With three dolls, index 0 passes false on the left and true on the right, and index 2 the
    // reverse. The size is cast to int before the subtraction, so an empty list gives -1 instead
    // of wrapping to a huge unsigned number.
    _uiButtonLeft->DoClick(_currentIndex > 0);
    _uiButtonRight->DoClick(_currentIndex < static_cast<int>(sortedDollDataList.size()) - 1);

    DollRules& dolls = User().Dolls();
    const UserDollInfo* owned = dolls.GetDollInfo(DollId);
    // A doll not owned is shown as if at level 1, and its next stats are those of level 1 too. An
    // owned doll at level 4 gets the stats of levels 4 and 5.
    const int level = owned ? owned->Level : 1;
    sortedStatList = DollRules::GetEquipDollStat(DollId, level);
    sortedNextStatList = DollRules::GetEquipDollStat(DollId, owned ? level + 1 : 1);
    // Both stat vectors have to be filled by now, because the list reads them through
    // OnUpdateStatItem.
    StatListView->Refresh(reset);

    BonusEffectDescText1->SetText(CommonUI::GetStatValueText(row->BonusStatType1, row->BonusStatValue1));
    BonusEffectDescText2->SetText(CommonUI::GetStatValueText(row->BonusStatType2, row->BonusStatValue2));
    DollSlot->SetUI(DollId, {}, 0);
    NameText->SetText(Localization::Dev(row->Name));

    if (DollRules::IsLastDoll(DollId)) {
        CommonUI::SetCostText(UpgradeCostText, DollRules::GetDollUpgradeCost(DollId, level));
        // Only ownership and copies count here; missing gold is reported when the button is
        // clicked.
        UpgradeBtn->DoClick(owned && owned->Count >= GameVariables::NeedDollCountForUpgrade);
        UpgradeBtn->SetBtnText(UPGRADE_LABEL_TEXT);
    } else {
        CommonUI::SetCostText(UpgradeCostText, DollRules::GetDollComposeCost(DollId));
        UpgradeBtn->DoClick(dolls.CanComposeDoll(DollId));
        UpgradeBtn->SetBtnText(COMPOSE_LABEL_TEXT);
    }
    EquipBtn->SetBtnText(dolls.IsEquippedDoll(DollId) ? DISMISS_LABEL_TEXT : SUMMON_LABEL_TEXT);
    EquipBtn->DoClick(owned != nullptr);
}

void UIDollInfoPopup::OnUpdateStatItem(int index, UIDollInfoPopupStatSlot& slot) {
    const StatData& stat = sortedStatList[index];
    // A next value is shown just for an owned last doll, the only kind that gains levels here. The
    // two lists are paired by index, and the size test covers a next list that is shorter.
    const bool comparesNext = DollRules::IsLastDoll(DollId) && User().Dolls().HasDoll(DollId) &&
                              index < static_cast<int>(sortedNextStatList.size());
    if (comparesNext) {
        slot.SetUI(stat.Type, stat.Value, sortedNextStatList[index].Value);
    } else {
        slot.SetUI(stat.Type, stat.Value);
    }
}

void UIDollInfoPopup::OnEventBtnClick() {
    // The same test picks the label and cost in RefreshUI, so the button does what it says.
    if (DollRules::IsLastDoll(DollId)) {
        OnUpgradeBtnClick();
    } else {
        OnComposeBtnClick();
    }
}

void UIDollInfoPopup::OnUpgradeBtnClick() {
    if (IsDollViewLocked()) {
        return;
    }
    DollRules& dolls = User().Dolls();
    if (!dolls.HasDoll(DollId) ||
        !dolls.CheckDollCountEnough(DollId, GameVariables::NeedDollCountForUpgrade)) {
        UINoticeManager::ShowDefaultNotice(UPGRADE_NEEDS_COPIES_TEXT);
        return;
    }
    // The cost is read before the upgrade because it depends on the current level. Going from
    // level 4 to 5 has to charge the price of level 4, and the same value is paid below.
    const Decimal cost = DollRules::GetDollUpgradeCost(DollId, dolls.GetDollLevel(DollId));
    if (!HasGold(cost)) {
        return;
    }
    // Gold is taken only after this succeeds, so a refused upgrade costs nothing.
    if (!dolls.UpgradeDoll(DollId)) {
        UINoticeManager::ShowDefaultNotice(UPGRADE_REFUSED_TEXT);
        return;
    }
    User().Items().UseItem(GameVariables::GoldItemId, cost, LogSourceType::doll);
    // The summoned doll's stats grow with its level.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
    // The level is read again here, so the notice names the new one.
    UINoticeManager::ShowDollNotice(DollId, Localization::Dev(UPGRADED_TEXT, dolls.GetDollLevel(DollId)));
}

void UIDollInfoPopup::OnComposeBtnClick() {
    if (IsDollViewLocked()) {
        return;
    }
    DollRules& dolls = User().Dolls();
    if (!dolls.HasDoll(DollId) ||
        !dolls.CheckDollCountEnough(DollId, GameVariables::NeedDollCountForUpgrade)) {
        UINoticeManager::ShowDefaultNotice(COMPOSE_NEEDS_COPIES_TEXT);
        return;
    }
    // OnEventBtnClick already sends last dolls to the upgrade; this keeps the rule for any other
    // caller, as a last doll has no next one to become.
    if (DollRules::IsLastDoll(DollId)) {
        UINoticeManager::ShowDefaultNotice(LAST_DOLL_NOT_COMPOSED_TEXT);
        return;
    }
    const Decimal cost = DollRules::GetDollComposeCost(DollId);
    if (!HasGold(cost)) {
        return;
    }
    // As with the upgrade, a refusal returns before the payment.
    if (!dolls.ComposeDoll(DollId)) {
        UINoticeManager::ShowDefaultNotice(COMPOSE_REFUSED_TEXT);
        return;
    }
    User().Items().UseItem(GameVariables::GoldItemId, cost, LogSourceType::doll);
    // A doll made for the first time brings its holding bonus.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // The notice shows the doll that was made, while the popup stays on the one whose copies were
    // used, and the refresh brings its button up to date.
    UINoticeManager::ShowDollNotice(DollRules::GetNextDollId(DollId), Localization::Dev(COMPOSED_TEXT));
    RefreshUI(false);
}

void UIDollInfoPopup::OnEquipBtnClick() {
    if (IsDollViewLocked()) {
        return;
    }
    DollRules& dolls = User().Dolls();
    if (!dolls.HasDoll(DollId)) {
        UINoticeManager::ShowDefaultNotice(NOT_OWNED_TEXT);
        return;
    }
    // One button serves both ways: the equipped doll is dismissed and any other owned doll is
    // summoned. UnEquipDoll takes no id, so it is called only when this doll is the equipped one.
    if (dolls.IsEquippedDoll(DollId)) {
        dolls.UnEquipDoll();
        UINoticeManager::ShowDefaultNotice(DISMISSED_TEXT);
    } else if (dolls.EquipDoll(DollId)) {
        UINoticeManager::ShowDefaultNotice(SUMMONED_TEXT);
    }
    // Summoning and dismissing both alter the stats, so the power is updated after either. The
    // popup then closes, which is why no RefreshUI follows.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    OnBackBtnClick();
}

// Index 0 is the left end and gives a notice; index 1 moves to 0.
void UIDollInfoPopup::OnClickLeft(int index) {
    if (index < 1) {
        UINoticeManager::ShowDefaultNotice(NO_DOLL_LEFT_TEXT);
        return;
    }
    ShowEntry(index - 1);
}

// The last position is the size minus one: with three dolls, index 2 gives the notice and index 1
// moves to 2.
void UIDollInfoPopup::OnClickRight(int index) {
    if (index >= static_cast<int>(sortedDollDataList.size()) - 1) {
        UINoticeManager::ShowDefaultNotice(NO_DOLL_RIGHT_TEXT);
        return;
    }
    ShowEntry(index + 1);
}

// The index is used unchecked, as both arrow handlers have tested the range. The index and the
// doll id have to change together, or the arrows would step from a different doll than the one
// drawn.
void UIDollInfoPopup::ShowEntry(int index) {
    _currentIndex = index;
    DollId = sortedDollDataList[index]->Id;
    RefreshUI(true);
}

void UIDollInfoPopup::OnOpen() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

// Shown again on return because OnMinimize hid it when another panel came in front.
void UIDollInfoPopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIDollInfoPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UIDollInfoPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
