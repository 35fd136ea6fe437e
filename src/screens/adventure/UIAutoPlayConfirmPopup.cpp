/*
 * Lets the player choose how many times to run a stage, either as real battles or as instant
 * clears paid with tickets. The tab decides which item limits the count. RefreshUI works out the
 * highest affordable count, ClampCount fits the chosen count and the slider to it, and RedrawCount
 * writes the count, the cost and the button state. Both ways of starting check lock, count and
 * payment again before anything happens. Battles are handed over through a stage event after the
 * popup is closed, while instant clears run here in a routine and end in a result popup.
 */
#include "screens/adventure/UIAutoPlayConfirmPopup.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageClearRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/save/SaveLoadManager.h"
#include "player/services/AnalyticsServices.h"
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
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId AUTO_PLAY_TITLE{10261};
constexpr TextId AUTO_CLEAR_TITLE{9985};
constexpr TextId AUTO_PLAY_COUNT{9989};
constexpr TextId AUTO_CLEAR_COUNT{9868};
constexpr TextId NO_PLAY_COUNT{9599};
constexpr TextId CANNOT_PAY_ENTRY{10805};
constexpr TextId NOT_CLEARED{9507};
constexpr TextId NO_CLEAR_COUNT{10383};
constexpr TextId FEW_TICKETS{10486};
constexpr TextId CANNOT_AUTO_CLEAR{9695};
constexpr TextId RESULT_TITLE{9910};
constexpr TextId RESULT_DESC{10535};

constexpr int CERTAIN_UPLOAD = 100;
constexpr float RESULT_DELAY_SECONDS = 0.1f;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const ItemInfoData* ItemOf(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

/// Highest grade first, then the lowest id.
void SortByGrade(std::vector<DropItemData>& drops) {
    // An item without a table row counts as grade 0, so it sorts with the lowest grade instead of
    // stopping the sort.
    const auto gradeOf = [](const DropItemData& drop) {
        const ItemInfoData* item = ItemOf(drop.ItemId);
        return item ? item->Grade : 0;
    };
    // Item 20 of grade 3, item 10 of grade 3 and item 30 of grade 5 come out as 30, 10, 20.
    std::ranges::stable_sort(drops, [&](const DropItemData& a, const DropItemData& b) {
        if (gradeOf(a) != gradeOf(b)) {
            return gradeOf(a) > gradeOf(b);
        }
        return a.ItemId < b.ItemId;
    });
}

}  // namespace

REGISTER_COMPONENT(UIAutoPlayConfirmPopup);

void UIAutoPlayConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("InfoText", InfoText);
    b("RetryCountText", RetryCountText);
    b("RetryCountGauge", RetryCountGauge);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("EnterBtn", EnterBtn);
    b("DescObj", DescObj);
    b("TabBtnList", TabBtnList);
    b.Handler("OnTabBtnClick", &UIAutoPlayConfirmPopup::OnTabBtnClick);
    b.Handler("OnSliderGaugeChange", &UIAutoPlayConfirmPopup::OnSliderGaugeChange);
    b.Handler("OnCountBtnClick", &UIAutoPlayConfirmPopup::OnCountBtnClick);
    b.Handler("OnEnterBtnClick", &UIAutoPlayConfirmPopup::OnEnterBtnClick);
}

void UIAutoPlayConfirmPopup::SetUI(int64_t stageId, bool retry, bool showInfo, bool autoBattle) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    // An unknown stage changes nothing: the popup keeps the stage and flags it had.
    if (!stage) {
        return;
    }
    // These fields are set before RefreshUI, which finds the stage through StageId and reads
    // showInfoText. The tab is not reset, so a popup that is set up again stays on the tab it had.
    StageId = stageId;
    ThemeId = stage->ThemeId;
    isRetry = retry;
    showInfoText = showInfo;
    autoBattleMode = autoBattle;
    InfoText->SetActive(showInfoText);
    RefreshUI();
    SetCurTabType(curTabType);
}

