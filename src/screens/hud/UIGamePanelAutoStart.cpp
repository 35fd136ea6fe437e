/*
 * Bridges two runs of a repeated stage and decides whether the next one happens.
 * ShowAutoStartTimer fills sortedDropItemList and only then starts the routine, whose list view
 * draws its rows from that list through the two callbacks bound in OnCreate. The repeat mode lives
 * in the game's StageSelection, not in the panel, so the countdown reads it anew on each frame. A
 * run that is not cut short ends in a stage-select event or in onCancel, when one was given; theme
 * bosses get there without any display.
 */
#include <cmath>

#include "battle/GameManager.h"
#include "battle/flow/StageSelection.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/hud/StageButtonsClearance.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UITopStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "tables/StageKinds.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/tweens/UITweens.h"

// The timer after a cleared stage of repeat play: the gains appear one by one, a countdown runs, and the same
// stage starts again unless repeat play was switched off meanwhile.

namespace ember {

namespace {

constexpr TextId GAINED_TEXT{10339};
constexpr TextId COUNTDOWN_TEXT{10537};
constexpr double REVEAL_STEP_SECONDS = 0.3;
constexpr double AFTER_REVEAL_SECONDS = 0.5;
constexpr float COUNTDOWN_SECONDS = 3;
constexpr float STAGE_BUTTONS_MARGIN = 12;

void ReplayScaleTween(Text& text) {
    if (UITweenScale* tween = text.GetComponent<UITweenScale>()) {
        tween->Ready();
        tween->StartTween();
    }
}

}  // namespace

void UIGamePanel::OnCreate() {
    SingletonObject::OnCreate();
    popupTopStatusBar->Cover(*TopStatusBar);
    DropItemListView->Init<UIItemSlot>(this, &UIGamePanel::OnUpdateDropItem,
                                       &UIGamePanel::OnGetDropItemCount);
}

// The index must be below the count from OnGetDropItemCount, since the vector is read without a
// bounds check.
void UIGamePanel::OnUpdateDropItem(int index, UIItemSlot& item) {
    const DropItemData& drop = sortedDropItemList[index];
    item.SetUI(drop.ItemId, drop.ItemCount, {});
}

int UIGamePanel::OnGetDropItemCount() const {
    return static_cast<int>(sortedDropItemList.size());
}

// Rows come out in ascending item id, the order of the map. An empty map is fine: nothing is
// revealed, and the countdown follows after the short closing wait.
void UIGamePanel::ShowAutoStartTimer(const std::map<int64_t, Decimal>& getItemMap,
                                     std::function<void()> onCancel) {
    sortedDropItemList.clear();
    for (const auto& [itemId, count] : getItemMap) {
        sortedDropItemList.emplace_back(itemId, count, MailType::Normal, Decimal(0));
    }
    RestartRoutine(autoStartTimerRoutine, AutoStartTimerRoutine(std::move(onCancel)));
}

// Repeat play is stopped by the stage buttons, which the gains must leave in view.
void UIGamePanel::KeepTimerClearOfStageButtons() {
    StageButtonsClearance::MoveBelow(RectTransform::Of(*AutoStartTimerObj),
                                     &RectTransform::Of(*RootCompleteObj), STAGE_BUTTONS_MARGIN);
}

// The callback is taken by value because the coroutine outlives its caller's statement; a
// reference could dangle after the first wait.
Routine UIGamePanel::AutoStartTimerRoutine(std::function<void()> onCancel) {
    GameManager& game = GameManager::Instance();
    StageSelection& selection = game.Selection();
    // An absent content equals no value, so a stage with a missing row takes the ordinary path
    // below.
    if (CurContentsType() == ThemeContentsType::THEME_BOSS) {
        const ThemeBossAutoBattleInfo info =
            UserInfoManager::Instance().StageStarts().GetThemeBossAutoBattleInfo();
        selection.CancelAutoPlayMode();
        // With no boss back the runs end on their results: a stage that does not exist would start nothing
        // and leave the cleared fight standing.
        if (info.availableStageCount < 1) {
            if (onCancel) {
                onCancel();
            }
            co_return;
        }
        UIEventManager::Call(
            UIEventType::EVENT_STAGE_SELECT,
            StageSelectEventData{
                .StageId = info.startStageId, .IsRetry = true, .AutoPlayCount = info.availableStageCount});
        co_return;
    }

    if (!CommonGame::IsShortDelayStage(curStageId)) {
        AutoStartTimerObj->SetActive(true);
        AutoStartTimeText->SetText(GAINED_TEXT);
        DropItemListView->Refresh(true);
        KeepTimerClearOfStageButtons();
        // All rows start hidden, or the gains would show at once instead of one by one.
        for (int i = 0; i < DropItemListView->GetTotalItemCount(); ++i) {
            if (UIItemSlot* row = DropItemListView->GetItem<UIItemSlot>(i)) {
                row->SetActive(false);
            }
        }
        // Each gain costs a step even when it has no row widget. Five gains take 5 x 0.3 + 0.5 = 2
        // seconds before the countdown. Repeat play switched off during this time is noticed only
        // afterwards, when the countdown loop is skipped.
        for (int i = 0; i < OnGetDropItemCount(); ++i) {
            if (UIItemSlot* row = DropItemListView->GetItem<UIItemSlot>(i)) {
                row->SetActive(true);
                CommonUI::FlashOnce(CommonUI::GetCustomColor(CustomColorType::WHITE), row->GetNode());
            }
            co_await WaitSecondsRealtime(REVEAL_STEP_SECONDS);
        }
        co_await WaitSecondsRealtime(AFTER_REVEAL_SECONDS);

        float timer = COUNTDOWN_SECONDS;
        int shown = 0;
        while (selection.IsAutoPlayMode() && timer > 0) {
            // Unscaled time keeps the countdown at real speed whatever the game's time scale, and
            // the clamp keeps a long frame from showing a negative number.
            timer = std::max(timer - Time::UnscaledDeltaTime(), 0.f);
            const int number = static_cast<int>(std::ceil(timer));
            AutoStartTimeText->SetText(Localization::Dev(COUNTDOWN_TEXT, number));
            // The tween plays once per number, not per frame. With short frames 2.98 rounds up to
            // 3, which differs from the initial 0, so the first number is animated too.
            if (number != shown) {
                shown = number;
                ReplayScaleTween(*AutoStartTimeText);
            }
            co_await NextFrame();
        }
    }

    AutoStartTimerObj->SetActive(false);
    // Checked after the wait, as both answers may have changed meanwhile. A stage that can no
    // longer start therefore also ends in onCancel, not just a switched-off repeat play.
    if (selection.IsAutoPlayMode() && UserInfoManager::Instance().StageStarts().CanStartStage(curStageId)) {
        UIEventManager::Call(
            UIEventType::EVENT_STAGE_SELECT,
            StageSelectEventData{
                .StageId = curStageId, .IsRetry = true, .AutoPlayCount = game.MaxAutoPlayCount()});
    } else if (onCancel) {
        onCancel();
    }
}

}  // namespace ember
