/*
 * Runs the event screen: a tab for each kind of event, a list of goals with a base and an
 * additional reward, a pass that opens the additional ones, and a restart for a finished event.
 * The panel holds the chosen kind and the ids of its goals; the scroll view asks it for a count
 * and has it bind rows by index. A row reads its own state from the user event rules, takes a
 * reward on a click and then calls back to the panel, which relights its buttons. Progress and
 * receipts live in those rules, so the widgets are redrawn from them by two timers, one in the row
 * and one in the panel. The tab must be set before a refresh, since the refresh reads the chosen
 * kind.
 */
#include "screens/user_events/UIEventInfoPanel.h"

#include <map>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/top_bar/UITopBar.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/MissionTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {
namespace {

using enum GameEventType;

constexpr TextId GOAL_REACHED_TEXT{9903};
constexpr TextId REWARD_TAKEN_TEXT{10567};
constexpr TextId REWARD_RECEIVED_TEXT{10072};
constexpr TextId NOTHING_TO_TAKE_TEXT{10575};
constexpr TextId RESULT_TITLE_TEXT{9442};
constexpr TextId RESULT_DESC_TEXT{10280};
constexpr TextId EVENT_ENDS_TEXT{9495};
constexpr TextId NO_RESTART_TEXT{9449};
constexpr TextId RESTART_READY_TEXT{9902};
constexpr TextId RESTART_IN_TEXT{10144};
constexpr TextId PASS_BOUGHT_LABEL{10434};
constexpr TextId PASS_LABEL{9696};
constexpr TextId PASS_HELD_TEXT{10354};
constexpr TextId PASS_REFUSED_TEXT{10237};
constexpr TextId PASS_QUESTION_TEXT{10082};
constexpr TextId PASS_QUESTION_RESTARTING_TEXT{9429};
constexpr TextId PASS_BUY_LABEL{9841};
constexpr TextId PASS_CLOSED_TEXT{9464};
constexpr TextId PASS_BOUGHT_TEXT{10402};
constexpr TextId RESTART_QUESTION_TEXT{10151};
constexpr TextId RESTARTED_TEXT{11740};
constexpr TextId RESTART_WAIT_TEXT{10659};
constexpr TextId NOT_FINISHED_TEXT{9750};
constexpr TextId EXPIRED_TEXT{9996};
constexpr TextId RESTART_REFUSED_TEXT{10230};
constexpr const char* GAUGE_FORMAT = "{0}/{1}";
constexpr const char* ROW_EFFECT = "UI_Fx_Universal";
constexpr const char* ANALYTICS_KEY = "NONE";
constexpr float RESULT_DELAY_SECONDS = 0.1f;
// Shared by the row loop and the panel loop, so a countdown, an expired tab or new progress can
// show up to about a second late.
constexpr double TIMER_SECONDS = 1;

// Ties a kind to its texts and to the red dot whose rule also decides whether the receive-all
// button is lit.
struct KindTexts {
    GameEventType kind;
    TextId title;
    TextId desc;
    ReddotType reddot;
};
// A kind that gets a tab needs a line here. Without one, TextsOf hands back the first line, so the
// tab would show the level texts and light its receive-all button by the level red dot.
constexpr KindTexts KIND_TEXTS[] = {
    {LEVEL, TextId{10466}, TextId{10256}, ReddotType::USER_EVENT_LEVEL},
    {KILL, TextId{9759}, TextId{10134}, ReddotType::USER_EVENT_KILL},
    {MANUFACTURE, TextId{10534}, TextId{10074}, ReddotType::USER_EVENT_MANUFACTURE},
    {UPGRADE, TextId{10225}, TextId{9562}, ReddotType::USER_EVENT_UPGRADE},
    {KILL_MIMIC, TextId{10437}, TextId{9616}, ReddotType::USER_EVENT_KILL_MIMIC},
    {KILL_FIELD_BOSS, TextId{10843}, TextId{9518}, ReddotType::USER_EVENT_KILL_FIELD_BOSS},
};

// The result refers to the constant table, so callers may hold it. A kind that isn't listed gets
// the first line rather than a failure.
const KindTexts& TextsOf(GameEventType kind) {
    for (const KindTexts& texts : KIND_TEXTS) {
        if (texts.kind == kind) {
            return texts;
        }
    }
    return KIND_TEXTS[0];
}

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

UserEventRules& Events() {
    return Player().UserEvents();
}

bool IsLocked() {
    return Player().Contents().IsLockedContents(ContentsLockType::EVENT_PANEL, true);
}

/// The kill, manufacture and upgrade events end on a fixed day.
bool IsTimeLimited(GameEventType kind) {
    // The flag picks the question. The panel takes the answer to false as "this kind has an end
    // date", and goes on showing the time left; it takes the answer to true as "this kind is
    // over".
    return Events().IsExpiredGameEvent(kind, false);
}

// An interval of zero days marks a kind that can't be started over: it gets the no-restart text, a
// pass question of its own, and no restart button.
bool IsFinalMessage(GameEventType kind) {
    return UserEventRules::GetEventResetTimeIntervalDay(kind) == 0;
}

void ShowTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::EVENT_PANEL);
    }
}

