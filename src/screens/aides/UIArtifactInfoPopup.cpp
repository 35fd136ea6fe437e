/*
 * Shows one artifact in a popup with four modes, equip, upgrade, compose and polishing, of which
 * curType names the current one. SetEquipUI prepares it for a slot of an aide, SetInfoUI for
 * browsing the grades with AideId at 0. RefreshUI draws the common part and then calls the four
 * mode refreshes, each of which returns at once unless its mode is current. An action asks the
 * rules first and stops with their reason on a refusal; on success it saves, updates the battle
 * power, and either redraws or closes the popup.
 */
#include "screens/aides/UIArtifactInfoPopup.h"

#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "player/wording/PlayerTexts.h"
#include "screens/aides/UIArtifactSlots.h"
#include "screens/aides/UIPolishingArtifactResultPopup.h"
#include "screens/hud/PopupStatusBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

using enum ArtifactInfoPopupType;

constexpr TextId POLISHING_LEVEL_TEXT{10436};
constexpr TextId UNEQUIP_TEXT{10069};
constexpr TextId EQUIP_TEXT{9545};
constexpr TextId TAKE_FROM_OTHER_TEXT{10210};
constexpr TextId NO_TEXT{10803};
constexpr TextId UPGRADED_TEXT{9949};
constexpr TextId COMPOSED_TEXT{9658};
constexpr TextId CHANCE_TEXT{9649};
constexpr TextId NO_NEXT_GRADE_TEXT{10410};
constexpr TextId NO_PREVIOUS_GRADE_TEXT{9855};
constexpr TextId ARROWS_IN_EQUIP_TEXT{10084};
constexpr const char* RESULT_FX = "UI_Fx_Universal";
constexpr int TOP_GRADE = 5;
constexpr int SAVE_AT_ONCE = 100;
/// Upgrades and composes are pressed again and again, so only some of them upload at once.
constexpr int SAVE_NOW_AND_THEN = 2;
// The artifact stands alone in the centre, or 150 to the left of it with its next grade 150 to the
// right.
const Vector2 CENTRED_POSITION{0, -130};
const Vector2 LEFT_POSITION{-150, -130};
const Vector2 RIGHT_POSITION{150, -130};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

ArtifactRules& Artifacts() {
    return User().Artifacts();
}

AideRules& Aides() {
    return User().Aides();
}

/// The artifact of the same group a grade away, or 0.
int64_t ArtifactOfGrade(int64_t artifactId, int by) {
    const ArtifactInfoData* row = TableManager::ArtifactInfoTable().GetValue(artifactId);
    // An id without a row is not read any further and ends as 0, the same answer as a missing
    // neighbour.
    const auto* group = row ? TableManager::CachedArtifactInfoTable().GetValue(row->GroupNo) : nullptr;
    if (!group) {
        return 0;
    }
    for (const ArtifactInfoData* each : *group) {
        // From grade 3, a step of -1 looks for grade 2 and a step of 1 for grade 4. The rows are
        // compared by grade, so the group needs no order and may have gaps.
        if (each->Grade == row->Grade + by) {
            return each->Id;
        }
    }
    return 0;
}

}  // namespace

REGISTER_COMPONENT(UIArtifactInfoPopup);

void UIArtifactInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("Rt", Rt);
    b("DefaultModeSize", DefaultModeSize);
    b("UpgradeModeSize", UpgradeModeSize);
    b("ComposeModeSize", ComposeModeSize);
    b("PolishingModeSize", PolishingModeSize);
    b("ArtifactSlot", ArtifactSlot);
    b("NextArtifactSlot", NextArtifactSlot);
    b("NameText", NameText);
    b("PolishingLevelText", PolishingLevelText);
    b("DescText", DescText);
    b("ModeObjList", ModeObjList);
    b("EquipBtn", EquipBtn);
    b("TabBtnList", TabBtnList);
    b("UpgradeCostImage", UpgradeCostImage);
    b("UpgradeCostText", UpgradeCostText);
    b("UpgradeBtn", UpgradeBtn);
    b("ComposeMaterialSlot", ComposeMaterialSlot);
    b("ComposeBtn", ComposeBtn);
    b("PolishingChanceText", PolishingChanceText);
    b("MaterialArtifactSlot", MaterialArtifactSlot);
    b("PolishingCostImage", PolishingCostImage);
    b("PolishingCostText", PolishingCostText);
    b("PolishingBtn", PolishingBtn);
    b("LeftBtn", LeftBtn);
    b("RightBtn", RightBtn);
    b.Handler("OnTabBtnClick", &UIArtifactInfoPopup::OnTabBtnClick);
    b.Handler("OnEventBtnClick", &UIArtifactInfoPopup::OnEventBtnClick);
    b.Handler("OnEquipBtnClick", &UIArtifactInfoPopup::OnEquipBtnClick);
    b.Handler("OnUpgradeBtnClick", &UIArtifactInfoPopup::OnUpgradeBtnClick);
    b.Handler("OnComposeBtnClick", &UIArtifactInfoPopup::OnComposeBtnClick);
    b.Handler("OnPolishingBtnClick", &UIArtifactInfoPopup::OnPolishingBtnClick);
    b.Handler("OnLeftBtnClick", &UIArtifactInfoPopup::OnLeftBtnClick);
    b.Handler("OnRightBtnClick", &UIArtifactInfoPopup::OnRightBtnClick);
}

void UIArtifactInfoPopup::OnOpen() {
    OnMaximize();
}

void UIArtifactInfoPopup::OnMaximize() {
    PopupStatusBar::Show(*this, {GameVariables::GoldItemId, GameVariables::UpgradeArtifactCostId});
}

void UIArtifactInfoPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIArtifactInfoPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

// The callback runs after an equip or an unequip has gone through. The fields are set before
// RefreshUI, which draws from them.
void UIArtifactInfoPopup::SetEquipUI(int64_t aideId, int slotIndex, int64_t artifactId,
                                     std::function<void()> onEquip) {
    AideId = aideId;
    AideArtifactSlotIndex = slotIndex;
    ArtifactId = artifactId;
    onEquipClick = std::move(onEquip);
    curType = EQUIP;
    // The enum's values double as indexes into TabBtnList, so the tabs and the enum must keep one
    // order.
    TabBtnList[static_cast<size_t>(EQUIP)]->GetNode().SetActive(true);
    // The arrows move on through SetInfoUI, which forgets the aide, its slot and the callback, so
    // they are hidden here.
    LeftBtn->GetNode().SetActive(false);
    RightBtn->GetNode().SetActive(false);
    RefreshUI();
}

void UIArtifactInfoPopup::SetInfoUI(int64_t artifactId) {
    // Equipping needs an aide, so that mode falls back to upgrade. The other modes stay, which
    // lets the arrows go through the grades without leaving compose or polishing.
    if (curType == EQUIP) {
        curType = UPGRADE;
    }
    // 0 stands for no aide, and the arrow handlers test for it.
    AideId = 0;
    AideArtifactSlotIndex = 0;
    ArtifactId = artifactId;
    onEquipClick = nullptr;
    // The routine reads ArtifactId again after its wait, so if left running it would show its
    // result on the artifact chosen here.
    polishingRoutine.StopAndClear();
    TabBtnList[static_cast<size_t>(EQUIP)]->GetNode().SetActive(false);
    LeftBtn->GetNode().SetActive(true);
    RightBtn->GetNode().SetActive(true);
    // The same lookup as in the arrow handlers, so an arrow's state and what a press does agree.
    LeftBtn->DoClick(ArtifactOfGrade(artifactId, -1) != 0);
    RightBtn->DoClick(ArtifactOfGrade(artifactId, 1) != 0);
    RefreshUI();
}

