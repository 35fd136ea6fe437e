/*
 * Draws a ladder of spending levels for one event type and lets the player claim them and start
 * over. SetUI collects the ids of the type's levels, RefreshUI restarts the countdown and redraws,
 * and ShowMissions settles whether the list is open, sorts it and has the reuse list pull its rows
 * from sortedIdList. A slot hands its press back to the panel, which claims through the use-item
 * rules and redraws. The countdown also watches for the festival's start or end, comparing it with
 * shownEventTime from the last drawing.
 */
#include "screens/thanksgiving/UIThanksGivingEventPanel_UseItem.h"

#include <algorithm>
#include <iterator>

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
#include "player/rules/events/UseItemEventRules.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

using enum UseItemEventType;

constexpr TextId CLAIMED_TEXT{10368};
constexpr TextId ALL_CLAIMED_TEXT{10046};
constexpr TextId RESET_DONE_TEXT{9426};
constexpr TextId RESET_QUESTION_TEXT{10595};
constexpr TextId RESET_BUTTON_TEXT{10189};
constexpr TextId CANCEL_BUTTON_TEXT{10803};
constexpr TextId EVENT_ENDS_TEXT{9495};
constexpr TextId EVENT_OVER_TEXT{9470};
constexpr TextId FREE_RESET_TEXT{10842};
constexpr TextId NEXT_RESET_TEXT{10144};
constexpr const char* GAUGE_SPRITE = "ui_icon_half_yellow_1";
constexpr const char* CLAIM_EFFECT = "UI_Fx_Universal";
// Also the longest the list lags behind the festival's start or end, since the countdown looks for
// that change once a pass.
constexpr double TIMER_SECONDS = 1;

struct Title {
    UseItemEventType type;
    TextId text;
};
// A type missing here has no title of its own, apart from USE_DRAW_EVENT_COST, which TitleOf
// answers from the game variables.
constexpr Title FIXED_TITLES[] = {
    {NONE, TextId{10318}},
    {USE_CHALLENGE_KEY_1, TextId{10554}},
    {KILL_MIMIC, TextId{10437}},
    {USE_BLUE_GEM, TextId{10090}},
};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

UseItemEventRules& Missions() {
    return Player().UseItemEvent();
}

// The check for a button press: passing true lets the rules tell the player about the lock.
// Drawing code takes the quiet form below, or the notice would come with the redraws.
bool IsLocked() {
    return Player().Contents().IsLockedContents(ContentsLockType::THANKS_GIVING_EVENT, true);
}

/// The lock as the drawing needs it: the player is told of it once, as the list closes.
bool IsLockedQuietly() {
    return Player().Contents().IsLockedContents(ContentsLockType::THANKS_GIVING_EVENT, false);
}

bool IsEventTime() {
    return Player().Contents().IsThanksGivingEventTime();
}