// Called for a reward, not for a goal, so a goal whose base and additional rewards are both taken
// is logged twice. A goal with no table row is skipped.
void LogMissionClear(GameEventType kind, int64_t eventId) {
    if (const EventInfoData* row = TableManager::EventInfoTable().GetValue(eventId)) {
        FirebaseLogger::Instance().LogMissionClear(kind, ANALYTICS_KEY, row->Value);
    }
}

}  // namespace

REGISTER_COMPONENT(UIEventInfoPanelSlot);
REGISTER_COMPONENT(UIEventInfoPanel);

// One goal

void UIEventInfoPanelSlot::Bind(Bindings& b) {
    b("RewardItemSlot", RewardItemSlot);
    b("AddRewardItemSlot", AddRewardItemSlot);
    b("TitleText", TitleText);
    b("GaugeImage", GaugeImage);
    b("GaugeText", GaugeText);
    b("GlowLeft", GlowLeft);
    b("GlowRight", GlowRight);
}

// The list may bind one row to goal after goal, so the id and callbacks are replaced before
// RefreshUI reads them. The timer is restarted through its kept handle, so that binding again
// doesn't leave a second loop running.
void UIEventInfoPanelSlot::SetUI(int64_t id, ReceiveHandler onReceive, ItemInfoHandler onItemInfo) {
    eventId = id;
    onReceiveReward = std::move(onReceive);
    onItemInfoClick = std::move(onItemInfo);
    RefreshUI();
    RestartRoutine(timerRoutine, TimerRoutine());
}

void UIEventInfoPanelSlot::RefreshUI() {
    const EventInfoData* row = TableManager::EventInfoTable().GetValue(eventId);
    // With no table row the widgets keep what they showed before.
    if (!row) {
        return;
    }
    RewardItemSlot->SetUI(row->RewardId, Decimal(row->RewardValue),
                          [this](UIItemSlot&) { OnReceiveBtnClick(); });
    AddRewardItemSlot->SetUI(row->AddRewardId, Decimal(row->AddRewardValue),
                             [this](UIItemSlot&) { OnReceiveAddRewardBtnClick(); });
    CurEventType = row->EventType;
    CommonUI::SetEventTitleText(TitleText, row->EventType, row->Value);
    const int progress = Events().GetEventValue(row->EventType);
    // The casts matter: 30 of 120 fills 0.25 of the gauge, where whole-number division would give
    // 0. A goal of zero with progress of zero takes the other branch, so nothing is divided by
    // zero.
    if (progress < row->Value) {
        GaugeImage->SetFillAmount(static_cast<float>(progress) / static_cast<float>(row->Value));
        GaugeText->SetText(Format(GAUGE_FORMAT, progress, row->Value));
    } else {
        GaugeImage->SetFillAmount(1);
        GaugeText->SetText(Localization::Dev(GOAL_REACHED_TEXT));
    }
    const bool canTakeBase = Events().CanReceiveEventReward(eventId);
    const bool canTakeAdditional = Events().CanReceiveAdditionalEventReward(eventId);
    GlowLeft->SetActive(canTakeBase);
    GlowRight->SetActive(canTakeAdditional);
    ShowRewardState(*RewardItemSlot, rewardMarked, canTakeBase, Events().IsReceivedEventReward(eventId));
    ShowRewardState(*AddRewardItemSlot, addRewardMarked, canTakeAdditional,
                    Events().IsReceivedAdditionalEventReward(eventId));
}

