/*
 * Draws one passive of a dark power in one of three shapes: to acquire, to change an owned step,
 * or as plain information. The two openers record what was asked for in opening and givenConfirm,
 * draw the passive and call Redraw, which can run again later without the opener. Redraw works out
 * the shape from the player's state at that moment and sets onConfirm to match. The button calls
 * onConfirm and hands over the popup, so closing it is left to the callback.
 */
#include "screens/dark_powers/UIDarkPowerAcquirePopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "screens/passives/UIUserPassiveSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/EffectTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"

namespace ember {

namespace {

constexpr TextId ACQUIRE_TITLE_TEXT{10556};
constexpr TextId ACQUIRE_BUTTON_TEXT{10481};
constexpr TextId CHANGE_TITLE_TEXT{10845};
constexpr TextId CHANGE_BUTTON_TEXT{10128};

}  // namespace

REGISTER_COMPONENT(UIDarkPowerAcquirePopup);

void UIDarkPowerAcquirePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ExpandedSize", ExpandedSize);
    b("MinimizedSize", MinimizedSize);
    b("ChangeModeSize", ChangeModeSize);
    b("PassiveSlot", PassiveSlot);
    b("DescText", DescText);
    b("AcquireTitleText", AcquireTitleText);
    b("AcquireBtn", AcquireBtn);
    b("CostObj", CostObj);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("rt", rt);
    b.Handler("OnAcquireBtnClick", &UIDarkPowerAcquirePopup::OnAcquireBtnClick);
}

void UIDarkPowerAcquirePopup::ShowPassive(UserPassiveType type, int level) {
    PassiveType = type;
    PassiveLevel = level;
    PassiveSlot->SetUI(type, level, {});
    DescText->SetText(CommonGame::GetUserPassiveDesc(type, level));
}

void UIDarkPowerAcquirePopup::SetUI(UserPassiveType type, int level, OnConfirm confirm) {
    opening = Opening::ACQUIRE;
    givenConfirm = std::move(confirm);
    ShowPassive(type, level);
    Redraw();
}

void UIDarkPowerAcquirePopup::SetChangeDarkPowerUI(int64_t darkPowerId, UserPassiveType type, int level,
                                                   OnConfirm confirm) {
    // An unknown id leaves before anything is stored, so the former opening, passive and callback
    // stay in force.
    if (!TableManager::DarkPowerInfoTable().TryGetValue(darkPowerId)) {
        return;
    }
    opening = Opening::CHANGE;
    changedDarkPowerId = darkPowerId;
    givenConfirm = std::move(confirm);
    ShowPassive(type, level);
    Redraw();
}

void UIDarkPowerAcquirePopup::Redraw() {
    if (opening == Opening::ACQUIRE) {
        DrawAcquire();
    } else if (opening == Opening::CHANGE) {
        DrawChange();
    }
}

void UIDarkPowerAcquirePopup::DrawAcquire() {
    // Everything DrawChange may have hidden, narrowed or relabelled is set again here, as one
    // popup can be opened first for a change and then for an acquisition.
    isChangeMode = false;
    onConfirm = givenConfirm;
    rt->SetWidth(ExpandedSize.x);
    AcquireTitleText->GetNode().SetActive(true);
    AcquireTitleText->SetText(Localization::Dev(ACQUIRE_TITLE_TEXT));
    AcquireBtn->GetNode().SetActive(true);
    AcquireBtn->SetBtnText(ACQUIRE_BUTTON_TEXT);
    AcquireBtn->DoClick(UserInfoManager::Instance().DarkPowers().CanAddDarkPower());
    CostObj->SetActive(false);
}

void UIDarkPowerAcquirePopup::DrawChange() {
    DarkPowerRules& powers = UserInfoManager::Instance().DarkPowers();
    int index = 0;
    DarkPowerRules::GetDarkPowerSelectedIndexByPassiveType(changedDarkPowerId, PassiveType, index);
    const UserDarkPowerInfo* owned = powers.GetDarkPowerData(changedDarkPowerId);
    // A step that is not owned, or that already has this passive, gives plain information. With
    // SelectedPassiveIndex 1 and a shown index of 2 the change is offered; once the step holds 2,
    // the next redraw finds them equal and takes the title, button and cost away.
    isChangeMode = owned && owned->SelectedPassiveIndex != index;
    AcquireTitleText->GetNode().SetActive(isChangeMode);
    AcquireBtn->GetNode().SetActive(isChangeMode);
    CostObj->SetActive(isChangeMode);
    if (!isChangeMode) {
        // Disarms the click while givenConfirm keeps the callback, so a later redraw can arm it
        // again.
        onConfirm = {};
        rt->SetWidth(MinimizedSize.x);
        return;
    }
    onConfirm = givenConfirm;
    rt->SetWidth(ChangeModeSize.x);
    AcquireTitleText->SetText(Localization::Dev(CHANGE_TITLE_TEXT));
    AcquireBtn->SetBtnText(CHANGE_BUTTON_TEXT);
    ChangeDarkPowerError error = ChangeDarkPowerError::NONE;
    AcquireBtn->DoClick(powers.CanChangeDarkPower(changedDarkPowerId, index, error));
    CommonUI::SetCostImage(CostImage, GameVariables::BlueGemItemId);
    CommonUI::SetCostText(CostText, GameVariables::ChangeDarkPowerCost);
}

void UIDarkPowerAcquirePopup::OnAcquireBtnClick() {
    // Called through a copy: the callback may lead to a redraw, and that assigns onConfirm while
    // the function is still running.
    if (const OnConfirm confirm = onConfirm) {
        confirm(*this);
    }
}

}  // namespace ember