void UIAutoPlayConfirmPopup::RefreshUI() {
    const auto rows = CommonGame::FindStageRows(StageId);
    if (!rows) {
        return;
    }
    const ThemeInfoData& theme = rows->theme;
    // The stage number is given to the theme before EnterCost is read. Each method here that
    // prices a run does the same, and one that skipped it could not rely on the cost belonging to
    // this stage.
    theme.SetStageLevel(rows->stage.StageNo);
    const int cost = theme.EnterCost();
    const std::string stageName = Localization::Dev(rows->stage.Name);
    if (curTabType == TabType::AUTO_PLAY) {
        TitleText->SetText(Localization::Dev(AUTO_PLAY_TITLE, stageName));
        InfoText->SetActive(showInfoText);
        const Decimal held = User().Items().GetItemCount(theme.EnterCostId);
        // A free stage gets the full count, which also keeps a zero cost away from the division
        // below. Otherwise the quotient is cut to whole runs: 25 held at a cost of 10 gives 2.
        // Testing for a large holding first keeps the quotient below the maximum, so the cast to
        // int cannot overflow.
        if (cost <= 0 || held >= Decimal(cost) * MAX_AUTO_RETRY_COUNT) {
            maxCount = MAX_AUTO_RETRY_COUNT;
        } else {
            maxCount = static_cast<int>((held / cost).ToDouble());
        }
    } else {
        TitleText->SetText(Localization::Dev(AUTO_CLEAR_TITLE, stageName));
        InfoText->SetActive(false);
        const auto tickets =
            static_cast<int64_t>(User().Items().GetItemCount(GameVariables::AutoClearTickerId).ToDouble());
        // Here a cost of 0 gives no runs, and the test also prevents a division by zero. Else
        // whole runs are counted: 7 tickets at 2 a run pay for 3, unless the maximum is lower. The
        // minimum is taken in 64 bits, before the cast to int.
        maxCount = cost == 0 ? 0 : static_cast<int>(std::min<int64_t>(MAX_AUTO_RETRY_COUNT, tickets / cost));
    }
    // A count held below zero, which only a save can give, pays for no run.
    maxCount = std::max(maxCount, 0);
    // The count is fitted before the texts are drawn, because they print curCount beside maxCount.
    ClampCount();
    RedrawCount();
}

// Only stores the tab and marks its button. The highest count differs between tabs, so a caller
// that changes the tab must run RefreshUI afterwards, as OnTabBtnClick does.
void UIAutoPlayConfirmPopup::SetCurTabType(TabType type) {
    curTabType = type;
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
}

void UIAutoPlayConfirmPopup::OnTabBtnClick(int index) {
    SetCurTabType(static_cast<TabType>(index));
    RefreshUI();
}

// Needs maxCount at 0 or above, since std::clamp requires the lower bound not to exceed the upper;
// RefreshUI sees to that.
void UIAutoPlayConfirmPopup::ClampCount() {
    // A step below the first run stops there: a count under 0 is one the slider cannot show.
    curCount = std::clamp(curCount, 0, maxCount);
    // As soon as one run can be paid, the count is at least 1. With maxCount 5, a count of 0
    // becomes 1 and the slider stands at 0.2; a count of 9 becomes 5 and the slider stands at 1.
    if (curCount == 0 && maxCount >= 1) {
        curCount = 1;
    }
    // With nothing affordable the share is 0, which avoids dividing by zero.
    const float share = maxCount > 0 ? static_cast<float>(curCount) / static_cast<float>(maxCount) : 0.0f;
    RetryCountGauge->SetValue(share);
}

void UIAutoPlayConfirmPopup::RedrawCount() {
    if (curTabType == TabType::AUTO_PLAY) {
        UpdateCountUI();
    } else {
        UpdateAutoClearCountUI();
    }
}

void UIAutoPlayConfirmPopup::UpdateCountUI() {
    const auto rows = CommonGame::FindStageRows(StageId);
    if (!rows) {
        return;
    }
    rows->theme.SetStageLevel(rows->stage.StageNo);
    // The price of all chosen runs together, so three runs at 10 show 30. StartAutoPlay computes
    // the same product for its own check.
    const Decimal cost = Decimal(rows->theme.EnterCost()) * curCount;
    RetryCountText->SetText(Localization::Dev(AUTO_PLAY_COUNT, curCount, maxCount));
    // Without a row for the cost item, the image, cost, button and description stay as last drawn;
    // only the count text is new.
    if (const ItemInfoData* item = ItemOf(rows->theme.EnterCostId)) {
        ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, item->ResName);
        CostText->SetText(CommonUI::GetCostText(cost));
        EnterBtn->DoClick(cost > 0 && User().Items().CheckItemEnough(item->Id, cost));
        // Shown for two runs or more, the same case in which StartAutoPlay turns boss mode off.
        DescObj->SetActive(curCount > 1);
    }
}

