/*
 * Draws the fishing tab and runs its casts. RefreshUI restarts three looping routines, for the
 * time left, the lure recharge and the winner ticker, and then DrawState paints the current
 * values; a change of event state seen by the time loop leads back to RefreshUI. A tap on the cast
 * button goes through Cast, FishingRoutine and ShowCatch, which grants the catch, waits for the
 * animation, opens the reward popup and, with auto fishing on, calls FishingRoutine again. The
 * steps of a run talk to each other through autoFish, stopFlag and _nowFishing, which Show resets
 * in case a closed page left them raised.
 */
#include "screens/fishing_event/UIFishingEventFishPage.h"

#include "core/math/Numbers.h"
#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/RaisedFlag.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/graphics/Sprites.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/fishing_event/UIFishingEventFishingRewardPopup.h"
#include "screens/fishing_event/UIFishingEventPanel.h"
#include "screens/hud/UIResValue.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/widgets/CountGauge.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId TITLE_TEXT{32002};
constexpr TextId CHARGE_TIME_TEXT{32003};
constexpr TextId SETTLING_TEXT{955105};
constexpr TextId DAY_ENDS_TEXT{9495};
constexpr TextId EVENT_ENDS_TEXT{32057};
constexpr TextId AUTO_FISH_CONFIRM_TEXT{32063};
constexpr TextId AUTO_RESULT_TITLE_TEXT{32067};
constexpr TextId AUTO_RESULT_TEXT{32068};
constexpr TextId MATCHED_SERVERS_TEXT{955112};
constexpr TextId TIME_OVER_TEXT{9470};
constexpr int FULL_GAUGE = 100;
constexpr Color CAST_COLOR = Color::FromBytes(0x43, 0xB4, 0x6A);
constexpr Color MYTHIC_CAST_COLOR = Color::FromBytes(0xD2, 0x36, 0x36);
constexpr const char* FISH_POINT_SPRITE = "qx_ui_fish_fishpoint";
constexpr const char* WARNING_COLOR_START = "<color=#FF0000>";
constexpr const char* WARNING_COLOR_END = "</color>";
constexpr const char* NORMAL_STATE = "Normal";
constexpr const char* IDLE_STATE = "Idle";
// Indexed by the obtainFishId of a mythic catch, so the order matters: 0 plays "Legend1" and 2
// plays "Legend3". An id past the end starts no animation in ShowCatch.
constexpr const char* MYTHIC_STATES[] = {"Legend1", "Legend2", "Legend3"};
constexpr double TICK_SECONDS = 1.0;
constexpr float AUTO_CLOSE_SECONDS = 1.5f;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
// Characters reserved up front, not a limit: a longer list makes the string grow.
constexpr size_t SERVER_LIST_CAPACITY = 20;
constexpr const char* AMOUNT_FORMAT = "{0:N0}";

using Player::FishingEvent;
using EventState = FishingEvent::EventState;

const vantel::FishingEventConstData& Constants() {
    return *vantel::VantelStaticData::Get().Shared().fishingEventConstData;
}

// Wide, as a store may pass the int range through grants or mail.
int64_t HeldLures() {
    return GameExtensions::ToLong(
        UserInfoManager::Instance().Items().GetItemCount(FishingEvent::LURE_ITEM_ID));
}

// False also while a popup or another panel lies over the event's window, so callers neither
// refresh it nor push a reward popup on top of something else.
bool FishingPanelOnTop() {
    const Ref<UIFishingEventPanel> panel = UIManagedPanel::Get<UIFishingEventPanel>();
    return panel && UIPanelStackManager::Instance().GetLastPanel() == panel.Get();
}

/// "MM:SS", the minutes as wide as they need.
std::string ChargeCountdown(TimeSpan left) {
    // The fraction is cut, not rounded: 125.9 seconds give "02:05", 6000 seconds give "100:00",
    // and the last part of a second reads "00:00".
    const auto totalSeconds = static_cast<int64_t>(left.TotalSeconds());
    return Format("{0:D2}", totalSeconds / 60) + ":" + Format("{0:D2}", totalSeconds % 60);
}

}  // namespace

