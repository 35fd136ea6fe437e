/*
 * Lists the bosses of the boss themes that are not locked and offers two ways through them: fight
 * them in a row, or spend tickets to clear them without a fight. OnCreate builds sortedStageList
 * once, and the list view, the count of clearable stages and the clearing loop all work from it.
 * The count on the button and the loop use the same test for a stage, so the number offered
 * matches what the loop looks for. Both ways ask the player first. After a clear the popup is
 * redrawn and the summed drops open above it.
 */
#include "screens/adventure/UITotalThemeBossPopup.h"

#include <algorithm>

#include "core/math/Numbers.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageClearRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/StageEntry.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

/// The currencies this popup spends, shown on the status bar while it is on top.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::AutoClearTickerId};

constexpr TextId NO_BOSS_TO_FIGHT{9621};
constexpr TextId FIGHT_ALL_QUESTION{9606};
constexpr TextId NO_BOSS_TO_CLEAR{10591};
constexpr TextId NONE_CLEARABLE_YET{10685};
constexpr TextId NO_TICKET_ROW{9695};
constexpr TextId CLEAR_SOME_QUESTION{9688};
constexpr TextId CLEAR_ALL_QUESTION{9559};
constexpr TextId CLEAR_BUTTON{10323};
constexpr TextId RESULT_TITLE{9910};
constexpr TextId RESULT_DESC{10535};
constexpr float GRADE_ALPHA = 0.4f;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr int FIRST_BUTTON = 0;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Null if the item table has no row for the ticket. Draw then leaves the cost and its button
// alone, and a press on the button ends in a notice.
const ItemInfoData* TicketRow() {
    return TableManager::ItemInfoTable().TryGetValue(GameVariables::AutoClearTickerId);
}

}  // namespace

REGISTER_COMPONENT(UITotalThemeBossPopupSlot);
REGISTER_COMPONENT(UITotalThemeBossPopup);

void UITotalThemeBossPopupSlot::Bind(Bindings& b) {
    b("BossImage", BossImage);
    b("GradeImage", GradeImage);
    b("NameText", NameText);
    b("ArrowObj", ArrowObj);
    b("ClearObj", ClearObj);
    b("CloseObj", CloseObj);
}

void UITotalThemeBossPopupSlot::SetUI(int64_t newStageId, bool isLastBoss) {
    const auto rows = CommonGame::FindStageRows(newStageId);
    const MonsterInfoData* boss =
        rows ? TableManager::MonsterInfoTable().TryGetValue(rows->stage.BossId) : nullptr;
    if (!boss) {
        return;
    }
    stageId = newStageId;
    GradeImage->SetColor(
        CommonUI::SetAlpha(CommonUI::GetDifficultyColor(rows->theme.Difficulty), GRADE_ALPHA));
    ResourceManager::SetSprite(BossImage, ResourceType::ATLAS_PUBLIC, StageEntry::BossPortrait(*boss));
    NameText->SetText(Localization::Dev(boss->Name));
    // The arrow links a boss to the one above it in the order, so the last boss has none.
    ArrowObj->SetActive(!isLastBoss);
    StageRules& stages = User().Stages();
    const bool isOpen = stages.IsClearStage(rows->stage.ActivateStageId);
    CloseObj->SetActive(!isOpen);
    // The two marks exclude each other: a boss not yet opened shows just CloseObj, and an open one
    // shows ClearObj while its wait lasts.
    ClearObj->SetActive(isOpen && stages.GetThemeBossRemainTime(stageId) != 0);
}

void UITotalThemeBossPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
    b("ConfirmBtn", ConfirmBtn);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("AutoPlayBtn", AutoPlayBtn);
    b.Handler("OnAutoBattleBtnClick", &UITotalThemeBossPopup::OnAutoBattleBtnClick);
    b.Handler("OnAutoPlayBtnClick", &UITotalThemeBossPopup::OnAutoPlayBtnClick);
}

void UITotalThemeBossPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    for (const ThemeInfoData* theme : CommonGame::ThemesOfType(ThemeContentsType::THEME_BOSS)) {
        // A locked theme is left out of the list itself, so its stages are neither shown nor
        // counted nor cleared.
        if (theme->IsLock) {
            continue;
        }
        for (const StageInfoData* stage : CommonGame::StagesOfTheme(theme->Id)) {
            sortedStageList.push_back(stage);
        }
    }
    // Highest theme first, then highest stage. Themes 10 and 20 with stages 1 and 2 give 20/2,
    // 20/1, 10/2, 10/1, so index 0 is the last boss and the back of the list is the first.
    // OnUpdateItem and AutoClearThemeBoss both rely on this order.
    std::ranges::stable_sort(sortedStageList, [](const StageInfoData* a, const StageInfoData* b) {
        return a->ThemeId != b->ThemeId ? a->ThemeId > b->ThemeId : a->StageNo > b->StageNo;
    });
    // Each slot index is an index into sortedStageList, which is complete and sorted by now.
    SlotListView->Init<UITotalThemeBossPopupSlot>(this, &UITotalThemeBossPopup::OnUpdateItem,
                                                  &UITotalThemeBossPopup::sortedStageList);
}

void UITotalThemeBossPopup::OnOpen() {
    RefreshUI(true);
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UITotalThemeBossPopup::OnUpdateItem(int index, UITotalThemeBossPopupSlot& slot) {
    // Index 0 is the last boss because the list is sorted from the highest down.
    slot.SetUI(sortedStageList[static_cast<size_t>(index)]->Id, index == 0);
}

void UITotalThemeBossPopup::RefreshUI(bool reset) {
    Draw(reset);
    // The list is moved after Draw has refreshed it, to the end that holds the lowest stages. Draw
    // alone does the same work without this move.
    SlotListView->MoveTo(1.0f);
}

void UITotalThemeBossPopup::Draw(bool reset) {
    SlotListView->Refresh(reset);
    // A startStageId of 0 means that there is no boss to fight now, the same test that
    // OnAutoBattleBtnClick makes.
    ConfirmBtn->DoClick(User().StageStarts().GetThemeBossAutoBattleInfo().startStageId > 0);
    if (const ItemInfoData* ticket = TicketRow()) {
        ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, ticket->ResName);
        // One number serves as both count and price, since a cleared boss costs one ticket.
        const int count = GetAutoClearMaxCount();
        CommonUI::SetCostText(CostText, count);
        AutoPlayBtn->DoClick(count > 0);
    }
}

int UITotalThemeBossPopup::GetAutoPlayStageCount() const {
    const StageClearRules& clears = User().StageClears();
    // Counted afresh on each call, because a clear or a new day changes which stages pass.
    return static_cast<int>(std::ranges::count_if(
        sortedStageList, [&](const StageInfoData* stage) { return clears.CanAutoPlayStage(stage->Id); }));
}

int UITotalThemeBossPopup::GetAutoClearMaxCount() const {
    // The tickets taken wide: a save may hold more than an int, or less than none.
    const int64_t tickets =
        GameExtensions::ToLong(User().Items().GetItemCount(GameVariables::AutoClearTickerId));
    // The smaller of tickets and clearable stages: 3 tickets for 5 stages give 3, 7 tickets give
    // 5, and a count below zero gives 0. The upper bound is an int, so the cast cannot overflow.
    return static_cast<int>(std::clamp<int64_t>(tickets, 0, GetAutoPlayStageCount()));
}

void UITotalThemeBossPopup::OnAutoBattleBtnClick() {
    if (User().Contents().IsLockedContents(ContentsLockType::ADVENTURE_PANEL, /*showNotice=*/true)) {
        return;
    }
    const ThemeBossAutoBattleInfo info = User().StageStarts().GetThemeBossAutoBattleInfo();
    if (info.startStageId == 0) {
        UINoticeManager::ShowDefaultNotice(NO_BOSS_TO_FIGHT);
        return;
    }
    // The lambda holds info by value, because it runs when the player answers, after this method
    // has returned. The fight starts at the stage that was found before the question.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(FIGHT_ALL_QUESTION), BtnType::TWO_BTN, {.onLeftClick = [info] {
            UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT,
                                 StageSelectEventData{.StageId = info.startStageId,
                                                      .IsRetry = false,
                                                      .AutoPlayCount = info.availableStageCount});
        }});
}