// Empty for a type without a title, in which case SetUI leaves the title text as it was.
std::optional<TextId> TitleOf(UseItemEventType type) {
    if (type == USE_DRAW_EVENT_COST) {
        return GameVariables::RoutineEventMissionTitleLmk();
    }
    for (const Title& title : FIXED_TITLES) {
        if (title.type == type) {
            return title.text;
        }
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(UIThanksGivingEventPanelUseItemSlot);
REGISTER_COMPONENT(UIThanksGivingEventPanel_UseItem);

// One level

void UIThanksGivingEventPanelUseItemSlot::Bind(Bindings& b) {
    b("ItemSlot", ItemSlot);
    b("MissionDescText", MissionDescText);
    b("FrontGaugeImage", FrontGaugeImage);
    b("GaugeText", GaugeText);
    b("RewardBtn", RewardBtn);
    b("RewardCompleteText", RewardCompleteText);
    b.Handler("OnRewardBtnClick", &UIThanksGivingEventPanelUseItemSlot::OnRewardBtnClick);
}

// Runs again whenever the list reuses this slot for another row, so the id and the handler are
// replaced before anything is drawn. With no table row for the id, the widgets keep what they
// showed before.
void UIThanksGivingEventPanelUseItemSlot::SetUI(int64_t id, RewardHandler onRewardClick) {
    eventId = id;
    onReward = std::move(onRewardClick);
    const UseItemEventInfoData* row = TableManager::UseItemEventInfoTable().GetValue(id);
    if (!row) {
        return;
    }
    // The click reads eventId when it happens, so a reused slot opens the item of the level it
    // shows at that moment.
    ItemSlot->SetUI(row->RewardId, Decimal(row->RewardCount), [this](UIItemSlot&) { OnClickItemSlot(); });
    MissionDescText->SetText(Localization::Dev(row->Desc, row->TargetValue));
    const int spent = Missions().GetUseItemEventValue(row->EventType);
    ResourceManager::SetSprite(FrontGaugeImage, ResourceType::ATLAS_PUBLIC, GAUGE_SPRITE);
    // Divided as floats, so 30 spent of 120 fills 0.25, where whole numbers would give 0 until the
    // target is met. A target of 0 is taken as 1 to keep the division valid.
    FrontGaugeImage->SetFillAmount(static_cast<float>(spent) /
                                   static_cast<float>(std::max<int64_t>(row->TargetValue, 1)));
    GaugeText->SetText(CountGauge::Pair(CommonUI::CountUpToGoal(spent, row->TargetValue), row->TargetValue));
    const bool claimed = Missions().IsReceivedUseItemEventReward(id);
    // The button and the completed text stand in for each other: a claimed level shows the text,
    // an unclaimed one the button.
    RewardBtn->GetNode().SetActive(!claimed);
    RewardCompleteText->SetActive(claimed);
    if (!claimed) {
        // An unclaimed level still short of its target keeps its button, which is told here
        // whether a claim is possible.
        RewardBtn->DoClick(Missions().CanReceiveUseItemEventReward(id));
    }
}

// The slot claims nothing itself. It reports the press to the panel, and an empty handler makes
// the press do nothing.
void UIThanksGivingEventPanelUseItemSlot::OnRewardBtnClick() {
    if (onReward) {
        onReward(*this);
    }
}

void UIThanksGivingEventPanelUseItemSlot::OnClickItemSlot() {
    if (const UseItemEventInfoData* row = TableManager::UseItemEventInfoTable().GetValue(eventId)) {
        RewardScreens::OpenItemInfo(row->RewardId, Decimal(row->RewardCount));
    }
}

void UIThanksGivingEventPanelUseItemSlot::ShowFx() {
    CommonUI::FlashOnce(CLAIM_EFFECT, Color{1, 1, 1, 1}, GetNode());
}

// The ladder

void UIThanksGivingEventPanel_UseItem::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("ExpireTimeText", ExpireTimeText);
    b("SlotListView", SlotListView);
    b("ResetBtn", ResetBtn);
    b("ResetBtnFree", ResetBtnFree);
    b("ResetCostImage", ResetCostImage);
    b("ResetCostText", ResetCostText);
    b("IsNotEventTimeObj", IsNotEventTimeObj);
    b("ReceiveAllBtn", ReceiveAllBtn);
    b.Handler("OnResetBtnClick", &UIThanksGivingEventPanel_UseItem::OnResetBtnClick);
    b.Handler("OnReceiveAllBtnClick", &UIThanksGivingEventPanel_UseItem::OnReceiveAllBtnClick);
}

void UIThanksGivingEventPanel_UseItem::OnCreate() {
    // The list asks for its count and rows through these two callbacks, both of which read
    // sortedIdList, so the ids have to be in their final order before Refresh is called.
    SlotListView->Init<UIThanksGivingEventPanelUseItemSlot>(
        this, &UIThanksGivingEventPanel_UseItem::OnUpdateItem,
        &UIThanksGivingEventPanel_UseItem::OnGetItemCount);
}

// Switches the panel to a type and starts it afresh. curType is set first because the claim, reset
// and drawing code below all ask the rules about it.
void UIThanksGivingEventPanel_UseItem::SetUI(UseItemEventType type) {
    curType = type;
    if (const std::optional<TextId> title = TitleOf(type)) {
        TitleText->SetText(Localization::Dev(*title));
    }
    // Emptied before filling, so ids of the type shown earlier cannot mix in. A type without rows
    // ends with an empty list.
    sortedIdList.clear();
    if (const auto* rows = TableManager::CachedUseItemEventInfoTable().GetValue(type)) {
        for (const UseItemEventInfoData* row : *rows) {
            sortedIdList.push_back(row->Id);
        }
    }
    RefreshUI(true);
}

bool UIThanksGivingEventPanel_UseItem::IsListOpen() {
    CanReceiveUseItemEventRewardErrorType error{};
    // Open during the festival, and after it for as long as a reward can still be claimed and the
    // contents are not locked. The error is only there because the call needs a place for it;
    // nothing reads it here.
    return IsEventTime() || (!IsLockedQuietly() && Missions().CanReceiveUseItemEventReward(curType, error));
}

void UIThanksGivingEventPanel_UseItem::TellLockOnClosing(bool wasOpen) {
    if (wasOpen && IsLockedQuietly()) {
        // Called for its notice alone, the result being of no use: the quiet check above has
        // already found the lock.
        IsLocked();
    }
}

// The full redraw, for a new type, a claim or a reset. It must not be called from TimerRoutine, as
// it would restart the very routine that is running; that one calls ShowMissions instead.
void UIThanksGivingEventPanel_UseItem::RefreshUI(bool reset) {
    RestartRoutine(timerRoutine, TimerRoutine());
    ShowMissions(reset);
}

void UIThanksGivingEventPanel_UseItem::ShowMissions(bool reset) {
    // Kept for TimerRoutine, which redraws when the festival's state differs from this. Without
    // the update it would redraw on every pass.
    shownEventTime = IsEventTime();
    const bool open = IsListOpen();
    // A fresh opening tells of the lock as well.
    TellLockOnClosing(shownOpen || reset);
    // Stored after TellLockOnClosing, which needs the state of the drawing before this one.
    shownOpen = open;
    if (open) {
        SortMissions();
    } else {
        sortedIdList.clear();
        // A closed list has no rows left, so the list is refreshed from the start whatever the
        // caller asked for.
        reset = true;
    }
    SlotListView->Refresh(reset);
    IsNotEventTimeObj->SetActive(!open);
    RefreshButtons();
}

/// Unclaimed before claimed, then claimable before not, then by id.
void UIThanksGivingEventPanel_UseItem::SortMissions() {
    // With level 1 claimed, level 2 claimable and level 3 short of its target, and ids 1 to 3, the
    // order becomes 2, 3, 1. The final comparison by id keeps levels of equal standing in a fixed
    // order, so rows do not change places between redraws.
    std::ranges::sort(sortedIdList, [](int64_t a, int64_t b) {
        const bool claimedA = Missions().IsReceivedUseItemEventReward(a);
        const bool claimedB = Missions().IsReceivedUseItemEventReward(b);
        if (claimedA != claimedB) {
            return claimedB;
        }
        const bool readyA = Missions().CanReceiveUseItemEventReward(a);
        const bool readyB = Missions().CanReceiveUseItemEventReward(b);
        if (readyA != readyB) {
            return readyA;
        }
        return a < b;
    });
}

void UIThanksGivingEventPanel_UseItem::RefreshButtons() {
    // Until the top level is claimed the panel offers claiming and hides both reset buttons; from
    // then on claiming gives way to the reset.
    if (!Missions().IsUseItemEventMaxLevel(curType)) {
        ResetBtn->GetNode().SetActive(false);
        ResetBtnFree->GetNode().SetActive(false);
        ReceiveAllBtn->GetNode().SetActive(true);
        CanReceiveUseItemEventRewardErrorType error{};
        // The lock is asked quietly, since this runs at each redraw and not on a press.
        ReceiveAllBtn->DoClick(!IsLockedQuietly() && Missions().CanReceiveUseItemEventReward(curType, error));
        return;
    }
    ReceiveAllBtn->GetNode().SetActive(false);
    if (!GameVariables::CanResetRoutineEventMission()) {
        return;
    }
    CanResetUseItemEventRewardEventErrorType error{};
    const bool canReset = Missions().CanResetUseItemEvent(curType, error);
    // Daily mode gives the reset without a cost, so it uses its own button and hides the cost's
    // image and text. Otherwise the paid button shows with the item and amount filled in below.
    const bool freeMode = GameVariables::IsUseItemEventDailyReset;
    ResetBtn->GetNode().SetActive(!freeMode);
    ResetBtnFree->GetNode().SetActive(freeMode);
    ResetCostImage->SetActive(!freeMode);
    ResetCostText->SetActive(!freeMode);
    if (freeMode) {
        ResetBtnFree->DoClick(canReset);
        return;
    }
    ResetBtn->DoClick(canReset);
    CommonUI::SetCostImage(ResetCostImage, GameVariables::ThanksGivingResetUseItemEventCostId());
    ResetCostText->SetText(CommonUI::GetCostText(Missions().GetThanksGivingResetUseItemEventCostValue()));
}

int UIThanksGivingEventPanel_UseItem::OnGetItemCount() const {
    return static_cast<int>(sortedIdList.size());
}

void UIThanksGivingEventPanel_UseItem::OnUpdateItem(int index, UIThanksGivingEventPanelUseItemSlot& slot) {
    // An index outside the list hides the slot rather than reading past the end of sortedIdList.
    if (index < 0 || index >= OnGetItemCount()) {
        slot.GetNode().SetActive(false);
        return;
    }
    slot.SetUI(sortedIdList[index], Callback(this, &UIThanksGivingEventPanel_UseItem::OnSlotClick));
}

// Claiming

void UIThanksGivingEventPanel_UseItem::OnSlotClick(UIThanksGivingEventPanelUseItemSlot&) {
    // Asked again at the press because the lock may have closed since the row was drawn; here the
    // player is told why nothing happens.
    if (IsLocked()) {
        return;
    }
    // Levels are claimed in order, whichever slot was pressed.
    CanReceiveUseItemEventRewardErrorType error{};
    // The claim goes by type and not by the pressed slot's id, so the rules choose the level. On
    // refusal the error says why and picks the notice.
    if (!Missions().ReceiveUseItemEventReward(curType, error)) {
        Missions().ShowReceiveUseItemEventRewardErrorNotice(error);
        return;
    }
    UINoticeManager::ShowDefaultNotice(CLAIMED_TEXT);
    RefreshUI(false);
    // Has to follow RefreshUI: the flash looks up the row's index in the newly sorted list, and
    // the index from before the claim may now belong to another level.
    FlashClaimedMission();
}

void UIThanksGivingEventPanel_UseItem::FlashClaimedMission() {
    // The claim took the lowest level, whose row the sort has since moved; a row out of sight flashes not.
    const auto* rows = TableManager::CachedUseItemEventInfoTable().GetValue(curType);
    // Read after the claim, so it names the level just taken. Levels count from 1 and rows from 0:
    // level 3 is rows[2]. This relies on the table's rows standing in level order, and the range
    // check keeps out level 0 and levels beyond the table.
    const int claimed = Missions().GetReceivedUseItemEventLevel(curType);
    if (!rows || claimed < 1 || claimed > static_cast<int>(rows->size())) {
        return;
    }
    const auto found = std::ranges::find(sortedIdList, (*rows)[claimed - 1]->Id);
    if (found == sortedIdList.end()) {
        return;
    }
    const int index = static_cast<int>(std::distance(sortedIdList.begin(), found));
    // The list may have no slot for this index, for instance when the row is scrolled out of view,
    // and then there is nothing to flash.
    if (auto* slot = SlotListView->GetItem<UIThanksGivingEventPanelUseItemSlot>(index)) {
        slot->ShowFx();
    }
}

void UIThanksGivingEventPanel_UseItem::OnReceiveAllBtnClick() {
    if (IsLocked()) {
        return;
    }
    int claimed = 0;
    CanReceiveUseItemEventRewardErrorType error{};
    // Claims level after level until the rules refuse. With three levels ready, the fourth call
    // fails and claimed is 3. That last refusal is expected, so its error is shown only when
    // nothing was claimed at all.
    while (Missions().ReceiveUseItemEventReward(curType, error)) {
        ++claimed;
    }
    if (claimed == 0) {
        Missions().ShowReceiveUseItemEventRewardErrorNotice(error);
        return;
    }
    UINoticeManager::ShowDefaultNotice(ALL_CLAIMED_TEXT);
    RefreshUI(false);
}

// Starting over

void UIThanksGivingEventPanel_UseItem::OnResetBtnClick() {
    if (IsLocked()) {
        return;
    }
    // In daily mode the reset costs nothing, so it is done without the confirm popup.
    if (GameVariables::IsUseItemEventDailyReset) {
        CanResetUseItemEventRewardEventErrorType error{};
        if (!Missions().CanResetUseItemEvent(curType, error)) {
            Missions().ShowResetUseItemEventErrorNotice(error);
            return;
        }
        UINoticeManager::ShowDefaultNotice(RESET_DONE_TEXT);
        Missions().ResetUseItemEvent(curType, error);
        RefreshUI(true);
        return;
    }
    const ItemInfoData* cost =
        TableManager::ItemInfoTable().GetValue(GameVariables::ThanksGivingResetUseItemEventCostId());
    // The popup needs the item's ResName, so without the cost item's row no reset is offered.
    if (!cost) {
        return;
    }
    // Nothing is spent yet. BuyReset is handed over as the popup's callback and does the actual
    // reset.
    Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(RESET_QUESTION_TEXT), cost->ResName,
        Missions().GetThanksGivingResetUseItemEventCostValue(),
        Callback(this, &UIThanksGivingEventPanel_UseItem::BuyReset));
    if (popup) {
        popup->SetBtnLabel(0, RESET_BUTTON_TEXT);
        popup->SetBtnLabel(1, CANCEL_BUTTON_TEXT);
    }
}