// The cover lies on a reward that can't be taken now, whether its goal is unmet or it was taken
// before; the check mark tells the two apart. shownMarked is the row's memory of what this slot
// shows. When a row moves from a taken goal to an open one, it is true while marked is false, so
// the mark is removed.
void UIEventInfoPanelSlot::ShowRewardState(UIItemSlot& slot, bool& shownMarked, bool canTake, bool taken) {
    slot.CoverObj->SetActive(!canTake);
    // A mark that is shown already is left alone, so that one just put on by a receipt goes on tweening.
    const bool marked = !canTake && taken;
    if (marked != shownMarked) {
        slot.SetCheckObj(marked, false);
        shownMarked = marked;
    }
}

void UIEventInfoPanelSlot::OnReceiveBtnClick() {
    Receive(false);
}

void UIEventInfoPanelSlot::OnReceiveAddRewardBtnClick() {
    Receive(true);
}

// Serves both rewards of the goal; the flag picks the slot, the rule calls and the mark. A click
// ends in one of three ways: a notice that the reward was taken, the item's details if it can't be
// taken yet, or the receipt.
void UIEventInfoPanelSlot::Receive(bool additional) {
    if (IsLocked()) {
        return;
    }
    UIItemSlot& slot = additional ? *AddRewardItemSlot : *RewardItemSlot;
    const bool taken = additional ? Events().IsReceivedAdditionalEventReward(eventId)
                                  : Events().IsReceivedEventReward(eventId);
    // Asked before canTake, because a taken reward can't be taken either and its click would open
    // the item details instead of this notice.
    if (taken) {
        UINoticeManager::ShowDefaultNotice(REWARD_TAKEN_TEXT);
        return;
    }
    const bool canTake = additional ? Events().CanReceiveAdditionalEventReward(eventId)
                                    : Events().CanReceiveEventReward(eventId);
    if (!canTake) {
        if (onItemInfoClick) {
            onItemInfoClick(slot.ItemId(), slot.ItemCount());
        }
        return;
    }
    int64_t rewardId = 0;
    Decimal rewardValue;
    if (additional) {
        Events().ReceiveAdditionalEventReward(eventId, rewardId, rewardValue);
    } else {
        Events().ReceiveEventReward(eventId, rewardId, rewardValue);
    }
    UINoticeManager::ShowItemNotice(rewardId, rewardValue, Localization::Dev(REWARD_RECEIVED_TEXT));
    RefreshUI();
    ShowSlotFx();
    // The refresh above has already put the mark on without a tween if the rules now count the
    // reward as taken. This call puts it on again with the tween, so it must come after. Setting
    // the flag then keeps the next timer tick from cutting the tween short.
    slot.SetCheckObj(true, true);
    (additional ? addRewardMarked : rewardMarked) = true;
    // Told last, when the rules and this row are both up to date, because the panel works out its
    // receive-all button from the new state.
    if (onReceiveReward) {
        onReceiveReward(*this);
    }
}

void UIEventInfoPanelSlot::ShowSlotFx() {
    CommonUI::FlashOnce(ROW_EFFECT, CommonUI::GetCustomColor(CustomColorType::WHITE), GetNode());
}

Routine UIEventInfoPanelSlot::TimerRoutine() {
    while (true) {
        // The wait comes first because SetUI has just drawn the row. Later rounds pick up progress
        // made while the panel stays open.
        co_await WaitSecondsRealtime(TIMER_SECONDS);
        RefreshUI();
    }
}

// The panel

void UIEventInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("DescText", DescText);
    b("FixedTabBtnObj", FixedTabBtnObj);
    b("FixedTabBtnList", FixedTabBtnList);
    b("TabBtnScrollRect", TabBtnScrollRect);
    b("ScrolledTabBtnList", ScrolledTabBtnList);
    b("ScrollView", ScrollView);
    b("RemainTimeText", RemainTimeText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("AcquireAdditionalRewardBtn", AcquireAdditionalRewardBtn);
    b("ReceiveAllBtn", ReceiveAllBtn);
    b("ResetEventBtn", ResetEventBtn);
    b("ReceiveAllCenterBtn", ReceiveAllCenterBtn);
    b.Handler("OnTabBtnClick", &UIEventInfoPanel::OnTabBtnClick);
    b.Handler("ReceiveAllBtnClick", &UIEventInfoPanel::ReceiveAllBtnClick);
    b.Handler("OnAcquireAdditionalRewardBtnClick", &UIEventInfoPanel::OnAcquireAdditionalRewardBtnClick);
    b.Handler("OnResetEventBtnClick", &UIEventInfoPanel::OnResetEventBtnClick);
}

void UIEventInfoPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    // Hands the scroll view the two callbacks it draws with. This has to happen before the first
    // Refresh, which OnOpen sets off.
    ScrollView->Init<UIEventInfoPanelSlot>(this, &UIEventInfoPanel::OnUpdateItem,
                                           &UIEventInfoPanel::OnGetItemCount);
}

// Draws the current tab again from the rules. The tab, the id list and the running timer are left
// as they are.
void UIEventInfoPanel::Redraw() {
    ScrollView->Refresh(false);
    UpdateRemainTimeText();
    UpdatePassBtnUI();
    UpdateReceiveAllBtnUI();
}

void UIEventInfoPanel::OnOpen() {
    // Cleared at each opening, so that OnClose saves only for rewards taken during this visit.
    receiveReward = false;
    ShowTopBar();
    SetTabBtn(LEVEL);
    RefreshUI(true);
}

void UIEventInfoPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIEventInfoPanel::OnMaximize() {
    ShowTopBar();
}

void UIEventInfoPanel::OnClose() {
    OnMinimize();
    // The save is asked for once on leaving, however many rewards were taken, and not at all if
    // none were.
    if (receiveReward) {
        SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::EVENT, LocalSaveDataType::ITEM});
    }
}

// Tabs

bool UIEventInfoPanel::ShouldShowScolledTabBtnList() const {
    // The end of the kill event stands for all the dated kinds here: until then the scrolled tabs
    // are used, and afterwards the fixed ones.
    return !Events().IsExpiredGameEvent(KILL, true);
}

// Sets the kind and its tab but not the content below, so a caller that changes the kind follows
// with RefreshUI(true). The enum value serves as the tab index, and OnTabBtnClick casts it back,
// so the order of the tab buttons and the values of the enum must agree.
void UIEventInfoPanel::SetTabBtn(GameEventType kind) {
    curEventType = kind;
    const bool scrolled = ShouldShowScolledTabBtnList();
    TabBtnScrollRect->SetActive(scrolled);
    FixedTabBtnObj->SetActive(!scrolled);
    selectedTabBtnList = scrolled ? ScrolledTabBtnList : FixedTabBtnList;
    UITabButton::Choose(selectedTabBtnList, static_cast<int>(kind));
}

void UIEventInfoPanel::OnTabBtnClick(int index) {
    SetTabBtn(static_cast<GameEventType>(index));
    RefreshUI(true);
}

// With reset, the id list is rebuilt for the current kind and scrolled to the first open goal.
// Without it, the same ids are only drawn again, which suits a change of rewards within one tab.
void UIEventInfoPanel::RefreshUI(bool reset) {
    UpdateTitleText();
    if (reset) {
        // Emptied before the lookup, so that a kind with no rows shows an empty list and not the
        // goals of the tab before.
        sortedDataList.clear();
        if (const auto* rows = TableManager::CachedEventInfoTable().GetValue(curEventType)) {
            for (const EventInfoData* row : *rows) {
                sortedDataList.push_back(row->Id);
            }
        }
    }
    ScrollView->Refresh(reset);
    if (reset) {
        ScrollToFirstOpenRow();
    }
    RestartRoutine(remainTimeRoutine, RemainTimeRoutine());
    UpdateRemainTimeText();
    CommonUI::SetCostImage(CostImage, GameVariables::GemItemId);
    CommonUI::SetCostText(CostText, UserEventRules::GetActivateAdditionalEventRewardCost(curEventType));
    UpdatePassBtnUI();
    UpdateReceiveAllBtnUI();
}

void UIEventInfoPanel::UpdateTitleText() {
    const KindTexts& texts = TextsOf(curEventType);
    TitleText->SetText(Localization::Dev(texts.title));
    DescText->SetText(Localization::Dev(texts.desc));
}