void UIAutoPlayConfirmPopup::UpdateAutoClearCountUI() {
    const auto rows = CommonGame::FindStageRows(StageId);
    if (!rows) {
        return;
    }
    rows->theme.SetStageLevel(rows->stage.StageNo);
    // The theme's entry cost is read here as a number of tickets per run, so the cost text goes
    // with the ticket's image and not with that of the theme's entry item.
    const Decimal cost = Decimal(rows->theme.EnterCost()) * curCount;
    RetryCountText->SetText(Localization::Dev(AUTO_CLEAR_COUNT, curCount, maxCount));
    if (const ItemInfoData* ticket = ItemOf(GameVariables::AutoClearTickerId)) {
        ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, ticket->ResName);
        CostText->SetText(CommonUI::GetCostText(cost));
        // Whether the stage can be cleared this way is left to CanAutoPlayStage, which the routine
        // asks again before it starts.
        EnterBtn->DoClick(cost > 0 && User().StageClears().CanAutoPlayStage(StageId));
        DescObj->SetActive(false);
    }
}

// At 0.5 a maximum of 5 gives 2.5 and so 2, while a maximum of 7 gives 3.5 and so 4. The far left
// gives 0, which is not raised to 1 here; both ways of starting refuse that count.
void UIAutoPlayConfirmPopup::OnSliderGaugeChange(float value) {
    // Halves go to the even count.
    curCount = maxCount < 1 ? 0 : static_cast<int>(std::nearbyint(value * static_cast<float>(maxCount)));
    // Redraws without ClampCount, so the slider's value is not written back while its own change
    // is being handled.
    RedrawCount();
}

void UIAutoPlayConfirmPopup::OnCountBtnClick(int count) {
    // MAX_COUNT_BUTTON is a marker and not an amount, so it is tested before the steps. Other
    // values are added and may be negative: a step of -10 from 3 gives -7, which ClampCount turns
    // into 0 and then into 1 if a run can be paid. The reset to 0 ends at 1 in the same way.
    if (count == MAX_COUNT_BUTTON) {
        curCount = maxCount;
    } else if (count == 0) {
        curCount = 0;
    } else {
        curCount += count;
    }
    ClampCount();
}

void UIAutoPlayConfirmPopup::OnEnterBtnClick() {
    if (curTabType == TabType::AUTO_CLEAR) {
        StartAutoClear();
    } else {
        StartAutoPlay();
    }
}

void UIAutoPlayConfirmPopup::StartAutoClear() {
    StartRoutine(startAutoClearRoutine, StartAutoClearRoutine());
}

void UIAutoPlayConfirmPopup::StartAutoPlay() {
    // The checks run from lock to count to payment, and each one returns, so a single refusal is
    // reported.
    if (User().Contents().IsLockedContents(ContentsLockType::ADVENTURE_PANEL, /*showNotice=*/true)) {
        return;
    }
    if (curCount < 1) {
        UINoticeManager::ShowDefaultNotice(NO_PLAY_COUNT);
        return;
    }
    const auto rows = CommonGame::FindStageRows(StageId);
    if (!rows) {
        return;
    }
    rows->theme.SetStageLevel(rows->stage.StageNo);
    const Decimal cost = Decimal(rows->theme.EnterCost()) * curCount;
    // Only checks that the price of all runs is held; nothing is taken from the player in this
    // method.
    if (!User().Items().CheckItemEnough(rows->theme.EnterCostId, cost)) {
        UINoticeManager::ShowDefaultNotice(CANNOT_PAY_ENTRY);
        return;
    }
    OnBackBtnClick();
    if (GameManager* game = GameManager::Find()) {
        // Several runs switch boss mode off. A single run switches it on if the popup was opened
        // for auto battle, and otherwise leaves the mode as it was. This happens before the event
        // that selects the stage.
        if (curCount > 1) {
            game->SetAutoStageBossMode(false);
        } else if (autoBattleMode) {
            game->SetAutoStageBossMode(true);
        }
    }
    UIEventManager::Call(
        UIEventType::EVENT_STAGE_SELECT,
        StageSelectEventData{.StageId = StageId, .IsRetry = isRetry, .AutoPlayCount = curCount});
}