REGISTER_COMPONENT(UIFishingEventFishPage);

void UIFishingEventFishPage::Bind(Bindings& b) {
    UIFishingEventPage::Bind(b);
    b("fishingAni", fishingAni);
    b("titleText", titleText);
    b("remainTimeText", remainTimeText);
    b("gaugeUI", gaugeUI);
    b("gaugeBar", gaugeBar);
    b("gaugeBarMax", gaugeBarMax);
    b("gaugePercentText", gaugePercentText);
    b("chargeTimeText", chargeTimeText);
    b("lureIcon", lureIcon);
    b("lureCntText", lureCntText);
    b("challengeBtn", challengeBtn);
    b("mythicGlow", mythicGlow);
    b("fishPoint", fishPoint);
    b("fishCoin", fishCoin);
    b("moveTextSpeed", moveTextSpeed);
    b("moveTextRect", moveTextRect);
    b("moveTextContent", moveTextContent);
    b("moveText", moveText);
    b("lureCostIcon", lureCostIcon);
    b("lureCostCntText", lureCostCntText);
    b("autoFishCheck", autoFishCheck);
    b("autoFishRect", autoFishRect);
    b("autoFishgWindow", autoFishgWindow);
    b("autoFishStopBtn", autoFishStopBtn);
    b("dontClickObj", dontClickObj);
    b.Handler("OnClickChallenge", &UIFishingEventFishPage::OnClickChallenge);
    b.Handler("OnClickMatchedServer", &UIFishingEventFishPage::OnClickMatchedServer);
    b.Handler("OnClickAutoFishToggle", &UIFishingEventFishPage::OnClickAutoFishToggle);
    b.Handler("OnClickAutoFishStop", &UIFishingEventFishPage::OnClickAutoFishStop);
}

void UIFishingEventFishPage::Show() {
    UIFishingEventPage::Show();
    dontClickObj->SetActive(false);
    // The jackpot's reward comes by mail; the call is kept for the server's sake.
    Task<> jackpot = FishingEvent::GetJackpopupReward();
    // A close can cut a cast in the middle, before FishingRoutine lowers this flag. Left up, it
    // would keep UpdateTimeText from redrawing on a change of state.
    _nowFishing = false;
    stopFlag = false;
    // With None as the last state seen, the time loop takes a running event for a change and
    // redraws once more.
    prevState = EventState::None;
    SetAutoFish(false);
    RefreshUI();
}

void UIFishingEventFishPage::Hide() {
    UIFishingEventPage::Hide();
    dontClickObj->SetActive(false);
    // A cast already sent is not cancelled here. Its catch is still granted when the answer comes,
    // and ShowCatch then stops because the page is hidden.
    SetAutoFish(false);
}

// Auto fishing

void UIFishingEventFishPage::SetAutoFish(bool state) {
    // Switching on merely asks. autoFish stays false until ConfirmAutoFish runs, so a declined
    // popup needs no undoing. Switching off takes effect at once and also drops a pending stop,
    // which would otherwise end the next run before its first cast.
    if (state) {
        UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(AUTO_FISH_CONFIRM_TEXT), BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, &UIFishingEventFishPage::ConfirmAutoFish)});
        return;
    }
    autoFishCheck->SetActive(false);
    autoFishgWindow->SetActive(false);
    autoFish = false;
    stopFlag = false;
}

void UIFishingEventFishPage::ConfirmAutoFish() {
    // The window with the stop button stays hidden until FishingRoutine makes the first automatic
    // cast.
    autoFishCheck->SetActive(true);
    autoFish = true;
}

void UIFishingEventFishPage::OnClickAutoFishToggle() {
    SetAutoFish(!autoFish);
}

// Stops before the next cast, never during a catch.
void UIFishingEventFishPage::OnClickAutoFishStop() {
    // FishingRoutine reads this at its start and then switches auto fishing off and shows the
    // totals. The reward popup's stop button ends up here too, through OfferStop.
    stopFlag = true;
    autoFishStopBtn->SetActive(false);
}

