/*
 * Runs the festival window: it keeps the chosen tab in `curTabType`, shows that tab's page, and
 * fills the attendance list and the shop list itself. A tab change stores the tab first and then
 * calls `RefreshUI`, which calls the refresh method of every page; each of them returns at once
 * unless its tab is the current one, so one page is drawn. A routine writes the countdown lines
 * each second under the same test. The lists hold row ids, rebuilt before each list refresh, and
 * the slots look their rows up by id when they are drawn. Rules and records belong to
 * `UserInfoManager`, and the panel reads them afresh instead of keeping copies.
 */
#include "screens/thanksgiving/UIThanksGivingEventPanel.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreViewSlot.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel_Bingo.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel_BossRaid.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel_Draw.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel_UseItem.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tweens/TweenBase.h"

namespace ember {
namespace {

using TabType = UIThanksGivingEventPanel::TabType;

constexpr TextId ATTENDANCE_DESC_TEXT{10445};
constexpr TextId SHOP_DESC_TEXT{9882};
constexpr TextId DAY_TEXT{9927};
constexpr TextId ITEM_COUNT_TEXT{10632};
constexpr TextId EVENT_EXPIRED_TEXT{10713};
constexpr TextId ALL_CLAIMED_TEXT{10284};
constexpr TextId CLAIMED_TODAY_TEXT{10089};
constexpr TextId CHECKED_IN_TEXT{10344};
constexpr TextId SHOP_CLOSED_TEXT{10152};
constexpr TextId DRAWING_TEXT{10150};
constexpr TextId ATTENDANCE_DONE_TEXT{10763};
constexpr TextId CAN_CHECK_IN_TEXT{9498};
constexpr TextId NEXT_CHECK_IN_TEXT{10232};
constexpr TextId SHOP_ENDED_TEXT{10122};
constexpr TextId SHOP_ENDS_TEXT{10578};
constexpr const char* CHECK_EFFECT = "UI_Fx_Universal";
constexpr const char* NO_SPRITE = "0";
constexpr double TIMER_SECONDS = 1;
/// The attendance list scrolls by groups of four days.
constexpr int DAYS_A_GROUP = 4;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

AttendanceRules& Attendance() {
    return Player().Attendance();
}

// This one id keys both the player's record and the table rows, so the days claimed and the days
// offered belong to the same attendance.
int64_t AttendanceGroup() {
    return GameVariables::RoutineEventAttendanceId();
}

const std::vector<const AttendanceInfoData*>* AttendanceRows() {
    return TableManager::CachedAttendanceInfoTable().GetValue(AttendanceGroup());
}

/// The festival's attendance record, made on first sight.
UserAttendanceInfo* AttendanceRecord() {
    if (UserAttendanceInfo* record = Attendance().GetUserAttendanceInfo(AttendanceGroup())) {
        return record;
    }
    // `ResetAttendance` stands in for creation here; it is reached only when no record was found,
    // so an existing count of days is not reset.
    return Attendance().ResetAttendance(AttendanceGroup());
}

// The count serves two ways: as the last day claimed, and as the zero-based index of the next slot
// to claim. With 3 days claimed, index 3 is day 4, which relies on the rows being in day order
// from day 1.
int ClaimedDays() {
    const UserAttendanceInfo* record = AttendanceRecord();
    return record ? record->AttendanceDay : 0;
}

}  // namespace

REGISTER_COMPONENT(UIThanksGivingEventPanelSlot);
REGISTER_COMPONENT(UIThanksGivingEventPanel);

// One day

void UIThanksGivingEventPanelSlot::Bind(Bindings& b) {
    b("DayText", DayText);
    b("IconImage", IconImage);
    b("GlowObj", GlowObj);
    b("NameText", NameText);
    b("CheckObj", CheckObj);
    b("CheckTweener", CheckTweener);
}

// Fills a list slot for one day. If the reward's item is not in the table, it returns before
// touching any widget, so the slot keeps what it showed before.
void UIThanksGivingEventPanelSlot::SetUI(const AttendanceInfoData& row, int lastClaimedDay) {
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(row.RewardItemId);
    if (!item) {
        return;
    }
    const std::string name = Localization::Dev(item->Name);
    const Decimal count(row.RewardItemCount);
    // A reward of one shows the bare name; from two upwards the count is written with it.
    NameText->SetText(
        count > Decimal(1) ? Localization::Dev(ITEM_COUNT_TEXT, name, CommonUI::GetCostText(count)) : name);
    DayText->SetText(Localization::Dev(DAY_TEXT, row.Day));
    // A row may bring its own picture; an empty name or "0" means that it has none, and the item's
    // picture is used.
    const bool hasOwnSprite = !row.ResName.empty() && row.ResName != NO_SPRITE;
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC,
                               hasOwnSprite ? row.ResName : item->ResName);
    // With 5 days claimed, day 6 glows and days 1 to 5 carry the check mark. Once the last day is
    // claimed, no row matches and nothing glows.
    GlowObj->SetActive(row.Day == lastClaimedDay + 1);
    CheckObj->SetActive(row.Day <= lastClaimedDay);
    // Every fill puts the check mark at rest, so drawing a slot again does not replay the stamp.
    // It also means that an effect has to be started after the list's refresh.
    ShowFx(false);
}

