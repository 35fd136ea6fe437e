/*
 * Pages through the stages of one theme and shows one at a time. SetUI stores the stages and picks
 * the starting index, the arrow handlers move curIndex, and both end in Draw, which derives
 * curStageId from the index and fills the widgets. The enter and drop handlers then use
 * curStageId, so it has to be drawn before they act on a stage. Redraw goes through the same Draw
 * but leaves the boss and the drop strip untouched.
 */
#include "screens/adventure/UIDragonDungeonPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "player/wording/PlayerTexts.h"
#include "screens/adventure/StageEntry.h"
#include "screens/adventure/UIAutoPlayConfirmPopup.h"
#include "screens/adventure/UIStagePopupMajorDropList.h"
#include "screens/hud/PopupStatusBar.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

/// The currencies this popup spends, shown on the status bar while it is on top.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::ChallengeKeyItemId,
                                            GameVariables::AutoClearTickerId};

const Vector3 DRAGON_OFFSET{0, -0.45f, 0};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIDragonDungeonPopup);

void UIDragonDungeonPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("MajorDropList", MajorDropList);
    b("TitleText", TitleText);
    b("ElementImage", ElementImage);
    b("DragonImage", DragonImage);
    b("LeftBtn", LeftBtn);
    b("RightBtn", RightBtn);
    b("EnterBtn", EnterBtn);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("StageNameText", StageNameText);
    b("GlowObj", GlowObj);
    b("ButtonReddot", ButtonReddot);
    b("autoBattle", autoBattle);
    b.Handler("OnLeftBtnClick", &UIDragonDungeonPopup::OnLeftBtnClick);
    b.Handler("OnRightBtnClick", &UIDragonDungeonPopup::OnRightBtnClick);
    b.Handler("OnEnterBtnClick", &UIDragonDungeonPopup::OnEnterBtnClick);
    b.Handler("OnDropInfoClick", &UIDragonDungeonPopup::OnDropInfoClick);
}

void UIDragonDungeonPopup::SetUI(int64_t newThemeId) {
    // A theme without cached stages leaves the popup as it was, since nothing is changed before
    // this check.
    const auto* stages = TableManager::CachedStageInfoTable().GetValue(newThemeId);
    if (!stages) {
        return;
    }
    autoBattle->SetUp(TableManager::ThemeInfoTable().TryGetValue(newThemeId), *stages);
    themeId = newThemeId;
    // The vector is copied, but its elements still point to the table's rows. The list is set
    // before the index because LastStartableIndex searches it and Draw uses the result as a
    // position in it.
    stageDataList = *stages;
    curIndex = StageEntry::LastStartableIndex(stageDataList);
    RefreshUI();
}

// Used when the stage may have changed, so the boss and the drops are set up again as well.
void UIDragonDungeonPopup::RefreshUI() {
    Draw(/*isNewStage=*/true);
}

// Runs on a change of state with the same stage; passing false keeps the boss from being shown
// anew.
void UIDragonDungeonPopup::Redraw() {
    Draw(/*isNewStage=*/false);
    autoBattle->Redraw();
}

void UIDragonDungeonPopup::Draw(bool isNewStage) {
    // Before SetUI has stored any stages, a redraw ends here instead of indexing an empty vector.
    if (stageDataList.empty()) {
        return;
    }
    curStageId = stageDataList[static_cast<size_t>(curIndex)]->Id;
    const auto rows = CommonGame::FindStageRows(curStageId);
    // Both a missing stage row and a missing boss give null here, so past the return below rows is
    // known to hold a value.
    const MonsterInfoData* boss =
        rows ? TableManager::MonsterInfoTable().TryGetValue(rows->stage.BossId) : nullptr;
    if (!boss) {
        return;
    }
    if (isNewStage) {
        StageEntry::ShowBoss(*DragonImage, *boss, rows->theme, DRAGON_OFFSET, false);
        MajorDropList->SetUI(themeId, &StageEntry::OpenItemInfo);
    }
    // An arrow is hidden where there is nothing further on its side. With five stages, index 0
    // hides the left one and index 4 the right one; a single stage hides both.
    LeftBtn->SetActive(curIndex > 0);
    // The size is cast to int before the subtraction so that the comparison with the signed
    // curIndex is done in signed numbers.
    RightBtn->SetActive(curIndex < static_cast<int>(stageDataList.size()) - 1);

    int64_t costItemId = 0;
    std::string costIcon;
    Decimal cost;
    if (CommonUI::GetStageEnterCost(curStageId, costItemId, costIcon, cost)) {
        ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, costIcon);
    }
    // Written even when no cost was reported, so paging does not leave the previous stage's price
    // on the button.
    CommonUI::SetCostText(CostText, cost);
    EnterBtn->DoClick(User().StageStarts().CanStartStage(curStageId));
    TitleText->SetText(Localization::Dev(rows->theme.Name));
    StageNameText->SetText(CommonUI::GetStageNameWithoutDifficulty(curStageId));
    CommonUI::SetElementIconImage(ElementImage, rows->stage.StageElementType);
    GlowObj->SetActive(User().Stages().CanReceiveFirstReward(curStageId));
    ButtonReddot->Show(CommonUI::ShouldShowAdventureStageReddot(curStageId));
}

// At index 0 the index stays, so it cannot go negative and break the cast to size_t in Draw. The
// refresh runs in either case.
void UIDragonDungeonPopup::OnLeftBtnClick() {
    if (curIndex != 0) {
        --curIndex;
    }
    RefreshUI();
}

void UIDragonDungeonPopup::OnRightBtnClick() {
    if (curIndex + 1 != static_cast<int>(stageDataList.size())) {
        ++curIndex;
    }
    RefreshUI();
}

void UIDragonDungeonPopup::OnEnterBtnClick() {
    if (Ref<UIAutoPlayConfirmPopup> popup = PushPanel<UIAutoPlayConfirmPopup>()) {
        // Sends the stage that Draw selected last, together with the box's state at the moment of
        // the click.
        popup->SetUI(curStageId, /*isRetry=*/false, /*showInfoText=*/true, autoBattle->IsAutoBattle());
    }
}

void UIDragonDungeonPopup::OnDropInfoClick() {
    StageEntry::OpenDropInfo(curStageId);
}

// Closing also removes the boss, while OnMinimize hides only the bar: OnMaximize does not call
// ShowBoss, so the boss must stay up in between.
void UIDragonDungeonPopup::OnClose() {
    PopupStatusBar::Hide(*this);
    StageEntry::HideBoss();
}

void UIDragonDungeonPopup::OnOpen() {
    // This popup passes its own item list to the bar instead of using StageEntry::ShowStatusBar as
    // the other stage popups here do.
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIDragonDungeonPopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIDragonDungeonPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