void UIArtifactInfoPopup::RefreshUI() {
    RefreshDefaultUI();
    UITabButton::Choose(TabBtnList, static_cast<int>(curType));
    RefreshEquipUI();
    RefreshUpgradeUI();
    RefreshComposeUI();
    RefreshPolishingUI();
}

void UIArtifactInfoPopup::Redraw() {
    // Before an artifact has been set there is nothing to draw.
    if (ArtifactId != 0) {
        RefreshUI();
    }
}

void UIArtifactInfoPopup::RefreshDefaultUI() {
    const ArtifactInfoData* row = TableManager::ArtifactInfoTable().GetValue(ArtifactId);
    if (!row) {
        return;
    }
    // The result's slot appears in compose alone, and not at the top grade, which has no higher
    // one to show.
    const bool showsNext = curType == COMPOSE && row->Grade < TOP_GRADE;
    NextArtifactSlot->GetNode().SetActive(showsNext);
    if (showsNext) {
        NextArtifactSlot->SetUI(ArtifactOfGrade(ArtifactId, 1), nullptr);
    }
    // Placed on every redraw, because leaving compose has to bring the slot back from the left to
    // the centre.
    RectTransform::Of(ArtifactSlot->GetNode())
        .SetAnchoredPosition(showsNext ? LEFT_POSITION : CENTRED_POSITION);
    RectTransform::Of(NextArtifactSlot->GetNode()).SetAnchoredPosition(RIGHT_POSITION);
    ArtifactSlot->SetUI(ArtifactId, nullptr);
    NameText->SetText(Localization::Dev(row->Name));
    PolishingLevelText->SetText(
        Localization::Dev(POLISHING_LEVEL_TEXT, Artifacts().GetArtifactPolishingLevel(ArtifactId)));
    // How far ahead the description looks. An artifact below the maximum looks one level ahead in
    // upgrade mode; at the maximum the offset stays 0, so no level past the limit is asked for.
    // Polishing has its own offset, which is 1 throughout its mode.
    const int nextLevel = curType == UPGRADE && Artifacts().GetArtifactLevel(ArtifactId) <
                                                    GameVariables::MaxArtifactUpgradeLevel
                              ? 1
                              : 0;
    const int nextPolishing = curType == POLISHING ? 1 : 0;
    DescText->SetText(CommonUI::GetArtifactDescText(ArtifactId, nextLevel, nextPolishing, true));
    for (size_t i = 0; i < ModeObjList.size(); ++i) {
        ModeObjList[i]->SetActive(static_cast<int>(i) == static_cast<int>(curType));
    }
    // The sizes follow the order of the enum. A type added there needs a size here as well, or the
    // popup keeps its former size and an error is logged.
    const Vector2 sizes[] = {DefaultModeSize, UpgradeModeSize, ComposeModeSize, PolishingModeSize};
    const auto mode = static_cast<size_t>(curType);
    // OnTabBtnClick casts its index without a test, so the range is tested before the array is
    // read. A negative value turns into a huge size_t and is caught too.
    if (mode >= std::size(sizes)) {
        DebugWrapper::LogErrorFormat("{0}은 정의되지 않은 타입", static_cast<int>(curType));
        return;
    }
    RectTransform::Of(*Rt).SetSize(sizes[mode]);
}

void UIArtifactInfoPopup::RefreshEquipUI() {
    if (curType != EQUIP) {
        return;
    }
    // OnEquipBtnClick makes the same comparison, so the label and the action agree.
    const bool isHere = Aides().GetEquippedArtifactId(AideId, AideArtifactSlotIndex) == ArtifactId;
    EquipBtn->SetBtnText(Localization::Dev(isHere ? UNEQUIP_TEXT : EQUIP_TEXT));
    EquipArtifactErrorType error{};
    EquipBtn->DoClick(Aides().CanEquipArtifactToAide(ArtifactId, AideId, AideArtifactSlotIndex, error));
}

