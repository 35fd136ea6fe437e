/*
 * Draws one attendance board at a time and takes the day's check-in on it. OnCreate collects the
 * boards that get a tab, and SetUI picks the starting one through OnTabBtnClick, which sets
 * curTabType and draws. The slots, the text, the buttons and the countdown all work from that
 * shared field. RefreshUI resets the effects of the slots, while Redraw leaves a running stamp
 * alone. After a check-in the board is refreshed first and the stamp started afterwards, because
 * the refresh would stop it.
 */
#include "screens/attendance/UIAttendancePopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/attendance/UIAttendancePopupSlot.h"
#include "screens/passes/TorchPassOffer.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"
#include "tables/types/AttendanceType.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr int64_t DEFAULT_GROUP = GroupIdOf(AttendanceType::DEFAULT);
constexpr int64_t TORCH_PASS_GROUP = GroupIdOf(AttendanceType::CASH);
/// Boards that are never shown as a tab: the two that are not open yet, and the thanksgiving event's.
constexpr int64_t HIDDEN_GROUPS[] = {
    GroupIdOf(AttendanceType::DEFAULT_NOT_OPENED),
    GroupIdOf(AttendanceType::CASH_NOT_OPENED),
    GroupIdOf(AttendanceType::THANKS_GIVING_EVENT),
};

constexpr TextId CAN_CHECK_IN_TEXT{9498};
constexpr TextId TORCH_PASS_NEEDED_TEXT{9840};
constexpr TextId CHECKED_IN_TEXT{9991};
constexpr TextId ALREADY_CHECKED_IN_TEXT{10297};
constexpr TextId TORCH_PASS_CLOSED_TEXT{10541};
constexpr TextId NEXT_CHECK_IN_TEXT{10573};
constexpr TextId TORCH_PASS_HELD_TEXT{11361};

constexpr double TIMER_SECONDS = 1;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

AttendanceRules& Attendance() {
    return Player().Attendance();
}

// The routine event's board is tested apart from the list because its id comes from GameVariables
// and not from an AttendanceType.
bool IsTabGroup(int64_t groupId) {
    return std::ranges::find(HIDDEN_GROUPS, groupId) == std::end(HIDDEN_GROUPS) &&
           groupId != GameVariables::RoutineEventAttendanceId();
}

// Asks the store for the monthly pass, whereas NeedsTorchPass asks the exchange rules. This answer
// decides the text and whether a click is refused; the other decides which button is shown.
bool IsTorchPassClosed(int64_t groupId) {
    return groupId == TORCH_PASS_GROUP && !Player().Store().IsMonthlyPassActivate();
}

}  // namespace

REGISTER_COMPONENT(UIAttendancePopup);

void UIAttendancePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TabBtnList", TabBtnList);
    b("SlotList", SlotList);
    b("RemainTimeText", RemainTimeText);
    b("AttendanceBtn", AttendanceBtn);
    b("BuyFlamingTorchBtn", BuyFlamingTorchBtn);
    b("ReddotBtnList", ReddotBtnList);
    b.Handler("OnTabBtnClick", &UIAttendancePopup::OnTabBtnClick);
    b.Handler("OnAttendanceBtnClick", &UIAttendancePopup::OnAttendanceBtnClick);
    b.Handler("OnClickReinforce", &UIAttendancePopup::OnClickReinforce);
}

void UIAttendancePopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // Tabs keep the order in which the table yields its groups, as nothing here sorts them. A
    // position in this list is also the index OnTabBtnClick receives, so the tab buttons must
    // stand in the same order. A hidden group takes no position: if the third group is hidden, the
    // fourth gets index 2.
    for (const auto& [groupId, rows] : TableManager::CachedAttendanceInfoTable()) {
        if (IsTabGroup(groupId)) {
            sortedGroupList.push_back(groupId);
        }
    }
}

void UIAttendancePopup::OnOpen() {
    SetUI();
}