void UIThanksGivingEventPanelSlot::ShowFx(bool show) {
    if (!show) {
        // Stopping comes first, then the tween is set to its end position, so the mark stands
        // finished with no animation running.
        CheckTweener->Init(TweenBase::State::STOP);
        CheckTweener->OnUpdateTween(1);
        return;
    }
    CheckTweener->Ready();
    CheckTweener->StartTween();
    CommonUI::FlashOnce(CHECK_EFFECT, Color{1, 1, 1, 1}, GetNode());
}

// The panel

void UIThanksGivingEventPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("DescText", DescText);
    b("CommonObj", CommonObj);
    b("AttendancePage", AttendancePage);
    b("DrawPage", DrawPage);
    b("UseItemPage", UseItemPage);
    b("BossRaidPage", BossRaidPage);
    b("BingoPage", BingoPage);
    b("ShopPage", ShopPage);
    b("AttendanceSlotListView", AttendanceSlotListView);
    b("AttendanceRemainTimeText", AttendanceRemainTimeText);
    b("AttendanceBtn", AttendanceBtn);
    b("ItemSlotListView", ItemSlotListView);
    b("StoreRemainTimeText", StoreRemainTimeText);
    // The place of a button in this list is the number of its `TabType`: `Choose` is given the
    // enum's value as an index, so the two orders must stay alike.
    b("TabBtnList", TabBtnList);
    b.Handler("OnTabBtnClick", &UIThanksGivingEventPanel::OnTabBtnClick);
    b.Handler("OnAttendanceBtnClick", &UIThanksGivingEventPanel::OnAttendanceBtnClick);
}

void UIThanksGivingEventPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    // The shop's list is set up once, here; the attendance list is set up on its first showing
    // instead. The count callback reads `sortedDataList`, which stays empty until the shop tab is
    // drawn.
    ItemSlotListView->Init<UIStoreViewSlot>(this, &UIThanksGivingEventPanel::OnUpdateStoreSlot,
                                            &UIThanksGivingEventPanel::OnGetStoreItemCount);
}

void UIThanksGivingEventPanel::SetUI() {
    // The tab has to be stored before the refresh, because every page's refresh method tests
    // `curTabType`.
    AfterTabBtnClick(TabType::ATTENDANCE);
    RefreshUI(true);
}

// Puts back the bar that `OnMinimize` hid, in the form for the current tab. The page itself is not
// redrawn here.
void UIThanksGivingEventPanel::OnMaximize() {
    RefreshTopBarUI();
}

void UIThanksGivingEventPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIThanksGivingEventPanel::OnClose() {
    // Closing hides the bar in the same way as minimizing, then asks for a save of the sub data
    // and the items. No other method of this panel asks for one.
    OnMinimize();
    SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::SUB_DATA, LocalSaveDataType::ITEM});
}

// The tab is tested first, so the draw page is asked about its reel only while it is the page in
// view.
bool UIThanksGivingEventPanel::IsDrawing() const {
    return curTabType == TabType::DRAW && DrawPage->IsPlayingGacha();
}

