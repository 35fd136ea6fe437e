/*
 * Lists the floors of the chosen dungeon theme and leads a tapped floor to the auto play popup.
 * The current tab decides the theme, the theme gives the stages, and their ids fill the list from
 * which the scroll view draws its slots. RefreshUI does this work for opening, for a tab change
 * and for a redraw, so the tab must be set before it runs. Slots hold no rules of their own: they
 * ask the user's stage rules and hand taps back to the panel.
 */
#include "screens/dungeons/UIOldDungeonPanel.h"

#include <algorithm>
#include <ranges>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/UIAutoPlayConfirmPopup.h"
#include "screens/dungeons/DungeonScreens.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId LOCKED_TEXT{10175};
// Has to match the number of TabType values, because OnTabBtnClick casts an index below it
// straight to a TabType.
constexpr int TAB_COUNT = 2;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

void ShowTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::OLD_DUNGEON_PANEL);
    }
}

void HideTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

/// The last of the floors that may start one after another from the first; 0 when the first may not.
size_t LastOfLeadingRun(const std::vector<int64_t>& stageIds) {
    StageStartRules& starts = User().StageStarts();
    size_t last = 0;
    // Stops at the first floor that may not start, even if a later one may: yes, yes, yes, no, yes
    // gives 2. An empty list also gives 0.
    for (size_t i = 0; i < stageIds.size() && starts.CanStartStage(stageIds[i]); ++i) {
        last = i;
    }
    return last;
}

}  // namespace

void DungeonScreens::OpenOldDungeonPanel() {
    if (Ref<UIOldDungeonPanel> panel = PushPanel<UIOldDungeonPanel>()) {
        panel->SetUI();
    }
}

REGISTER_COMPONENT(UIOldDungeonPanelSlot);
REGISTER_COMPONENT(UIOldDungeonPanel);

void UIOldDungeonPanelSlot::Bind(Bindings& b) {
    b("NameText", NameText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("EnterBtn", EnterBtn);
    b("LockObj", LockObj);
    b("LockText", LockText);
    b.Handler("OnEnterBtnClick", &UIOldDungeonPanelSlot::OnEnterBtnClick);
}

void UIOldDungeonPanelSlot::SetUI(int64_t stageId, OnEnterClick onEnter) {
    // The handler and the id are stored before the rows are looked up, so a tap reports the new
    // stage even if its rows are not found.
    onEnterClick = std::move(onEnter);
    curStageId = stageId;
    const auto rows = CommonGame::FindStageRows(stageId);
    if (!rows) {
        return;
    }
    const StageInfoData& stage = rows->stage;
    const ThemeInfoData& theme = rows->theme;
    // EnterCost() takes no argument, so the floor number has to be set on the theme first. Each
    // slot sets it again just before reading its own price.
    theme.SetStageLevel(stage.StageNo);
    NameText->SetText(Format("● {0}", Localization::Dev(stage.Name)));
    CommonUI::SetCostImage(CostImage, theme.EnterCostId);
    CommonUI::SetCostText(CostText, theme.EnterCost());
    EnterBtn->DoClick(User().StageStarts().CanStartStage(stageId));

    // An ActivateStageId below 1 means that no other floor has to be cleared first.
    const bool isLocked = stage.ActivateStageId >= 1 && !User().Stages().IsClearStage(stage.ActivateStageId);
    // Set both ways and not just when locked, since the same slot may be drawn again for another
    // floor.
    LockObj->SetActive(isLocked);
    if (isLocked) {
        if (const StageInfoData* opener = TableManager::StageInfoTable().TryGetValue(stage.ActivateStageId)) {
            LockText->SetText(Localization::Dev(LOCKED_TEXT, Localization::Dev(opener->Name)));
        }
    }
}

void UIOldDungeonPanelSlot::OnEnterBtnClick() {
    // Calling an empty std::function throws, so a slot that was not given a handler ignores the
    // tap.
    if (onEnterClick) {
        onEnterClick(*this);
    }
}

void UIOldDungeonPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("StageImage", StageImage);
    b("ElementImage", ElementImage);
    b("StageSpriteList", StageSpriteList);
    b("TabBtnList", TabBtnList);
    b("SlotListView", SlotListView);
    b.Handler("OnTabBtnClick", &UIOldDungeonPanel::OnTabBtnClick);
}

void UIOldDungeonPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    // The view is given the id list as a member, so RefreshUI changes that vector first and then
    // calls Refresh.
    SlotListView->Init<UIOldDungeonPanelSlot>(this, &UIOldDungeonPanel::OnUpdateItem,
                                              &UIOldDungeonPanel::sortedStageIdList);
}