void UIArtifactInfoPopup::RefreshUpgradeUI() {
    // Without a row for the cost item this part is not redrawn, and the cost and the button keep
    // their last state.
    if (curType != UPGRADE || !TableManager::ItemInfoTable().GetValue(GameVariables::UpgradeArtifactCostId)) {
        return;
    }
    CommonUI::SetCostImage(UpgradeCostImage, GameVariables::UpgradeArtifactCostId);
    CommonUI::SetCostText(UpgradeCostText, Artifacts().GetUpgradeArtifactCostValue(ArtifactId));
    UpgradeArtifactErrorType error{};
    UpgradeBtn->DoClick(Artifacts().CanUpgradeArtifact(ArtifactId, error));
}

void UIArtifactInfoPopup::RefreshComposeUI() {
    if (curType != COMPOSE) {
        return;
    }
    // The material is the artifact itself, so the slot shows the same id, with the number of
    // copies needed.
    ComposeMaterialSlot->SetUI(ArtifactId, nullptr);
    ComposeMaterialSlot->SetUseCountText(GameVariables::NeedArtifactCountForComposeArtifact);
    ComposeArtifactErrorType error{};
    ComposeBtn->DoClick(Artifacts().CanComposeArtifact(ArtifactId, error));
}

void UIArtifactInfoPopup::RefreshPolishingUI() {
    if (curType != POLISHING ||
        !TableManager::ItemInfoTable().GetValue(GameVariables::PolishingArtifactCostId)) {
        return;
    }
    // Kept a float: widened to a double, a chance of 0.9 would read 89.9999976158142.
    const float percent = Artifacts().GetPolishingArtifactChance(ArtifactId) * 100;
    PolishingChanceText->SetText(Localization::Dev(CHANCE_TEXT, percent));
    // Polishing asks for copies of the same artifact besides its cost item, so both are shown.
    MaterialArtifactSlot->SetUI(ArtifactId, nullptr);
    MaterialArtifactSlot->SetUseCountText(GameVariables::NeedArtifactCountForPolishingArtifact);
    CommonUI::SetCostImage(PolishingCostImage, GameVariables::PolishingArtifactCostId);
    CommonUI::SetCostText(PolishingCostText, Artifacts().GetPolishingArtifactCostValue(ArtifactId));
    PolishingArtifactErrorType error{};
    PolishingBtn->DoClick(Artifacts().CanPolishingArtifact(ArtifactId, error));
}

void UIArtifactInfoPopup::OnTabBtnClick(int index) {
    curType = static_cast<ArtifactInfoPopupType>(index);
    RefreshUI();
}

void UIArtifactInfoPopup::OnEventBtnClick() {
    // One test of the content lock comes before whichever action the mode picks.
    if (User().Contents().IsLockedContents(ContentsLockType::AIDE_BTN, /*showNotice=*/true)) {
        return;
    }
    switch (curType) {
        case EQUIP:
            OnEquipBtnClick();
            break;
        case UPGRADE:
            OnUpgradeBtnClick();
            break;
        case COMPOSE:
            OnComposeBtnClick();
            break;
        case POLISHING:
            OnPolishingBtnClick();
            break;
        default:
            DebugWrapper::LogErrorFormat("{0}은 정의되지 않은 타입", static_cast<int>(curType));
            break;
    }
}

void UIArtifactInfoPopup::AfterEquipChange() {
    // Copied first, so that the callback does not depend on what closing does to the popup's
    // fields. It runs after the close, which lets the opener redraw with the popup gone.
    const std::function<void()> action = onEquipClick;
    OnBackBtnClick();
    if (action) {
        action();
    }
}