void UIFishingEventFishPage::ShowAutoFishingResult() {
    if (autoFishItemList.empty()) {
        return;
    }
    if (const Ref<UIBulkGridResultPopup> popup = PushPanel<UIBulkGridResultPopup>()) {
        std::vector<DropItemData> items;
        for (const auto& [itemId, count] : autoFishItemList) {
            items.emplace_back(itemId, count, MailType::Normal, 0);
        }
        popup->SetItemUI(items, Localization::Dev(AUTO_RESULT_TITLE_TEXT),
                         Localization::Dev(AUTO_RESULT_TEXT, autoFishCount), RESULT_DELAY_SECONDS, true,
                         true);
    }
    // Reset after the text above has used the count, and also when the popup could not be opened,
    // so that these catches are not shown twice.
    autoFishCount = 0;
    autoFishItemList.Clear();
}

// Drawing

void UIFishingEventFishPage::RefreshUI() {
    RestartRoutine(_timeCor, UpdateTimeText());
    RestartRoutine(_chargeTimeCor, UpdateChargeTimeText(true));
    RestartRoutine(_moveTextCor, ShowIsWinUser());
    // Must follow the restarts above: while the event is settling or closing, SetPlayState
    // replaces the recharge routine just started with one that adds no lures. The other order
    // would put the charging one back.
    DrawState();
    if (const Ref<UIFishingEventPanel> panel = Panel()) {
        panel->RefreshRedDotState();
    }
}

void UIFishingEventFishPage::DrawState() {
    titleText->SetText(Localization::Dev(TITLE_TEXT, FishingEvent::EventDay()));
    SetGauge();
    SetLures();
    // Passing false makes this a pure redraw. With true it could add a lure and call RefreshUI,
    // which comes back here, so a backlog would return at once instead of one a second.
    ChargeTick(false);
    fishCoin->SetUI(GameVariables::FishCoinItemId);
    fishPoint->SetLook(Sprites::Get("PublicAtlas", FISH_POINT_SPRITE),
                       Format(AMOUNT_FORMAT, FishingEvent::FishPoint()));
    // Comes last because it hides the glow that SetGauge may just have switched on for a full
    // gauge.
    SetPlayState(FishingEvent::GetEventState());
}

void UIFishingEventFishPage::SetGauge() {
    const int gauge = FishingEvent::Gauge();
    // From 100 up the plain bar gives way to the full one, with the glow and the red button. Below
    // that the fill is a fraction, so a gauge of 45 fills 0.45; the cast to float keeps the
    // division from dropping to 0.
    const bool full = gauge >= FULL_GAUGE;
    gaugeBar->SetActive(!full);
    gaugeBarMax->SetActive(full);
    mythicGlow->SetActive(full);
    if (!full) {
        gaugeBar->SetFillAmount(static_cast<float>(gauge) / FULL_GAUGE);
    }
    challengeBtn->SetColor(full ? MYTHIC_CAST_COLOR : CAST_COLOR);
    gaugePercentText->SetText(Format("{0}%", gauge));
}

void UIFishingEventFishPage::SetLures() {
    CommonUI::SetCostImage(lureIcon, FishingEvent::LURE_ITEM_ID);
    lureCntText->SetText(CountGauge::Pair(HeldLures(), Constants().lureMax));
    CommonUI::SetCostImage(lureCostIcon, FishingEvent::LURE_ITEM_ID);
    lureCostCntText->SetText(Format(AMOUNT_FORMAT, Constants().requireLureCnt));
}