// Fills the list for the tab already chosen, GOLD at first, and then marks that tab's button.
void UIOldDungeonPanel::SetUI() {
    RefreshUI(true);
    AfterTabBtnClick(curTabType);
}

void UIOldDungeonPanel::AfterTabBtnClick(TabType type) {
    curTabType = type;
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
}

void UIOldDungeonPanel::OnTabBtnClick(int index) {
    // A tap on the open tab is dropped, which keeps the list where the player scrolled it.
    if (index < 0 || index >= TAB_COUNT || index == static_cast<int>(curTabType)) {
        return;
    }
    // Has to come before RefreshUI, which finds its theme through curTabType.
    AfterTabBtnClick(static_cast<TabType>(index));
    RefreshUI(true);
}

int64_t UIOldDungeonPanel::GetCurrentThemeId() const {
    switch (curTabType) {
        case TabType::GOLD:
            return GameVariables::OldDungeonGoldThemeId;
        case TabType::EXP:
            return GameVariables::OldDungeonExpThemeId;
    }
    // Reached only when curTabType holds a value outside the enum.
    DebugWrapper::LogErrorFormat("{0}이 올바르게 설정되어 있지 않음", static_cast<int>(curTabType));
    return 0;
}

void UIOldDungeonPanel::RefreshUI(bool reset) {
    const int64_t themeId = GetCurrentThemeId();
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().TryGetValue(themeId);
    const auto* stages = theme ? TableManager::CachedStageInfoTable().GetValue(themeId) : nullptr;
    // Without a theme row or its stages, the picture and the list stay as they were.
    if (!stages) {
        return;
    }

    // Searched from the back, so if two sprites share the name, the later one in the list is used.
    auto reversed = StageSpriteList | std::views::reverse;
    const auto named = std::ranges::find(reversed, theme->BackgroundResName, &Sprite::Name);
    if (named != reversed.end()) {
        StageImage->SetSprite(*named);
    } else {
        DebugWrapper::LogError("스프라이트를 찾을 수 없음. theme id : " + std::to_string(themeId));
        // Falls back to the first sprite, or to an empty one when the list has none, as front() on
        // an empty vector is undefined.
        StageImage->SetSprite(StageSpriteList.empty() ? Sprite{} : StageSpriteList.front());
    }
    if (!stages->empty()) {
        CommonUI::SetElementIconImage(ElementImage, stages->front()->StageElementType);
    }

    sortedStageIdList.clear();
    // The ids keep the order of the cached table, and LastOfLeadingRun counts its run in that same
    // order.
    for (const StageInfoData* stage : *stages) {
        sortedStageIdList.push_back(stage->Id);
    }
    SlotListView->Refresh(false);
    if (reset && !sortedStageIdList.empty()) {
        const size_t last = LastOfLeadingRun(sortedStageIdList);
        // The place is a fraction of the list: with 10 floors of which the first 4 may start, last
        // is 3 and the list moves to 0.3. The check for an empty list above prevents a division by
        // zero.
        SlotListView->MoveTo(static_cast<float>(last) / static_cast<float>(sortedStageIdList.size()));
    }
}

void UIOldDungeonPanel::OnUpdateItem(int index, UIOldDungeonPanelSlot& slot) {
    slot.SetUI(sortedStageIdList.at(static_cast<size_t>(index)),
               [this](UIOldDungeonPanelSlot& tapped) { OnSlotEnterBtnClick(tapped); });
}

void UIOldDungeonPanel::OnSlotEnterBtnClick(UIOldDungeonPanelSlot& slot) {
    const Ref<UIAutoPlayConfirmPopup> popup = PushPanel<UIAutoPlayConfirmPopup>();
    if (popup) {
        // The stage is read from the slot at the moment of the tap, so it is the floor the slot
        // shows then.
        popup->SetUI(slot.CurStageId(), /*isRetry=*/false, /*showInfoText=*/false, /*autoBattleMode=*/false);
    }
}

void UIOldDungeonPanel::Redraw() {
    RefreshUI(/*reset=*/false);
}

void UIOldDungeonPanel::OnOpen() {
    ShowTopBar();
}

// Coming back from being minimized needs the bar again, because OnMinimize hid it.
void UIOldDungeonPanel::OnMaximize() {
    ShowTopBar();
}

void UIOldDungeonPanel::OnClose() {
    HideTopBar();
}

void UIOldDungeonPanel::OnMinimize() {
    HideTopBar();
}

}  // namespace ember