void UIAttendancePopup::SetUI() {
    // Without the default board in the table the first tab is taken. When the list is empty, 0 is
    // out of range too, and OnTabBtnClick returns with nothing drawn.
    const auto first = std::ranges::find(sortedGroupList, DEFAULT_GROUP);
    OnTabBtnClick(first == sortedGroupList.end() ? 0 : static_cast<int>(first - sortedGroupList.begin()));
}

void UIAttendancePopup::OnTabBtnClick(int index) {
    if (index < 0 || index >= static_cast<int>(sortedGroupList.size())) {
        return;
    }
    UITabButton::Choose(TabBtnList, index);
    curTabType = sortedGroupList[index];
    RefreshUI();
}

void UIAttendancePopup::RefreshUI() {
    Draw(/*keepEffects=*/false);
}

void UIAttendancePopup::Redraw() {
    Draw(/*keepEffects=*/true);
}

void UIAttendancePopup::Draw(bool keepEffects) {
    // A board without a record gets one asked for here. If that yields null as well, the day below
    // counts as 0.
    const UserAttendanceInfo* record = Attendance().GetUserAttendanceInfo(curTabType);
    if (!record) {
        record = Attendance().ResetAttendance(curTabType);
    }
    const auto* rows = TableManager::CachedAttendanceInfoTable().GetValue(curTabType);
    if (!rows) {
        return;
    }

    const bool canCheckIn = Attendance().CanAttendance(curTabType);
    int day = record ? record->AttendanceDay : 0;
    // A day off the board, taken to its end or from a broken save, starts it over.
    const bool isOffBoard = day < 0 || day >= static_cast<int>(rows->size());
    // Both conditions count. A board of 28 rows at day 28 keeps its marks while no check-in is
    // possible, and starts over only once the next one is. The day is set to 0 by hand because it
    // was copied before the reset.
    if (canCheckIn && isOffBoard) {
        Attendance().ResetAttendance(curTabType);
        day = 0;
    }

    std::vector<int64_t> rowIds;
    for (const AttendanceInfoData* row : *rows) {
        rowIds.push_back(row->Id);
    }
    RefreshSlots(rowIds, day, keepEffects);
    RefreshRemainTime();
    RefreshButtons(canCheckIn);
    RefreshRedDots();
}

void UIAttendancePopup::RefreshSlots(const std::vector<int64_t>& rowIds, int day, bool keepEffects) {
    // Goes over the slots and not the rows: with 7 rows and 10 slots the last three are hidden,
    // and rows beyond the last slot are not drawn.
    for (size_t i = 0; i < SlotList.size(); ++i) {
        const bool isUsed = i < rowIds.size();
        SlotList[i]->GetNode().SetActive(isUsed);
        if (isUsed) {
            const AttendanceInfoData& row = TableManager::AttendanceInfoTable()[rowIds[i]];
            if (keepEffects) {
                // A day is marked once the record has reached it: at day 3 the rows of days 1 to 3
                // carry the mark and day 4 does not.
                SlotList[i]->Draw(row.Id, day >= row.Day);
            } else {
                SlotList[i]->SetUI(row.Id, day >= row.Day);
            }
        }
    }
}

void UIAttendancePopup::RefreshButtons(bool canCheckIn) {
    AttendanceBtn->DoClick(canCheckIn);
    if (canCheckIn) {
        timerRoutine.StopAndClear();
    } else if (!timerRoutine.IsRunning()) {
        // Left to run when it is already counting, or a redraw after every change would keep it from ticking.
        RestartRoutine(timerRoutine, CountDown());
    }

    // The check-in button gives way whenever the pass is missing, but the buy button appears only
    // if the pass can be offered, so both can be hidden at once.
    const bool needsPass = NeedsTorchPass();
    BuyFlamingTorchBtn->SetActive(needsPass && CanOfferTorchPass());
    AttendanceBtn->GetNode().SetActive(!needsPass);
}