void UITotalThemeBossPopup::OnAutoPlayBtnClick() {
    const Decimal tickets = User().Items().GetItemCount(GameVariables::AutoClearTickerId);
    const int maxCount = GetAutoClearMaxCount();
    const int clearable = GetAutoPlayStageCount();
    const ThemeBossAutoBattleInfo info = User().StageStarts().GetThemeBossAutoBattleInfo();
    // The checks run from the broadest reason to the narrowest, so that the notice names the real
    // one: no boss available, then no ticket, then no stage that can be cleared.
    if (info.availableStageCount == 0) {
        UINoticeManager::ShowDefaultNotice(NO_BOSS_TO_CLEAR);
        return;
    }
    if (tickets <= 0) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::AutoClearTickerId, /*isAuto=*/false);
        return;
    }
    if (maxCount == 0) {
        // A start stage shows that there is still a boss to fight, just none that can be cleared
        // by ticket, so the notice differs from the one for no boss at all.
        UINoticeManager::ShowDefaultNotice(info.startStageId >= 1 ? NONE_CLEARABLE_YET : NO_BOSS_TO_CLEAR);
        return;
    }
    const ItemInfoData* ticket = TicketRow();
    if (!ticket) {
        UINoticeManager::ShowDefaultNotice(NO_TICKET_ROW);
        return;
    }
    // With 5 stages available and 3 of them clearable, the question speaks of some; with 5 of 5,
    // of all.
    const TextId question = clearable < info.availableStageCount ? CLEAR_SOME_QUESTION : CLEAR_ALL_QUESTION;
    // The same maxCount goes into the question, the price and the callback, so the loop clears no
    // more bosses than the player agreed to pay for.
    Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(question, maxCount), ticket->ResName, maxCount,
        [this, maxCount] { AutoClearThemeBoss(maxCount); });
    // The label is set just if a popup came back.
    if (popup) {
        popup->SetBtnLabel(FIRST_BUTTON, CLEAR_BUTTON);
    }
}

void UITotalThemeBossPopup::AutoClearThemeBoss(int maxCount) {
    UserInfoManager& user = User();
    DropItemMap total;
    int successes = 0;
    // Runs from the back of the list, so the lowest stages go first when tickets are short. The
    // limit counts successes and not rows: with maxCount 2, a stage that is skipped or fails does
    // not use up one of the two.
    for (auto row = sortedStageList.rbegin(); row != sortedStageList.rend() && successes < maxCount; ++row) {
        const int64_t stageId = (*row)->Id;
        // The list also holds stages that cannot be cleared, and maxCount was reckoned without
        // them.
        if (!user.StageClears().CanAutoPlayStage(stageId)) {
            continue;
        }
        // The ticket is taken after a result has come back, so a stage that yields none costs
        // nothing.
        if (const std::optional<SweepResult> result = user.StageClears().AutoPlayStage(stageId)) {
            for (const auto& [itemId, count] : result->dropItemResultMap) {
                // Drops are summed by item: 3 of an item from one boss and 4 from the next show as
                // a single entry of 7.
                total[itemId] += count;
            }
            user.Items().UseItem(GameVariables::AutoClearTickerId, 1, LogSourceType::field_boss);
            ++successes;
        }
    }
    // The popup stays in view under the results: its marks and count already tell what was spent.
    RefreshUI(false);
    // The grid takes a plain list, so the summed map is copied into one.
    std::vector<DropItemData> drops;
    for (const auto& [itemId, count] : total) {
        drops.emplace_back(itemId, count);
    }
    Ref<UIBulkUpgradeResultPopup> grid = PushPanel<UIBulkUpgradeResultPopup>();
    if (grid) {
        grid->SetItemUI(drops, Localization::Dev(RESULT_TITLE), Localization::Dev(RESULT_DESC),
                        RESULT_DELAY_SECONDS,
                        /*showFx=*/true, /*isNewEvent=*/true);
    }
}

// Shows the status bar again after OnMinimize has hidden it. OnOpen and OnClose form the same
// pair, so a new way in or out of view needs its own Show or Hide.
void UITotalThemeBossPopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UITotalThemeBossPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UITotalThemeBossPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