// While a reel plays, going back is answered with a notice and the panel stays open; otherwise the
// base class handles it.
void UIThanksGivingEventPanel::OnBackBtnClick() {
    if (IsDrawing()) {
        UINoticeManager::ShowDefaultNotice(DRAWING_TEXT);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

// The same guard keeps the draw tab current until its reel ends. The index becomes a `TabType`
// unchanged, so 2 opens the shop. A click on the tab already shown also goes through the full
// reset.
void UIThanksGivingEventPanel::OnTabBtnClick(int index) {
    if (IsDrawing()) {
        UINoticeManager::ShowDefaultNotice(DRAWING_TEXT);
        return;
    }
    AfterTabBtnClick(static_cast<TabType>(index));
    RefreshUI(true);
}

void UIThanksGivingEventPanel::AfterTabBtnClick(TabType type) {
    curTabType = type;
    UITabButton::Choose(TabBtnList, static_cast<int>(type));
}

// With `reset`, the timer starts over and the lists go back to their starting place, as for a
// newly opened tab. Without it, the timer runs on and the list keeps its place, which is what a
// check-in needs.
void UIThanksGivingEventPanel::RefreshUI(bool reset) {
    if (reset) {
        RestartRoutine(timerRoutine, TimerRoutine());
    }
    RefreshTopBarUI();
    RefreshAttendanceUI(reset);
    RefreshDrawEvent();
    RefreshUseItemPage();
    RefreshRaidPage();
    RefreshShopUI(reset);
    RefreshBingoPage();
}

// Renews what can change under an open page without the full `RefreshUI`. The first two calls test
// the tab themselves; the page calls below need the test here. The raid page has no part in it.
void UIThanksGivingEventPanel::Redraw() {
    SetRemainAttendanceTimeText();
    RefreshShopUI(false);
    if (curTabType == TabType::DRAW) {
        DrawPage->UpdateGachaBtnUI();
    }
    if (curTabType == TabType::BINGO) {
        BingoPage->RefreshButtons();
    }
    if (curTabType == TabType::USE_ITEM) {
        UseItemPage->ShowMissions(/*reset=*/false);
    }
}

// The attendance and the shop each have a bar of their own, and the other four tabs share one.
// Without a bar in the scene there is nothing to do.
void UIThanksGivingEventPanel::RefreshTopBarUI() const {
    UITopBar* bar = UITopBar::Find();
    if (!bar) {
        return;
    }
    switch (curTabType) {
        case TabType::ATTENDANCE:
            bar->Show(TopBarType::THANKS_GIVING_EVENT_PANEL_1);
            break;
        case TabType::SHOP:
            bar->Show(TopBarType::THANKS_GIVING_EVENT_PANEL_3);
            break;
        default:
            bar->Show(TopBarType::THANKS_GIVING_EVENT_PANEL_2);
            break;
    }
}

// Pages are compared by address, so the argument must be the very node held by one of these six
// references; any other node would hide them all.
void UIThanksGivingEventPanel::ShowOnlyPage(const Node& page) {
    Node* const pages[] = {&*AttendancePage,         &DrawPage->GetNode(),  &UseItemPage->GetNode(),
                           &BossRaidPage->GetNode(), &BingoPage->GetNode(), &*ShopPage};
    for (Node* each : pages) {
        each->SetActive(each == &page);
    }
    // The attendance and the shop share `CommonObj`, and both write `DescText` after this call.
    CommonObj->SetActive(&page == &*AttendancePage || &page == &*ShopPage);
}

// Attendance

void UIThanksGivingEventPanel::RefreshAttendanceUI(bool reset) {
    if (curTabType != TabType::ATTENDANCE) {
        return;
    }
    ShowOnlyPage(*AttendancePage);
    // Called for its side effect: a new player gets a record before the slots and the status line
    // are drawn.
    AttendanceRecord();
    const std::vector<const AttendanceInfoData*>* rows = AttendanceRows();
    if (!rows) {
        return;
    }
    // The ids are rebuilt before the list is set up or refreshed, because the count and slot
    // callbacks read this vector.
    sortedAttendanceIdList.clear();
    for (const AttendanceInfoData* row : *rows) {
        sortedAttendanceIdList.push_back(row->Id);
    }
    // The flag keeps `Init` to the first showing; later visits only refresh the list.
    if (!_isOnceInit) {
        AttendanceSlotListView->Init<UIThanksGivingEventPanelSlot>(
            this, &UIThanksGivingEventPanel::OnUpdateAttendanceSlot,
            &UIThanksGivingEventPanel::OnGetAttendanceSlotCount);
        _isOnceInit = true;
    }
    AttendanceSlotListView->Refresh(reset);
    if (reset) {
        const int claimed = ClaimedDays();
        // Rounds down to the start of the current group of four and turns it into a fraction of
        // the list. With 9 days claimed out of 28, 9 - 1 = 8, and 8 / 28 is about 0.29. The cap at
        // 1 covers a record with more days than the table has rows.
        const float groupStart = static_cast<float>(claimed - claimed % DAYS_A_GROUP);
        AttendanceSlotListView->MoveTo(std::min(1.0f, groupStart / static_cast<float>(rows->size())));
    }
    DescText->SetText(Localization::Dev(ATTENDANCE_DESC_TEXT));
    SetRemainAttendanceTimeText();
}

// Looks the record up without making one, so it changes nothing. A missing record or missing rows
// count as not complete.
bool UIThanksGivingEventPanel::IsAttendanceComplete() const {
    const UserAttendanceInfo* record = Attendance().GetUserAttendanceInfo(AttendanceGroup());
    const std::vector<const AttendanceInfoData*>* rows = AttendanceRows();
    return record && rows && record->AttendanceDay >= static_cast<int>(rows->size());
}

bool UIThanksGivingEventPanel::IsThanksGivingEventTimeExpired() {
    return Player().Contents().IsThanksGivingEventExpired();
}

// The result goes negative once the end has passed, and an unreadable end gives 0, so callers test
// for less than 1 to catch both.
int64_t UIThanksGivingEventPanel::TicksLeftUntil(std::optional<int64_t> endTick) {
    return endTick ? *endTick - TimeManager::ServerTimeTick() : 0;
}

int UIThanksGivingEventPanel::OnGetAttendanceSlotCount() const {
    return static_cast<int>(sortedAttendanceIdList.size());
}

void UIThanksGivingEventPanel::OnUpdateAttendanceSlot(int index, UIThanksGivingEventPanelSlot& slot) {
    if (index < 0 || index >= OnGetAttendanceSlotCount()) {
        return;
    }
    if (const AttendanceInfoData* row =
            TableManager::AttendanceInfoTable().GetValue(sortedAttendanceIdList[index])) {
        slot.SetUI(*row, ClaimedDays());
    }
}

// The order decides the message: after the last day is claimed, the player reads that everything
// is claimed, not that today's is. All is tested again at the tap, since the button's look is
// renewed just once a second.
void UIThanksGivingEventPanel::OnAttendanceBtnClick() {
    if (IsThanksGivingEventTimeExpired()) {
        UINoticeManager::ShowDefaultNotice(EVENT_EXPIRED_TEXT);
    } else if (IsAttendanceComplete()) {
        UINoticeManager::ShowDefaultNotice(ALL_CLAIMED_TEXT);
    } else if (Attendance().CanAttendance(AttendanceGroup())) {
        CheckIn();
    } else {
        UINoticeManager::ShowDefaultNotice(CLAIMED_TODAY_TEXT);
    }
}

void UIThanksGivingEventPanel::CheckIn() {
    // The index is taken before the check-in, which raises the count. With 3 days claimed it is 3,
    // the slot of day 4; read afterwards, it would point to the next day.
    const int slotIndex = ClaimedDays();
    int64_t rewardId = 0;
    Decimal rewardCount;
    Attendance().CheckAttendance(AttendanceGroup(), rewardId, rewardCount);
    // The refresh comes before the effect, because filling a slot sets its check mark to rest and
    // would cut the stamp short.
    RefreshUI(false);
    // The list may have no slot for that day at the moment, in which case the stamp is skipped and
    // the notice still appears.
    if (UIThanksGivingEventPanelSlot* slot =
            AttendanceSlotListView->GetItem<UIThanksGivingEventPanelSlot>(slotIndex)) {
        slot->ShowFx(true);
    }
    UINoticeManager::ShowItemNotice(rewardId, rewardCount, Localization::Dev(CHECKED_IN_TEXT));
}

// The shop

void UIThanksGivingEventPanel::OpenShopUI() {
    // Does not change the tab: on any other page this call returns without effect. On the shop
    // page it renews the goods and keeps the list's place.
    RefreshShopUI(false);
}

void UIThanksGivingEventPanel::RefreshShopUI(bool reset) {
    if (curTabType != TabType::SHOP) {
        return;
    }
    ShowOnlyPage(*ShopPage);
    // The ids must be ready before the list refreshes, as its count callback reads them. The time
    // left is written by the timer, not here.
    MakeStoreItemData();
    ItemSlotListView->Refresh(reset);
    DescText->SetText(Localization::Dev(SHOP_DESC_TEXT));
}

// Collects the ids of the goods that the store rules accept for this event. They stay in the order
// in which the table yields them; nothing sorts them here.
void UIThanksGivingEventPanel::MakeStoreItemData() {
    sortedDataList.clear();
    for (const StoreInfoData& row : TableManager::StoreInfoTable().Values()) {
        if (Player().Store().IsValidStoreItem(row.Id, StoreItemType::SPECIAL_EVENT_2022_WINTER, true)) {
            sortedDataList.push_back(row.Id);
        }
    }
}

int UIThanksGivingEventPanel::OnGetStoreItemCount() const {
    return static_cast<int>(sortedDataList.size());
}

void UIThanksGivingEventPanel::OnUpdateStoreSlot(int index, UIStoreViewSlot& slot) {
    if (index < 0 || index >= OnGetStoreItemCount()) {
        return;
    }
    slot.SetUI(sortedDataList[index], Callback(this, &UIThanksGivingEventPanel::OnStoreSlotClick));
}

// Finds the row again from the slot's id and ignores the tap if it is gone or not to be shown. The
// event's end is tested here because the timer changes just the text, so goods can still be in
// view after it.
void UIThanksGivingEventPanel::OnStoreSlotClick(UIStoreViewSlot& slot) {
    const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(slot.StoreId);
    if (!row || !row->IsShow) {
        return;
    }
    if (IsThanksGivingEventTimeExpired()) {
        UINoticeManager::ShowDefaultNotice(SHOP_CLOSED_TEXT);
        return;
    }
    if (Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>()) {
        popup->SetUI(row->Id);
    }
}

// The pages

void UIThanksGivingEventPanel::RefreshDrawEvent() {
    if (curTabType != TabType::DRAW) {
        return;
    }
    ShowOnlyPage(DrawPage->GetNode());
    DrawPage->SetUI();
}

void UIThanksGivingEventPanel::RefreshUseItemPage() {
    if (curTabType != TabType::USE_ITEM) {
        return;
    }
    ShowOnlyPage(UseItemPage->GetNode());
    UseItemPage->SetUI(GameVariables::CurrentThanksGivingUseItemEventType);
}

void UIThanksGivingEventPanel::RefreshRaidPage() {
    if (curTabType != TabType::RAID_BOSS) {
        return;
    }
    ShowOnlyPage(BossRaidPage->GetNode());
    BossRaidPage->SetUI();
}

void UIThanksGivingEventPanel::RefreshBingoPage() {
    if (curTabType != TabType::BINGO) {
        return;
    }
    ShowOnlyPage(BingoPage->GetNode());
    BingoPage->SetUI();
}

// The timer

Routine UIThanksGivingEventPanel::TimerRoutine() {
    // The loop has no end of its own. Both calls test the tab, so on the other four pages a tick
    // writes nothing.
    while (true) {
        SetRemainAttendanceTimeText();
        SetRemainStoreTimeText();
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

void UIThanksGivingEventPanel::SetRemainAttendanceTimeText() {
    if (curTabType != TabType::ATTENDANCE) {
        return;
    }
    // The timer's first tick comes before the page has made a new player's record.
    AttendanceRecord();
    // Completion is tested before today's check-in, so a finished attendance shows its closing
    // line and not a countdown to a day that has no reward.
    const bool complete = IsAttendanceComplete();
    const bool canCheckIn = Attendance().CanAttendance(AttendanceGroup());
    // The day can turn while the panel is open, so the button's look follows the status line.
    AttendanceBtn->DoClick(!complete && canCheckIn);
    if (complete) {
        AttendanceRemainTimeText->SetText(Localization::Dev(ATTENDANCE_DONE_TEXT));
    } else if (canCheckIn) {
        AttendanceRemainTimeText->SetText(Localization::Dev(CAN_CHECK_IN_TEXT));
    } else {
        const std::string left = CommonUI::GetRemainTimeText(TimeManager::RemainTimeUntilNextDay());
        AttendanceRemainTimeText->SetText(Localization::Dev(NEXT_CHECK_IN_TEXT, left));
    }
}

void UIThanksGivingEventPanel::SetRemainStoreTimeText() {
    if (curTabType != TabType::SHOP) {
        return;
    }
    const int64_t left = TicksLeftUntil(GameVariables::ThanksgivingEventExpireTimeTick());
    // Less than one tick left covers an end that has passed as well as one that could not be read.
    if (left < 1) {
        StoreRemainTimeText->SetText(Localization::Dev(SHOP_ENDED_TEXT));
        return;
    }
    StoreRemainTimeText->SetText(Localization::Dev(SHOP_ENDS_TEXT, CommonUI::GetRemainTimeText(left)));
}

}  // namespace ember