bool UIAttendancePopup::NeedsTorchPass() const {
    return curTabType == TORCH_PASS_GROUP && !Player().Exchange().HasTorchPass();
}

void UIAttendancePopup::RefreshRedDots() {
    const int64_t dotGroups[] = {DEFAULT_GROUP, TORCH_PASS_GROUP};
    // Dots pair with dotGroups by position, not with sortedGroupList, and the loop ends with the
    // shorter of the two. They do not depend on the tab that is open.
    for (size_t i = 0; i < ReddotBtnList.size() && i < std::size(dotGroups); ++i) {
        ReddotBtnList[i]->SetActive(Attendance().CanAttendance(dotGroups[i]));
    }
}

void UIAttendancePopup::RefreshRemainTime() {
    // The closed pass is tested first, so that its board names the pass instead of counting down
    // to a check-in.
    if (IsTorchPassClosed(curTabType)) {
        RemainTimeText->SetText(Localization::Dev(TORCH_PASS_CLOSED_TEXT));
    } else if (Attendance().CanAttendance(curTabType)) {
        RemainTimeText->SetText(Localization::Dev(CAN_CHECK_IN_TEXT));
    } else {
        const std::string left = CommonUI::GetRemainTimeText(TimeManager::RemainTimeUntilNextDay());
        RemainTimeText->SetText(Localization::Dev(NEXT_CHECK_IN_TEXT, left));
    }
}

Routine UIAttendancePopup::CountDown() {
    // Reads curTabType anew on each tick, so changing tabs needs no new routine. The loop ends
    // when the board on show can be checked in, and the full refresh after it updates the buttons
    // and starts a finished board over.
    while (true) {
        co_await WaitSecondsRealtime(TIMER_SECONDS);
        RefreshRemainTime();
        if (Attendance().CanAttendance(curTabType)) {
            break;
        }
    }
    // Clears the slot first, so that the refresh does not stop the routine that runs it.
    timerRoutine.Clear();
    RefreshUI();
}

void UIAttendancePopup::OnAttendanceBtnClick() {
    if (Player().Contents().IsLockedContents(ContentsLockType::ATTENDANCE_PANEL, true)) {
        return;
    }
    // Comes before the check-in test, so that a closed torch pass board gives the pass as the
    // reason and not an earlier check-in.
    if (IsTorchPassClosed(curTabType)) {
        UINoticeManager::ShowDefaultNotice(TORCH_PASS_NEEDED_TEXT);
        return;
    }
    if (!Attendance().CanAttendance(curTabType)) {
        UINoticeManager::ShowDefaultNotice(ALREADY_CHECKED_IN_TEXT);
        return;
    }

    int64_t rewardId = 0;
    Decimal rewardCount;
    Attendance().CheckAttendance(curTabType, rewardId, rewardCount);
    // Has to run before ShowFx: it calls SetUI on the slots, which stops the stamp and drops the
    // flash.
    RefreshUI();

    const UserAttendanceInfo* record = Attendance().GetUserAttendanceInfo(curTabType);
    // The record now includes this check-in, so its slot is one lower: day 3 stamps SlotList[2]. A
    // missing record gives -1, which the range test below turns away.
    const int taken = record ? record->AttendanceDay - 1 : -1;
    if (taken >= 0 && taken < static_cast<int>(SlotList.size())) {
        SlotList[taken]->ShowFx();
    }
    UINoticeManager::ShowItemNotice(rewardId, rewardCount, Localization::Dev(CHECKED_IN_TEXT));
}

void UIAttendancePopup::OnClickReinforce() {
    if (Player().Exchange().HasTorchPass()) {
        UINoticeManager::ShowDefaultNotice(TORCH_PASS_HELD_TEXT);
        return;
    }
    OfferTorchPass(Callback(this, &UIAttendancePopup::OnTorchPassBought));
}

void UIAttendancePopup::OnTorchPassBought() {
    // The pass opens the board: its text, button look and tab dot change along with the buttons.
    RefreshUI();
}

}  // namespace ember