Routine UIAutoPlayConfirmPopup::StartAutoClearRoutine() {
    UserInfoManager& user = User();
    if (user.Contents().IsLockedContents(ContentsLockType::ADVENTURE_PANEL, /*showNotice=*/true)) {
        co_return;
    }
    // Holds the first reason that applies. The chain stops there, so the player sees one notice,
    // and nothing has been spent or granted yet.
    std::optional<TextId> refusal;
    if (!user.Stages().IsClearStage(StageId)) {
        refusal = NOT_CLEARED;
    } else if (curCount < 1) {
        refusal = NO_CLEAR_COUNT;
    } else if (!user.Items().CheckItemEnough(GameVariables::AutoClearTickerId, curCount)) {
        refusal = FEW_TICKETS;
    } else if (!user.StageClears().CanAutoPlayStage(StageId)) {
        refusal = CANNOT_AUTO_CLEAR;
    }
    if (refusal) {
        UINoticeManager::ShowDefaultNotice(*refusal);
        co_return;
    }
    const auto rows = CommonGame::FindStageRows(StageId);
    if (!rows) {
        co_return;
    }
    rows->theme.SetStageLevel(rows->stage.StageNo);
    const int ticketsPerRun = rows->theme.EnterCost();
    const LogSourceType source = CommonGame::GetSourceTypeByThemeData(rows->theme);

    DropItemMap total;
    // Runs one clear at a time and stops at the first that gives no result. The drops of the
    // earlier runs are kept.
    for (int run = 0; run < curCount; ++run) {
        const std::optional<SweepResult> result = user.StageClears().AutoPlayStage(StageId);
        if (!result) {
            break;
        }
        // Adds up drops by item id, so an item found in several runs becomes one entry: 2 and then
        // 3 of the same id show as 5.
        for (const auto& [itemId, count] : result->dropItemResultMap) {
            total[itemId] += count;
        }
        // Tickets are taken after a run has given its result, so a run that fails costs none.
        user.Items().UseItem(GameVariables::AutoClearTickerId, ticketsPerRun, source);
    }
    // Saved once after the loop, so drops and tickets of all runs go out together and not run by
    // run.
    SaveLoadManager::SaveChangedDataToServer(CERTAIN_UPLOAD, {LocalSaveDataType::ITEM});

    {
        // Lives only for this block: the lock ends when the wait is over, before the result popup
        // is pushed.
        const InputLock lock(false);
        co_await WaitSecondsRealtime(SAVE_DATA_TO_SERVER_DELAY);
    }

    std::vector<DropItemData> drops;
    for (const auto& [itemId, count] : total) {
        drops.emplace_back(itemId, count);
    }
    SortByGrade(drops);
    // The popup stays in view under the results, counting from the tickets left.
    RefreshUI();
    // The popup is filled only if the push returned one. Closing it refreshes this popup again, so
    // the count follows the tickets held at that moment.
    if (Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>(
            {}, {.onClose = Callback(this, &UIAutoPlayConfirmPopup::RefreshUI)})) {
        popup->SetItemUI(drops, Localization::Dev(RESULT_TITLE), Localization::Dev(RESULT_DESC),
                         RESULT_DELAY_SECONDS, /*showFx=*/true, /*isNewEvent=*/true);
    }
    // One entry covers the whole batch, however many runs it had, and is written whether or not
    // the result popup opened.
    user.Services().Of<AnalyticsServices>().LogPlayEnd(std::string(EnumName(rows->ContentsType())), 0,
                                                       StageId,
                                                       /*isSuccess=*/true);
}

// The status bar is shown on opening and again on return from the minimized state, because
// OnMinimize hides it.
void UIAutoPlayConfirmPopup::OnOpen() {
    StageEntry::ShowStatusBar(*this);
}

void UIAutoPlayConfirmPopup::OnMaximize() {
    StageEntry::ShowStatusBar(*this);
}

// Hides the bar on closing as on minimizing, so each way out of view undoes what OnOpen or
// OnMaximize showed.
void UIAutoPlayConfirmPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UIAutoPlayConfirmPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
