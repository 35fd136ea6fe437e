/*
 * Shows one theme's boss with a list of all its stages. SetUI reads the boss from the first stage,
 * copies the stages into sortedStageList and refreshes the list view, which OnCreate has tied to
 * that member and to OnUpdateItem. OnUpdateItem hands each slot its stage id and callbacks; a
 * confirm click comes back through them to OnStageStart, which pushes the auto-play popup. Opening
 * and maximizing show the status bar, minimizing and closing hide it.
 */
#include "screens/adventure/UIChallengeBossInfoPopup.h"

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
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId STAGE_NUMBER_TEXT{9816};
const Vector3 BOSS_OFFSET{0, -0.025f, 0};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIChallengeBossInfoPopupSlot);
REGISTER_COMPONENT(UIChallengeBossInfoPopup);

void UIChallengeBossInfoPopupSlot::Bind(Bindings& b) {
    b("StageNameText", StageNameText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("EnterBtn", EnterBtn);
    b("GlowObj", GlowObj);
    b("ButtonReddot", ButtonReddot);
    b.Handler("OnConfirmBtnClick", &UIChallengeBossInfoPopupSlot::OnConfirmBtnClick);
    b.Handler("OnDropInfoClick", &UIChallengeBossInfoPopupSlot::OnDropInfoClick);
}

// The id and both callbacks are stored before the row is looked up. For an id without a row the
// slot therefore reports the new id on a click, while its widgets keep what they last showed.
void UIChallengeBossInfoPopupSlot::SetUI(int64_t newStageId, StageCallback onStart,
                                         StageCallback onDropInfo) {
    stageId = newStageId;
    onStageStart = std::move(onStart);
    onDropInfoClick = std::move(onDropInfo);
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    if (!stage) {
        return;
    }
    StageNameText->SetText(Localization::Dev(STAGE_NUMBER_TEXT, stage->StageNo));
    EnterBtn->DoClick(User().StageStarts().CanStartStage(stageId));
    int64_t costItemId = 0;
    std::string costIcon;
    Decimal cost;
    // The sprite changes only when the call reports a cost, but the text below is written either
    // way, so a slot used again does not keep the price text of its previous stage.
    if (CommonUI::GetStageEnterCost(stageId, costItemId, costIcon, cost)) {
        ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, costIcon);
    }
    CostText->SetText(CommonUI::GetCostText(cost));
    // Unlike in UIDefaultStageSelectPopupSlot, the glow here does not depend on the stage having a
    // cost.
    GlowObj->SetActive(User().Stages().CanReceiveFirstReward(stageId));
    ButtonReddot->Show(CommonUI::ShouldShowAdventureStageReddot(stageId));
}

void UIChallengeBossInfoPopupSlot::OnConfirmBtnClick() {
    // The callback is empty until SetUI has run, and calling an empty std::function throws.
    if (onStageStart) {
        onStageStart(stageId);
    }
}

void UIChallengeBossInfoPopupSlot::OnDropInfoClick() {
    if (onDropInfoClick) {
        onDropInfoClick(stageId);
    }
}

void UIChallengeBossInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("MajorDropList", MajorDropList);
    b("TitleText", TitleText);
    b("BossImage", BossImage);
    b("ElementImage", ElementImage);
    b("SlotListView", SlotListView);
    b("autoBattle", autoBattle);
}

void UIChallengeBossInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // The view gets pointers to members, so it works on this panel's own list. After
    // sortedStageList changes, Refresh has to be called for the slots to follow.
    SlotListView->Init<UIChallengeBossInfoPopupSlot>(this, &UIChallengeBossInfoPopup::OnUpdateItem,
                                                     &UIChallengeBossInfoPopup::sortedStageList);
}

// The boss is taken down only here. OnMinimize leaves it up because OnMaximize restores just the
// status bar and would not bring it back.
void UIChallengeBossInfoPopup::OnClose() {
    PopupStatusBar::Hide(*this);
    StageEntry::HideBoss();
}

void UIChallengeBossInfoPopup::SetUI(int64_t themeId) {
    sortedStageList.clear();
    const std::vector<const StageInfoData*>& stages = CommonGame::StagesOfTheme(themeId);
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().TryGetValue(themeId);
    // A theme without stages gives a null boss, so the return below also protects the later
    // stages.front() call, which is undefined on an empty vector.
    const MonsterInfoData* boss =
        stages.empty() ? nullptr : TableManager::MonsterInfoTable().TryGetValue(stages.front()->BossId);
    if (!theme || !boss) {
        return;
    }
    autoBattle->SetUp(theme, stages);
    TitleText->SetText(Localization::Dev(theme->Name));
    StageEntry::ShowBoss(*BossImage, *boss, *theme, BOSS_OFFSET, true);
    CommonUI::SetElementIconImage(ElementImage, stages.front()->StageElementType);

    // Fill the list first: Refresh draws the slots from it, and the scroll picks its target from
    // the same stages once the view has them.
    sortedStageList = stages;
    SlotListView->Refresh(true);
    StageEntry::ScrollToLastStartable(*SlotListView, sortedStageList);
    MajorDropList->SetUI(themeId, &StageEntry::OpenItemInfo);
}

// Title, boss, element and drops come from the tables and stay as SetUI drew them; only the slots
// and the box depend on the player's state.
void UIChallengeBossInfoPopup::Redraw() {
    SlotListView->Refresh(false);
    autoBattle->Redraw();
}

// The lambda holds a bare this, so a slot must not call it once the panel is gone. The slot passes
// its own id, so a reused slot starts the stage it was given last.
void UIChallengeBossInfoPopup::OnUpdateItem(int index, UIChallengeBossInfoPopupSlot& slot) {
    slot.SetUI(
        sortedStageList[static_cast<size_t>(index)]->Id, [this](int64_t stageId) { OnStageStart(stageId); },
        &StageEntry::OpenDropInfo);
}

void UIChallengeBossInfoPopup::OnStageStart(int64_t stageId) {
    if (Ref<UIAutoPlayConfirmPopup> popup = PushPanel<UIAutoPlayConfirmPopup>()) {
        // The box is read at the click, so a change made after the slots were drawn still counts.
        popup->SetUI(stageId, /*isRetry=*/false, /*showInfoText=*/true, autoBattle->IsAutoBattle());
    }
}

void UIChallengeBossInfoPopup::OnOpen() {
    StageEntry::ShowStatusBar(*this);
}

void UIChallengeBossInfoPopup::OnMaximize() {
    StageEntry::ShowStatusBar(*this);
}

void UIChallengeBossInfoPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
