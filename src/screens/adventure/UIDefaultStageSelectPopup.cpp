/*
 * Lists the non-boss stages of a theme and starts the one chosen. SetUI filters the theme's stages
 * into sortedStageList and refreshes the list view, which calls OnUpdateItem to fill each slot. A
 * slot's confirm click returns through its callback to OnStartStage, which refuses a locked stage,
 * opens the auto-play popup where runs can be chosen, or else sends EVENT_STAGE_SELECT directly.
 * Redraw repeats only the parts that follow the player's state.
 */
#include "screens/adventure/UIDefaultStageSelectPopup.h"

#include <algorithm>
#include <ranges>

#include "battle/flow/StageSelection.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/stages/StageClearRules.h"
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
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIDefaultStageSelectPopupSlot);
REGISTER_COMPONENT(UIDefaultStageSelectPopup);

void UIDefaultStageSelectPopupSlot::Bind(Bindings& b) {
    b("StageNameText", StageNameText);
    b("EnterBtn", EnterBtn);
    b("CostEnterBtn", CostEnterBtn);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("GlowObj", GlowObj);
    b("ButtonReddot", ButtonReddot);
    b("CostButtonReddot", CostButtonReddot);
    b.Handler("OnConfirmBtnClick", &UIDefaultStageSelectPopupSlot::OnConfirmBtnClick);
    b.Handler("OnDropInfoClick", &UIDefaultStageSelectPopupSlot::OnDropInfoClick);
}

void UIDefaultStageSelectPopupSlot::SetUI(int64_t newStageId, StageCallback onStart,
                                          StageCallback onDropInfo) {
    // Stored before the lookup, so the click handlers use the new id and callbacks even when the
    // table has no row and the widgets are left as they were.
    stageId = newStageId;
    onStartStage = std::move(onStart);
    onDropInfoClick = std::move(onDropInfo);
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    if (!stage) {
        return;
    }
    StageNameText->SetText(CommonUI::GetStageNameWithoutDifficulty(stageId));
    const bool canStart = User().StageStarts().CanStartStage(stageId);

    int64_t costItemId = 0;
    std::string costIcon;
    Decimal cost;
    const bool hasCost = CommonUI::GetStageEnterCost(stageId, costItemId, costIcon, cost);
    // Exactly one of the two enter buttons is active. Both are set on every call because a reused
    // slot may have shown the other one for its previous stage.
    EnterBtn->GetNode().SetActive(!hasCost);
    CostEnterBtn->GetNode().SetActive(hasCost);
    // Without a cost the glow is off and the reward is not even asked for, since && stops at
    // hasCost.
    GlowObj->SetActive(hasCost && User().Stages().CanReceiveFirstReward(stageId));
    if (hasCost) {
        CostEnterBtn->DoClick(canStart);
        ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, costIcon);
        CostText->SetText(CommonUI::GetCostText(cost));
    } else {
        EnterBtn->DoClick(canStart);
    }
    // Both marks get the same value whichever button is active, so neither keeps the state of the
    // stage the slot held before.
    const bool missionWaits = CommonUI::ShouldShowAdventureStageReddot(stageId);
    ButtonReddot->Show(missionWaits);
    CostButtonReddot->Show(missionWaits);
}

void UIDefaultStageSelectPopupSlot::OnConfirmBtnClick() {
    // A slot that has not been through SetUI has an empty callback, and calling that would throw.
    if (onStartStage) {
        onStartStage(stageId);
    }
}

void UIDefaultStageSelectPopupSlot::OnDropInfoClick() {
    if (onDropInfoClick) {
        onDropInfoClick(stageId);
    }
}

void UIDefaultStageSelectPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("MajorDropList", MajorDropList);
    b("StageImage", StageImage);
    b("ThemeNameText", ThemeNameText);
    b("StageSpriteList", StageSpriteList);
    b("StageListView", StageListView);
    b("ElementImage", ElementImage);
    b("autoBattle", autoBattle);
}

void UIDefaultStageSelectPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // The view reads sortedStageList through a member pointer, so SetUI has to refill the list
    // before it calls Refresh.
    StageListView->Init<UIDefaultStageSelectPopupSlot>(this, &UIDefaultStageSelectPopup::OnUpdateItem,
                                                       &UIDefaultStageSelectPopup::sortedStageList);
}

bool UIDefaultStageSelectPopup::IsAutoBattle() const {
    return autoBattle->IsAutoBattle();
}