void UIFishingEventFishPage::SetPlayState(EventState state) {
    // None and Preparing count as fishing here, so the controls stay visible in them;
    // FishingRoutine itself refuses to cast unless the state is InProgress.
    const bool fishing = state != EventState::Settling && state != EventState::Closing;
    if (fishing) {
        gaugeUI->SetActive(true);
        challengeBtn->SetActive(true);
        autoFishRect->SetActive(true);
        const std::optional<vantel::ResponseFishingEventHistory> winner =
            FishingEvent::GetDayJackpotUser(FishingEvent::GetNowDay());
        if (winner) {
            moveText->SetText(winner->nickname);
        }
        // With no winner for the day the whole ticker is hidden, so the old nickname left in the
        // text is not seen.
        moveTextRect->SetActive(winner.has_value());
        return;
    }
    // No lure comes back until the fishing starts again, but the countdown shown still moves.
    RestartRoutine(_chargeTimeCor, UpdateChargeTimeText(false));
    const Ref<Node> challengeBtnNode = &challengeBtn->GetNode();
    for (const Ref<Node>& hidden :
         {gaugeUI, challengeBtnNode, moveTextRect, mythicGlow, autoFishRect, autoFishgWindow}) {
        hidden->SetActive(false);
    }
}

std::string UIFishingEventFishPage::GetServerListString() {
    const std::vector<int> servers = FishingEvent::GroupServers();
    std::string text;
    text.reserve(SERVER_LIST_CAPACITY);
    for (size_t i = 0; i < servers.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += GameExtensions::ToServerFormString(servers[i]);
    }
    return text;
}

void UIFishingEventFishPage::OnClickMatchedServer() {
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(MATCHED_SERVERS_TEXT, GetServerListString()),
                                              BtnType::ONE_BTN, {});
}

// Timers

Routine UIFishingEventFishPage::UpdateTimeText() {
    const int warningHours = Constants().warningTime;
    while (true) {
        const EventState state = FishingEvent::GetEventState();
        // Without an event there is nothing to count, so the loop ends. The window is asked to
        // refresh if it is on top; until RefreshUI is called again the time text stands still.
        if (state == EventState::None) {
            if (FishingPanelOnTop()) {
                Task<> closing = Panel()->RefreshUI(false);
            }
            co_return;
        }
        // Written before the check for a change, so the countdown keeps moving during a catch,
        // when the redraw is put off.
        WriteTimeText(state, warningHours);
        // A change during a catch is not recorded in prevState, so it is still pending and the
        // first tick after the catch acts on it.
        if (state != prevState && !_nowFishing) {
            // Set before the redraw: the restarted routine compares against it, and with the old
            // value it would see a change again and restart without end.
            prevState = state;
            RefreshUI();  // restarts this routine
            co_return;
        }
        co_await WaitSecondsRealtime(TICK_SECONDS);
    }
}

void UIFishingEventFishPage::WriteTimeText(EventState state, int warningHours) {
    if (state == EventState::Settling) {
        remainTimeText->SetText(Localization::Dev(SETTLING_TEXT));
        return;
    }
    // Preparing and None leave the text as it was.
    if (state != EventState::InProgress && state != EventState::Closing) {
        return;
    }
    const DateTime end =
        state == EventState::InProgress ? FishingEvent::LastEndTime() : FishingEvent::FinishTime();
    const TextId textId = state == EventState::InProgress ? DAY_ENDS_TEXT : EVENT_ENDS_TEXT;
    const DateTime now = TimeManager::ServerTimeKstNow();
    if (end == DateTime::MaxValue() || end - now <= TimeSpan{}) {
        remainTimeText->SetText(Localization::Dev(TIME_OVER_TEXT));
        return;
    }
    std::string text = Localization::Dev(textId, CommonUI::GetRemainTimeText(end - now));
    // The warning measures the time to the end of the whole event, even when the text counts to
    // the end of the day. With 24 warning hours, a day ending in 5 hours stays plain while the
    // event has 30 left, and turns red once it has 24 or fewer.
    if ((FishingEvent::FinishTime() - now).TotalHours() <= warningHours) {
        text = WARNING_COLOR_START + text + WARNING_COLOR_END;
    }
    remainTimeText->SetText(text);
}