// There are three cases: this slot already holds the artifact, which is then taken off; the
// artifact is worn elsewhere, and the player is asked first; otherwise it is equipped at once.
void UIArtifactInfoPopup::OnEquipBtnClick() {
    if (Aides().GetEquippedArtifactId(AideId, AideArtifactSlotIndex) == ArtifactId) {
        UnequipArtifactErrorType error{};
        if (!Aides().UnEquipArtifactFromAide(AideId, AideArtifactSlotIndex, error)) {
            Aides().ShowUnequipArtifactErrorNotice(error);
            return;
        }
        // The popup is closed within this call, so the save and the battle power below read
        // nothing from its fields.
        AfterEquipChange();
        SaveLoadManager::SaveChangedDataToServer(SAVE_AT_ONCE,
                                                 {LocalSaveDataType::ITEM, LocalSaveDataType::ARTIFACT});
        User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
        return;
    }
    int64_t wearer = 0;
    // The artifact in this very slot was dealt with above, so a wearer found here has it in some
    // other slot.
    if (Aides().IsEquippedArtifact(ArtifactId, wearer)) {
        EquipBtn->StopHolding();
        const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(TAKE_FROM_OTHER_TEXT), BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, &UIArtifactInfoPopup::EquipArtifact)});
        if (popup) {
            popup->SetBtnLabel(0, EQUIP_TEXT);
            popup->SetBtnLabel(1, NO_TEXT);
        }
        return;
    }
    EquipArtifact();
}