/// Past every goal that has nothing left to take.
void UIEventInfoPanel::ScrollToFirstOpenRow() {
    // Without the pass, an additional reward not yet taken doesn't stop the search, since it can't
    // be had. With the pass it does, even where the base reward is gone.
    const bool passBought = Events().IsActivatedAdditionalEventReward(curEventType);
    size_t first = 0;
    while (first < sortedDataList.size()) {
        const int64_t id = sortedDataList[first];
        if (!Events().IsReceivedEventReward(id) ||
            (passBought && !Events().IsReceivedAdditionalEventReward(id))) {
            break;
        }
        ++first;
    }
    // Stops one goal short, so the last finished one stays in view. With 20 goals and the first
    // four done, first is 4 and the view moves to 3/20, or 0.15. The test also keeps the unsigned
    // first - 1 from wrapping, and rules out an empty list as divisor.
    if (first > 0) {
        ScrollView->MoveTo(static_cast<float>(first - 1) / static_cast<float>(sortedDataList.size()));
    }
}

void UIEventInfoPanel::UpdatePassBtnUI() {
    // No pass is offered for a dated kind, and BuyAdditionalReward turns one down as well.
    if (IsTimeLimited(curEventType)) {
        AcquireAdditionalRewardBtn->GetNode().SetActive(false);
        return;
    }
    AcquireAdditionalRewardBtn->GetNode().SetActive(true);
    AcquireAdditionalRewardBtn->DoClick(Events().CanActivateAdditionalEventReward(curEventType));
    AcquireAdditionalRewardBtn->SetBtnText(Localization::Dev(
        Events().IsActivatedAdditionalEventReward(curEventType) ? PASS_BOUGHT_LABEL : PASS_LABEL));
}

void UIEventInfoPanel::UpdateRemainTimeText() {
    // The order of the cases counts: an end date is answered first, then a kind that can't
    // restart, and only then is the wait for a restart looked up. The time left is measured
    // against server time, not the device clock.
    if (IsTimeLimited(curEventType)) {
        const int64_t left = GameVariables::GameEventExpireTimeTick - TimeManager::ServerTimeTick();
        RemainTimeText->SetText(Localization::Dev(EVENT_ENDS_TEXT, CommonUI::GetRemainTimeText(left)));
    } else if (IsFinalMessage(curEventType)) {
        RemainTimeText->SetText(Localization::Dev(NO_RESTART_TEXT));
    } else if (const int64_t left = Events().GetRemainEventResetTime(curEventType); left == 0) {
        RemainTimeText->SetText(Localization::Dev(RESTART_READY_TEXT));
    } else {
        RemainTimeText->SetText(Localization::Dev(RESTART_IN_TEXT, CommonUI::GetRemainTimeText(left)));
    }
}

// The kill event's end also takes the tabs of the dated kinds away from the other kinds.
void UIEventInfoPanel::CheckExpiredEvent() {
    // If the open tab's event is over, the panel falls back to the level tab and loads it.
    // Otherwise only the set of tabs may need changing: a player on the level tab when the kill
    // event ends keeps that tab and its list, and just the buttons are swapped. The active state
    // of the scrolled tabs tells which set is shown, so nothing is done while it still fits.
    if (Events().IsExpiredGameEvent(curEventType, true)) {
        SetTabBtn(LEVEL);
        RefreshUI(true);
    } else if (TabBtnScrollRect->ActiveSelf() != ShouldShowScolledTabBtnList()) {
        SetTabBtn(curEventType);
    }
}

// The restart button lights as the wait to start over ends.
Routine UIEventInfoPanel::RemainTimeRoutine() {
    while (true) {
        co_await WaitSecondsRealtime(TIMER_SECONDS);
        UpdateRemainTimeText();
        // Comes before the button update, because it can change the current kind and the buttons
        // must follow the new one.
        CheckExpiredEvent();
        UpdateReceiveAllBtnUI();
    }
}

// Shows one of three buttons: the centred receive-all for a dated kind, the restart for a finished
// kind that can start over, and the usual receive-all for the rest. A finished kind with a zero
// interval therefore keeps the usual button.
void UIEventInfoPanel::UpdateReceiveAllBtnUI() {
    const bool timeLimited = IsTimeLimited(curEventType);
    const bool restartable =
        !timeLimited && !IsFinalMessage(curEventType) && Events().IsUserEventFinished(curEventType);
    ReceiveAllCenterBtn->GetNode().SetActive(timeLimited);
    ResetEventBtn->GetNode().SetActive(restartable);
    ReceiveAllBtn->GetNode().SetActive(!timeLimited && !restartable);
    if (restartable) {
        // The restart button is shown through the whole wait and lights when no time is left.
        ResetEventBtn->DoClick(Events().GetRemainEventResetTime(curEventType) < 1);
        return;
    }
    (timeLimited ? ReceiveAllCenterBtn : ReceiveAllBtn)->DoClick(CanReceiveRewardAll());
}