// A lure is added only after a wait, so however often the page is redrawn a backlog comes back one a second.
Routine UIFishingEventFishPage::UpdateChargeTimeText(bool mayCharge) {
    ChargeTick(false);
    while (true) {
        co_await WaitSecondsRealtime(TICK_SECONDS);
        ChargeTick(mayCharge);
    }
}

// The server's count replaces what is added here at its next answer.
void UIFishingEventFishPage::ChargeTick(bool mayCharge) {
    const vantel::FishingEventConstData& constants = Constants();
    const int64_t held = HeldLures();
    chargeTimeText->SetActive(false);
    // A ChargeTime of MaxValue means that no recharge is running. Then, as with a full stock, the
    // countdown stays hidden and no lure is added.
    if (held < constants.lureMax && *FishingEvent::ChargeTime != DateTime::MaxValue()) {
        const DateTime next =
            FishingEvent::ChargeTime->AddClamped(TimeSpan::FromSeconds(constants.lureChargeTimeSec));
        const TimeSpan left = next - TimeManager::ServerTimeKstNow();
        if (left > TimeSpan{}) {
            chargeTimeText->SetActive(true);
            chargeTimeText->SetText(Localization::Dev(CHARGE_TIME_TEXT, ChargeCountdown(left), "+1"));
        } else if (mayCharge) {
            // Moves on by one whole interval rather than to the present, so time already waited is
            // kept. With 600 seconds a lure, a ChargeTime of 12:00 and the clock at 12:25, two
            // ticks add two lures and leave it at 12:20, with about 05:00 shown until the next.
            FishingEvent::ChargeTime = next;
            UserInfoManager::Instance().Items().SetItem(FishingEvent::LURE_ITEM_ID, held + 1);
            RefreshUI();
            // RefreshUI has already drawn the new count and restarted the recharge routine, so
            // nothing is left to draw here.
            return;
        }
    }
    CommonUI::SetCostImage(lureIcon, FishingEvent::LURE_ITEM_ID);
    lureCntText->SetText(CountGauge::Pair(HeldLures(), constants.lureMax));
}

// Runs whether or not the ticker shows.
Routine UIFishingEventFishPage::ShowIsWinUser() {
    while (true) {
        Vector2 position = moveTextContent->AnchoredPosition();
        position.x -= Time::UnscaledDeltaTime() * moveTextSpeed;
        // Jumps back to the start once the text has moved by its own width: at 100 units a second
        // a width of 300 takes 3 seconds. The position is read back from the node, so a restart of
        // the routine does not make the ticker jump.
        if (moveTextContent->Width() <= -position.x) {
            position = {0, 0};
        }
        moveTextContent->SetAnchoredPosition(position);
        co_await NextFrame();
    }
}

// Casting

void UIFishingEventFishPage::OnClickChallenge() {
    if (challengeBtnFlag) {
        return;
    }
    // The totals belong to one run. The automatic casts call FishingRoutine directly and so do not
    // pass through here, which lets them add up.
    autoFishCount = 0;
    autoFishItemList.Clear();
    Task<> fishing = Cast();
}

// The flag stays up for the whole run, auto casts included, and comes down also when a close cuts a wait.
Task<> UIFishingEventFishPage::Cast() {
    const RaisedFlag casting(challengeBtnFlag);
    co_await FishingRoutine();
}

Task<> UIFishingEventFishPage::FishingRoutine() {
    // Checked before the request, so a stop costs no further lure and the totals hold the catches
    // made so far. SetAutoFish leaves the totals alone, which is why they can be shown after it.
    if (stopFlag) {
        stopFlag = false;
        SetAutoFish(false);
        ShowAutoFishingResult();
        co_return;
    }
    if (FishingEvent::GetEventState() != EventState::InProgress) {
        co_return;
    }
    const int gauge = FishingEvent::Gauge();
    if (autoFish) {
        autoFishgWindow->SetActive(true);
        autoFishStopBtn->SetActive(true);
    }
    // Stays up during the request and the catch. A refusal lowers it below, a finished catch
    // lowers it at the end, and Hide and Show lower it when a close cut the routine before either.
    dontClickObj->SetActive(true);
    std::optional<vantel::ResponesFishingEventFishingResult> result{};
    try {
        result = co_await FishingEvent::RunFishing(gauge == FULL_GAUGE, [this] { RefreshUI(); });
    } catch (const std::exception&) {
        // A failed call ends the run as a refusal would, so the page is never left blocked.
        result.reset();
    }
    if (!result) {
        if (autoFish) {
            SetAutoFish(false);
            ShowAutoFishingResult();
        }
        dontClickObj->SetActive(false);
        co_return;
    }
    // ShowCatch takes the result by value, so it owns the data it still reads after its waits.
    co_await ShowCatch(std::move(*result));
    _nowFishing = false;
    dontClickObj->SetActive(false);
}