// Runs directly or from the question's left button. The rules are asked at this point, so a
// refusal can still follow the player's consent.
void UIArtifactInfoPopup::EquipArtifact() {
    EquipArtifactErrorType error{};
    if (!Aides().EquipArtifactToAide(ArtifactId, AideId, AideArtifactSlotIndex, error)) {
        Aides().ShowEquipArtifactErrorNotice(error);
        return;
    }
    AfterEquipChange();
    SaveLoadManager::SaveChangedDataToServer(SAVE_AT_ONCE,
                                             {LocalSaveDataType::ARTIFACT, LocalSaveDataType::AIDE});
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UIArtifactInfoPopup::OnUpgradeBtnClick() {
    // Read before the upgrade, because afterwards the artifact has a new level and its cost may be
    // that of the next one.
    const Decimal cost = Artifacts().GetUpgradeArtifactCostValue(ArtifactId);
    UpgradeArtifactErrorType error{};
    if (!Artifacts().UpgradeArtifact(ArtifactId, error)) {
        Artifacts().ShowUpgradeArtifactErrorNotice(error);
        return;
    }
    // The price is taken here, after success, so a refused upgrade costs nothing.
    User().Items().UseItem(GameVariables::UpgradeArtifactCostId, cost, LogSourceType::artifact);
    // Read after the upgrade, so a rise from 4 to 5 shows +5.
    const std::string level = Localization::Dev("+{0}", Artifacts().GetArtifactLevel(ArtifactId));
    UINoticeManager::ShowDefaultNotice(Localization::Dev(UPGRADED_TEXT, CommonUI::Highlighted(level)));
    // The popup stays open for the next press, so the cost, the description and the button have to
    // follow the new level.
    RefreshUI();
    SaveLoadManager::SaveChangedDataToServer(SAVE_NOW_AND_THEN,
                                             {LocalSaveDataType::ITEM, LocalSaveDataType::ARTIFACT});
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UIArtifactInfoPopup::OnComposeBtnClick() {
    int64_t resultId = 0;
    ComposeArtifactErrorType error{};
    // Composing has no cost item, so no UseItem follows as it does for an upgrade.
    if (!Artifacts().ComposeArtifact(ArtifactId, resultId, error)) {
        Artifacts().ShowComposeArtifactErrorNotice(error);
        return;
    }
    UINoticeManager::ShowDefaultNotice(COMPOSED_TEXT);
    if (const ArtifactInfoData* row = TableManager::ArtifactInfoTable().GetValue(ArtifactId)) {
        // The flash lies on the result's slot in the colour of the result's grade, one above the
        // material: composing grade 3 flashes in the colour of grade 4.
        CommonUI::FlashRectangeFx(RESULT_FX, CommonUI::GetGradeColor(row->Grade + 1),
                                  NextArtifactSlot->GetNode(), resultFlash);
    }
    // ArtifactId stays on the material, so another compose can follow at once, and the redraw
    // tells whether it is still possible.
    RefreshUI();
    SaveLoadManager::SaveChangedDataToServer(SAVE_NOW_AND_THEN,
                                             {LocalSaveDataType::ITEM, LocalSaveDataType::ARTIFACT});
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UIArtifactInfoPopup::OnPolishingBtnClick() {
    RestartRoutine(polishingRoutine, PolishingRoutine());
}

Routine UIArtifactInfoPopup::PolishingRoutine() {
    // As in an upgrade, the cost is read first, then the attempt is made, then the cost is paid.
    const Decimal cost = Artifacts().GetPolishingArtifactCostValue(ArtifactId);
    int result = 0;
    PolishingArtifactErrorType error{};
    // Success says that the attempt took place, not that the artifact gained: the result can be
    // above, below or exactly 0, and the cost is paid in all three cases.
    if (!Artifacts().PolishingArtifact(ArtifactId, result, error)) {
        Artifacts().ShowPolishingArtifactErrorNotice(error);
        co_return;
    }
    User().Items().UseItem(GameVariables::PolishingArtifactCostId, cost, LogSourceType::artifact);
    // Comes before the wait, so the save has already been asked for if the routine is stopped
    // during it.
    SaveLoadManager::SaveChangedDataToServer(SAVE_AT_ONCE,
                                             {LocalSaveDataType::ITEM, LocalSaveDataType::ARTIFACT});
    {
        // The braces limit the lock to the wait, so input is free again before the result popup
        // opens. If the routine is stopped meanwhile, the lock is destroyed with it and input does
        // not stay blocked.
        const InputLock lock;
        co_await WaitSecondsRealtime(GameVariables::SaveDataToServerDelay);
    }
    // The sign alone decides: a result of 1 flashes blue, -1 red and 0 white.
    const CustomColorType tint = result > 0   ? CustomColorType::BLUE
                                 : result < 0 ? CustomColorType::RED
                                              : CustomColorType::WHITE;
    CommonUI::FlashRectangeFx(RESULT_FX, CommonUI::GetCustomColor(tint), ArtifactSlot->GetNode(),
                              resultFlash);
    if (const Ref<UIPolishingArtifactResultPopup> popup = PushPanel<UIPolishingArtifactResultPopup>()) {
        popup->SetUI(ArtifactId, result);
    }
    // Brings the polishing level, the chance and the cost behind the result popup up to date.
    RefreshUI();
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UIArtifactInfoPopup::OnLeftBtnClick() {
    // An id of 1 or more comes from SetEquipUI. Moving on would then drop the slot that the popup
    // was opened for, so the press ends in a notice.
    if (AideId >= 1) {
        UINoticeManager::ShowDefaultNotice(ARROWS_IN_EQUIP_TEXT);
        return;
    }
    const int64_t previous = ArtifactOfGrade(ArtifactId, -1);
    if (previous == 0) {
        UINoticeManager::ShowDefaultNotice(NO_PREVIOUS_GRADE_TEXT);
        return;
    }
    // Goes through the whole setup again, which also sets both arrows for the new grade. From
    // grade 3 this lands on grade 2, and the left arrow then looks for grade 1.
    SetInfoUI(previous);
}

void UIArtifactInfoPopup::OnRightBtnClick() {
    if (AideId >= 1) {
        UINoticeManager::ShowDefaultNotice(ARROWS_IN_EQUIP_TEXT);
        return;
    }
    // The mirror of the left arrow. From grade 4 it looks for 5; past the group's highest grade
    // the lookup gives 0, and the artifact on screen stays.
    const int64_t next = ArtifactOfGrade(ArtifactId, 1);
    if (next == 0) {
        UINoticeManager::ShowDefaultNotice(NO_NEXT_GRADE_TEXT);
        return;
    }
    SetInfoUI(next);
}

}  // namespace ember