// Asks the same rule as the red dot of this kind, so that the dot and the button agree.
bool UIEventInfoPanel::CanReceiveRewardAll() {
    return Player().Reddots().Evaluate(TextsOf(curEventType).reddot);
}

// The list

int UIEventInfoPanel::OnGetItemCount() const {
    return static_cast<int>(sortedDataList.size());
}

void UIEventInfoPanel::OnUpdateItem(int index, UIEventInfoPanelSlot& row) {
    // An index outside the list hides the row and returns before the list is read with it.
    if (index < 0 || index >= OnGetItemCount()) {
        row.GetNode().SetActive(false);
        return;
    }
    row.SetUI(sortedDataList[index], Callback(this, &UIEventInfoPanel::OnReceiveReward),
              Callback(this, &UIEventInfoPanel::OnShowItemInfoPopup));
}

// Runs after a row has taken a reward and redrawn itself, so the list needs no refresh here; what
// is left is the flag for the save, the buttons and the log.
void UIEventInfoPanel::OnReceiveReward(UIEventInfoPanelSlot& row) {
    receiveReward = true;
    UpdateReceiveAllBtnUI();
    LogMissionClear(curEventType, row.EventId());
}

void UIEventInfoPanel::OnShowItemInfoPopup(int64_t itemId, Decimal count) {
    RewardScreens::OpenItemInfo(itemId, count);
}

// Receiving all

void UIEventInfoPanel::ReceiveAllBtnClick() {
    if (IsLocked()) {
        return;
    }
    // The map sums the rewards by id but sorts by id too, so a separate list keeps the order in
    // which they were first taken. Items 7, 3 and 7 with 10, 5 and 20 come out as 7 with 30, then
    // 3 with 5.
    std::vector<int64_t> order;
    std::map<int64_t, Decimal> totals;
    const auto take = [&](int64_t rewardId, Decimal value) {
        // Must be tested before the sum, because indexing the map creates the entry and the id
        // would then look known.
        if (!totals.contains(rewardId)) {
            order.push_back(rewardId);
        }
        totals[rewardId] += value;
    };
    // Goes through all goals of the tab, not just the rows in view. A reward is counted and logged
    // only if the rules report that it was received, so the popup shows what was really given.
    for (const int64_t id : sortedDataList) {
        int64_t rewardId = 0;
        Decimal value;
        if (Events().CanReceiveEventReward(id) && Events().ReceiveEventReward(id, rewardId, value)) {
            take(rewardId, value);
            LogMissionClear(curEventType, id);
        }
        if (Events().CanReceiveAdditionalEventReward(id) &&
            Events().ReceiveAdditionalEventReward(id, rewardId, value)) {
            take(rewardId, value);
            LogMissionClear(curEventType, id);
        }
    }
    if (order.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_TAKE_TEXT);
    } else {
        // The rows' callback isn't used on this path, so the flag for the save is raised here.
        receiveReward = true;
        std::vector<DropItemData> rewards;
        for (const int64_t rewardId : order) {
            rewards.emplace_back(rewardId, totals[rewardId], MailType::Normal, Decimal(0));
        }
        // The rewards have been given by now. If the panel can't be opened, only the summary is
        // lost.
        if (Ref<UIBulkUpgradeResultPopup> grid = PushPanel<UIBulkUpgradeResultPopup>()) {
            grid->SetItemUI(rewards, Localization::Dev(RESULT_TITLE_TEXT),
                            Localization::Dev(RESULT_DESC_TEXT), RESULT_DELAY_SECONDS, true, true);
        }
    }
    // Keeps the id list and doesn't jump to the first open goal.
    RefreshUI(false);
}

// The second line