void UIDefaultStageSelectPopup::SetUI(int64_t themeId) {
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().TryGetValue(themeId);
    const std::vector<const StageInfoData*>& stages = CommonGame::StagesOfTheme(themeId);
    // The box receives all stages of the theme, boss stages included, while the list below leaves
    // those out. With five stages of which only the fifth has IsBossStage, the box is set up with
    // five and the list shows four.
    autoBattle->SetUp(theme, stages);

    sortedStageList.clear();
    for (const StageInfoData* stage : stages) {
        if (!stage->IsBossStage) {
            sortedStageList.push_back(stage);
        }
    }
    // An unknown theme skips only the picture and the name; the list and the drops are still set,
    // so the slots of an earlier theme do not remain.
    if (theme) {
        StageImage->SetSprite(StageSpriteOf(*theme));
        ThemeNameText->SetText(Localization::Dev(theme->Name));
    }
    // The element comes from the first stage of the whole theme, not of the filtered list, so a
    // theme made up of boss stages alone still gets its icon.
    if (!stages.empty()) {
        CommonUI::SetElementIconImage(ElementImage, stages.front()->StageElementType);
    }

    // The slots are rebuilt before the scroll, which looks for its target in the same
    // sortedStageList.
    StageListView->Refresh(true);
    StageEntry::ScrollToLastStartable(*StageListView, sortedStageList);
    MajorDropList->SetUI(themeId, &StageEntry::OpenItemInfo);
}

Sprite UIDefaultStageSelectPopup::StageSpriteOf(const ThemeInfoData& theme) const {
    // Searching the reversed list makes the last match win: with pictures named A, B, A, a search
    // for A gives the third. The two reverse views are separate temporaries over the same vector,
    // so their iterators can be compared and stay usable after the views are gone.
    const auto named =
        std::ranges::find(StageSpriteList | std::views::reverse, theme.BackgroundResName, &Sprite::Name);
    if (named != (StageSpriteList | std::views::reverse).end()) {
        return *named;
    }
    DebugWrapper::LogError("스프라이트를 찾을 수 없음. theme id : " + std::to_string(theme.Id));
    // A missing picture is logged but does not stop the popup. The empty check is needed because
    // front() on an empty vector is undefined; an empty Sprite is returned then.
    return StageSpriteList.empty() ? Sprite{} : StageSpriteList.front();
}

// Picture, name, element and drops depend on the theme alone, so they are not set again here.
void UIDefaultStageSelectPopup::Redraw() {
    StageListView->Refresh(false);
    autoBattle->Redraw();
}

void UIDefaultStageSelectPopup::OnUpdateItem(int index, UIDefaultStageSelectPopupSlot& slot) {
    // The id is copied into the slot, but the lambda keeps a bare this and relies on the panel
    // outliving the slot's clicks.
    slot.SetUI(
        sortedStageList[static_cast<size_t>(index)]->Id, [this](int64_t stageId) { OnStartStage(stageId); },
        &StageEntry::OpenDropInfo);
}

void UIDefaultStageSelectPopup::OnStartStage(int64_t stageId) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    // The null test comes first because the lock check takes the row by reference. A true result
    // from RefuseLockedStage ends the click here.
    if (!stage || StageSelection::RefuseLockedStage(*stage)) {
        return;
    }
    if (CommonGame::IsAvailableAutoPlayStage(stageId)) {
        // With neither a key to fight nor a ticket to clear there is no run to choose: the refusal comes
        // before the choice. Tickets alone still open the clears of a cleared stage.
        const bool canClear = User().StageClears().CanAutoPlayStage(stageId);
        // The key check runs only when clearing is impossible. With no keys but canClear true the
        // popup opens; with no keys and canClear false the click ends here.
        if (!canClear && !User().Stages().CheckThemeCostItemEnough(stageId, true)) {
            return;
        }
        if (Ref<UIAutoPlayConfirmPopup> popup = PushPanel<UIAutoPlayConfirmPopup>()) {
            popup->SetUI(stageId, /*isRetry=*/false, /*showInfoText=*/true, IsAutoBattle());
        }
        // Stages with a choice of runs never reach the event below, even when the popup could not
        // be pushed.
        return;
    }
    // Stages that offer no choice of runs start at once, with an AutoPlayCount of 0.
    UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT,
                         StageSelectEventData{.StageId = stageId, .IsRetry = false, .AutoPlayCount = 0});
}

void UIDefaultStageSelectPopup::OnOpen() {
    StageEntry::ShowStatusBar(*this);
}

void UIDefaultStageSelectPopup::OnMaximize() {
    StageEntry::ShowStatusBar(*this);
}

// No call to StageEntry::HideBoss is needed, unlike in the boss popups, because this one shows a
// plain picture.
void UIDefaultStageSelectPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UIDefaultStageSelectPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