Task<> UIFishingEventFishPage::ShowCatch(vantel::ResponesFishingEventFishingResult result) {
    _nowFishing = true;
    // Granted before the animation's wait, which a close of the panel cuts.
    GrantCatch(result);
    if (!result.isMythicFishing) {
        fishingAni->Play(NORMAL_STATE);
    } else if (result.obtainFishId >= 0 && result.obtainFishId < std::ssize(MYTHIC_STATES)) {
        fishingAni->Play(MYTHIC_STATES[result.obtainFishId]);
    }
    co_await WaitForCatchAnimation();
    fishingAni->Play(IDLE_STATE);

    if (!IsShown()) {
        // Left for another tab, which switched auto fishing off: the catch is kept without its popup, and the
        // page draws afresh once it shows again.
        co_return;
    }
    Ref<UIFishingEventFishingRewardPopup> popup;
    // With something else on top the catch gets no popup. An automatic run then goes straight on
    // to its next cast, as there is no popup to wait for.
    if (FishingPanelOnTop()) {
        popup = PushPanel<UIFishingEventFishingRewardPopup>();
        if (popup) {
            popup->SetUI(result.obtainFishId, result.isMythicFishing);
        }
    }
    RefreshUI();
    if (!autoFish) {
        co_return;
    }
    ++autoFishCount;
    for (const vantel::MailBundleDto& bundle : result.rewardMailBundles) {
        // Adds up by item over the run: three catches with 5, 5 and 10 of one item become a single
        // entry of 20, next to a count of 3.
        autoFishItemList[bundle.itemId] += bundle.itemCount;
    }
    if (popup) {
        popup->OfferStop(Callback(this, &UIFishingEventFishPage::OnClickAutoFishStop));
        popup->AutoClose(AUTO_CLOSE_SECONDS);
        // The popup's OnClose raises isClose, whether the timer, the player or the stop button
        // closed it. The stop button raises stopFlag before it closes, so the cast below already
        // sees it. The test of the reference ends the wait if the popup is destroyed.
        while (popup && !popup->isClose) {
            co_await NextFrame();
        }
    }
    // Each automatic cast is nested in the one before, and all of them return together when the
    // run ends. That is why Cast can hold its flag over the whole run.
    co_await FishingRoutine();
}

void UIFishingEventFishPage::GrantCatch(const vantel::ResponesFishingEventFishingResult& result) {
    if (result.lureInfo) {
        // Sets the server's count outright, while the bundles below are added to what is held. In
        // the other order, lures from a bundle would be overwritten.
        UserInfoManager::Instance().Items().SetItem(result.lureInfo->currencyKey, result.lureInfo->amount);
    }
    for (const vantel::MailBundleDto& bundle : result.rewardMailBundles) {
        GameExtensions::AddItem(bundle, LogSourceType::fishing_event_fish, true);
    }
    SaveLoadManager::SaveChangedDataToServer(100);
}

// As a routine of the page, the wait ends with it. A hidden page's animator stands still, so a cast whose
// page was left for another tab ends at once rather than hold the window open.
Routine UIFishingEventFishPage::WaitForCatchAnimation() {
    while (IsShown() && !fishingAni->IsInTransition() && fishingAni->NormalizedTime() < 1) {
        co_await NextFrame();
    }
}

}  // namespace ember