void UIEventInfoPanel::OnAcquireAdditionalRewardBtnClick() {
    if (IsLocked()) {
        return;
    }
    // A pass already held needs no gems, so that is told before the price is checked.
    if (Events().IsActivatedAdditionalEventReward(curEventType)) {
        UINoticeManager::ShowDefaultNotice(PASS_HELD_TEXT);
        return;
    }
    const Decimal price = UserEventRules::GetActivateAdditionalEventRewardCost(curEventType);
    // Comes before the rules' own check, so a player short of gems is sent to the store popup, and
    // the refusal below is seen only by one who could pay.
    if (!Player().Items().CheckItemEnough(GameVariables::GemItemId, price)) {
        UICommonPopupManager::ShowRedgemStoreConfirmPopup();
        return;
    }
    if (!Events().CanActivateAdditionalEventReward(curEventType)) {
        UINoticeManager::ShowDefaultNotice(PASS_REFUSED_TEXT);
        return;
    }
    const TextId question = IsFinalMessage(curEventType) ? PASS_QUESTION_TEXT : PASS_QUESTION_RESTARTING_TEXT;
    Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(question), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIEventInfoPanel::BuyAdditionalReward)});
    if (popup) {
        popup->SetBtnLabel(0, PASS_BUY_LABEL);
    }
}

// Runs when the popup is confirmed, which may be long after it was opened, so the end date and the
// price are looked up again instead of being carried over from the question.
void UIEventInfoPanel::BuyAdditionalReward() {
    if (IsTimeLimited(curEventType)) {
        UINoticeManager::ShowDefaultNotice(PASS_CLOSED_TEXT);
        return;
    }
    const Decimal price = UserEventRules::GetActivateAdditionalEventRewardCost(curEventType);
    // Bought only once the backend has taken the gems, which may come after this returns. The pass opens the
    // bonus of goals already passed, so the list goes back to the first with one to take, as an opening does.
    const auto onOpened = Callback(this, [this] {
        RefreshUI(true);
        UINoticeManager::ShowDefaultNotice(PASS_BOUGHT_TEXT);
    });
    // A false return is a refusal and is told at once. Success is told by onOpened alone, so a
    // true return shows nothing yet.
    if (!Events().ActivateAdditionalEventReward(curEventType, GameVariables::GemItemId, price, onOpened)) {
        UINoticeManager::ShowDefaultNotice(PASS_REFUSED_TEXT);
    }
}

// Starting over

void UIEventInfoPanel::OnResetEventBtnClick() {
    // Checked before the question is put, so that a player who can't restart gets the reason
    // instead of a popup. error is filled in by the rules.
    ResetEventErrorType error{};
    if (!Events().CanResetUserEvent(curEventType, error)) {
        ShowErrorText(curEventType, error);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(RESTART_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { ResetUserEvent(curEventType); })});
}

// The rules may still refuse after the player has agreed, and that gets the same reason texts as
// the first check. On success the list is loaded anew, which also looks for the first open goal
// again.
void UIEventInfoPanel::ResetUserEvent(GameEventType kind) {
    ResetEventErrorType error{};
    if (!Events().ResetUserEvent(kind, error)) {
        ShowErrorText(kind, error);
        return;
    }
    UINoticeManager::ShowDefaultNotice(RESTARTED_TEXT);
    RefreshUI(true);
}

void UIEventInfoPanel::ShowErrorText(GameEventType kind, ResetEventErrorType error) {
    // Every case listed returns, so the general refusal after the switch is reached only by a
    // value that has no case here. NONE shows nothing.
    switch (error) {
        case ResetEventErrorType::NONE:
            return;
        case ResetEventErrorType::REMAIN_TIME: {
            // Read at the moment of the notice, so the player sees the wait as it stands now.
            const std::string left = CommonUI::GetRemainTimeText(Events().GetRemainEventResetTime(kind));
            UINoticeManager::ShowDefaultNotice(Localization::Dev(RESTART_WAIT_TEXT, left));
            return;
        }
        case ResetEventErrorType::NOT_FINISHED:
            UINoticeManager::ShowDefaultNotice(NOT_FINISHED_TEXT);
            return;
        case ResetEventErrorType::IS_EXPIRED:
            UINoticeManager::ShowDefaultNotice(EXPIRED_TEXT);
            return;
    }
    UINoticeManager::ShowDefaultNotice(RESTART_REFUSED_TEXT);
}

}  // namespace ember