// Follows the confirm popup. The rules check again here, as the balance or the event may have
// changed while the popup stood open, and a success redraws the ladder from its start.
void UIThanksGivingEventPanel_UseItem::BuyReset() {
    CanResetUseItemEventRewardEventErrorType error{};
    if (Missions().ResetUseItemEvent(curType, error)) {
        UINoticeManager::ShowDefaultNotice(RESET_DONE_TEXT);
        RefreshUI(true);
        return;
    }
    if (error == CanResetUseItemEventRewardEventErrorType::NOT_ENOUGH_COST) {
        // Too little of the currency leads to the store's popup instead of an error notice. Its
        // callback redraws so that the buttons are judged by the balance at that time.
        UICommonPopupManager::ShowRedgemStoreConfirmPopup(Callback(this, [this] { RefreshUI(false); }));
        return;
    }
    Missions().ShowResetUseItemEventErrorNotice(error);
}

// Runs until RefreshUI replaces it. The text depends on the mode: with paid resets it counts down
// to the festival's end, and with daily ones it says the event is over, that a free reset is
// waiting, or how long until the next day.
Routine UIThanksGivingEventPanel_UseItem::TimerRoutine() {
    while (true) {
        // The festival's start or end changes what the list and the reset offer.
        if (IsEventTime() != shownEventTime) {
            // Redraws without touching the routine slot, which holds this running routine.
            ShowMissions(false);
        }
        if (!GameVariables::IsUseItemEventDailyReset) {
            const int64_t left =
                UIThanksGivingEventPanel::TicksLeftUntil(GameVariables::ThanksgivingEventEndTimeTick());
            ExpireTimeText->SetText(
                left > 0 ? Localization::Dev(EVENT_ENDS_TEXT, CommonUI::GetRemainTimeText(left))
                         : Localization::Dev(EVENT_OVER_TEXT));
        } else if (!IsEventTime()) {
            ExpireTimeText->SetText(Localization::Dev(EVENT_OVER_TEXT));
        } else if (Missions().CanResetUseItemEventToday()) {
            ExpireTimeText->SetText(Localization::Dev(FREE_RESET_TEXT));
        } else {
            const std::string left = CommonUI::GetRemainTimeText(TimeManager::RemainTimeUntilNextDay());
            ExpireTimeText->SetText(Localization::Dev(NEXT_RESET_TEXT, left));
        }
        // Waits in real time, so a slowed or paused game does not hold up the clock.
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

}  // namespace ember
