// The storage and division pages of the troop panel: the entries that wait to be handed out, and the
// division of one of them among the members.
#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/items/UIItemSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/shock_troop/UIDivisionPopup.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "screens/shock_troop/UIShockTroopStorageMergePopup.h"
#include "screens/shock_troop/ViewDivisionUserSlot.h"
#include "screens/shock_troop/ViewShockTroopDivisionPage.h"
#include "screens/shock_troop/ViewShockTroopStoragePage.h"
#include "screens/shock_troop/ViewStorageItemSlot.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/shared/ShockTroopRows.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Cache = Player::ShockTroopStorageCache;

constexpr TextId GRADE_HEADER_TEXT{20921};
constexpr TextId REMAIN_TIME_HEADER_TEXT{20923};
constexpr TextId TIME_LEFT_TEXT{8663};
constexpr TextId LEADERS_ONLY_TEXT{16014};
constexpr TextId UNITS_LEFT_TEXT{16012};
constexpr TextId HANDED_OUT_TEXT{16013};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId STAGE_TEXT{3838};

constexpr const char* ASCENDING_SIGN = " ▲";
constexpr const char* DESCENDING_SIGN = " ▼";
constexpr bool NOT_A_BOT = false;
constexpr const char* AMOUNT_FORMAT = "{0:N0}";

// The sign follows the column's own flag, so both headers carry one even though a single column
// leads the sort. False, the state in which the panel starts, gives ▼.
std::string HeaderText(TextId header, bool isReversed) {
    return Localization::Dev(header) + (isReversed ? ASCENDING_SIGN : DESCENDING_SIGN);
}

double SecondsLeft(const Cache& entry) {
    return entry.LeftTimeUntilExpiredTime().TotalSeconds();
}

// False puts the highest grade first. Entries of equal grade keep the order in which they came,
// and ChangeOrder relies on that to settle ties by time.
void SortByGrade(std::vector<Cache>& entries, bool isLowestFirst) {
    std::ranges::stable_sort(entries, [isLowestFirst](const Cache& a, const Cache& b) {
        return isLowestFirst ? a.GetGrade() < b.GetGrade() : a.GetGrade() > b.GetGrade();
    });
}

// False puts the entry that expires soonest first: one with 60 seconds left stands before one with
// 3600, and behind it when the flag is true.
void SortByTimeLeft(std::vector<Cache>& entries, bool isLongestFirst) {
    std::ranges::stable_sort(entries, [isLongestFirst](const Cache& a, const Cache& b) {
        return isLongestFirst ? SecondsLeft(a) > SecondsLeft(b) : SecondsLeft(a) < SecondsLeft(b);
    });
}

std::string ItemNameOf(const vantel::MailBundleDto& bundle) {
    return CommonUI::GetItemName(bundle.itemId, static_cast<MailType>(bundle.mailType));
}

// The string is read as UTC and moved to Korean time before it is turned into words; without that
// step the helper would be given a time hours off.
std::string LastSeenText(const std::string& utc) {
    return KvUtill::GetUserLastUpdateStateString(
        GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(utc)));
}

void OpenCharacterSheet(int characterId) {
    if (const Ref<UIEnemyCharacterInfoPopup> sheet = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()) {
        sheet->OnClickUserInfo(characterId, QXVantelManager::Instance().CharacterServer(), NOT_A_BOT);
    }
}

}  // namespace

// The storage page

void UIShockTroopPanel::BindStorageButtons() {
    // These first headers match the flags' starting values; from then on SetOrderTexts rewrites
    // them at each change of order.
    _storagePage->SetTextGrade(HeaderText(GRADE_HEADER_TEXT, false))
        .SetTextRemainTime(HeaderText(REMAIN_TIME_HEADER_TEXT, false))
        .SetOnClickGrade([this] {
            // The flag is flipped before ChangeOrder reads it. From the opening state the first
            // tap on grade therefore lists the lowest grade first and a second tap the highest.
            // Sorting by time in between clears the flag, so the next tap on grade starts with the
            // lowest again.
            _isGradeDescendingOrder = !_isGradeDescendingOrder;
            ChangeOrder(OrderType::GRADE);
        })
        .SetOnClickRemainTime([this] {
            _isRemainTimeDescendingOrder = !_isRemainTimeDescendingOrder;
            ChangeOrder(OrderType::REMAINTIME);
        });
    _storagePage->ButtonMerge().TargetButton()->SetOnClick(this, &UIShockTroopPanel::OnClickMerge);
    UIReuseScrollView& list = _storagePage->StorageItemListView();
    list.Init<ViewStorageItemSlot>(this, &UIShockTroopPanel::OnUpdateStorageItem,
                                   &UIShockTroopPanel::OnGetStorageItemCount);
    list.Refresh(true);
}

void UIShockTroopPanel::OnClickMerge() {
    if (const Ref<UIShockTroopStorageMergePopup> merge =
            UIManagedPanel::Get<UIShockTroopStorageMergePopup>()) {
        // The popup runs this once a combine is answered. Passing the current order leaves the
        // leading column and its direction alone, while ChangeOrder copies the entries afresh from
        // the player model.
        merge->Open([this] { ChangeOrder(curOrderType); });
    }
}

void UIShockTroopPanel::RefreshStorageTab() {
    ShowMergeButton();
    (void)AsyncRefreshStorageItemSlots(true);
}

// Only the server knows the new day's combines: the storage in view is read again, as a fresh opening would.
void UIShockTroopPanel::OnNewDay() {
    // A panel that is off the stack or shows another tab asks for nothing. The reload does not
    // count as a newly chosen tab, so the player's order stays.
    if (curTabType == TabType::STORAGE && UIPanelStackManager::Instance().Contains(*this)) {
        (void)AsyncRefreshStorageItemSlots();
    }
}

void UIShockTroopPanel::RedrawStorageTab() {
    ShowMergeButton();
    ChangeOrder(curOrderType);
}

void UIShockTroopPanel::ShowMergeButton() {
    // Set again at each showing and redraw of the tab, so that a player who gains or loses the
    // lead sees the button follow.
    _storagePage->ButtonMerge().GetNode().SetActive(IsLeader());
}

// Waits for the server's answer and then lists what the player model holds, not the answer itself.
// The tab may change during the wait, which is why curTabType is read after it. A refusal that
// arrives while another tab is in view gives no notice and moves no tab; it only clears
// isStorageHeard and rebuilds the rows.
Task<> UIShockTroopPanel::AsyncRefreshStorageItemSlots(bool isTabChosen) {
    const vantel::ResponseGetShockTroopStorageList answer =
        co_await Player::ShockTroop::AsyncGetShockTroopStorageList();
    // A refused storage says so. With nothing of it heard since its tab was chosen, it goes back to the tab
    // before it; else the storage heard stays in view, in its order.
    const bool isHeard = answer.IsSuccess();
    if (!isHeard && curTabType == TabType::STORAGE) {
        SayRefused();
        // A window closed during the wait is left on its tab, as there is nobody to send back.
        if (!isStorageHeard && ActiveInHierarchy()) {
            OnTabBtnClick(static_cast<int>(tabBefore));
        }
        co_return;
    }
    // Only the column returns to time left; the direction flags are not touched here. Reloads from
    // an expired entry or a new day pass false and keep the column.
    if (isHeard && isTabChosen) {
        curOrderType = OrderType::REMAINTIME;
    }
    // An answer heard after the player left the storage does not count, so a later refusal on a
    // newly chosen storage tab can still send the player back.
    isStorageHeard = isHeard && curTabType == TabType::STORAGE;
    ChangeOrder(curOrderType);
}

void UIShockTroopPanel::ChangeOrder(OrderType orderType) {
    // Kept, so that a redraw or a refused reload lists the storage in the order that the player chose.
    curOrderType = orderType;
    // A copy, so that sorting leaves the order in the player model alone. It also replaces the
    // vector that the rows read from, and references into the old entries end here.
    _storageItemList = *Player::ShockTroop::ShockTroopStorageCaches;
    // Both passes are stable: the first settles the ties of the second.
    if (orderType == OrderType::REMAINTIME) {
        // The column that does not lead goes back to its default direction. Sorting by time with
        // entries A (grade 2, 50 s), B (grade 5, 50 s) and C (grade 3, 10 s), the first pass gives
        // B, C, A and the second C, B, A: the tie at 50 s goes to the higher grade.
        _isGradeDescendingOrder = false;
        SortByGrade(_storageItemList, false);
        SortByTimeLeft(_storageItemList, _isRemainTimeDescendingOrder);
    } else if (orderType == OrderType::GRADE) {
        _isRemainTimeDescendingOrder = false;
        SortByTimeLeft(_storageItemList, false);
        SortByGrade(_storageItemList, _isGradeDescendingOrder);
    }
    SetOrderTexts();
    RefreshStorageUI();
}

void UIShockTroopPanel::SetOrderTexts() {
    _storagePage->SetTextGrade(HeaderText(GRADE_HEADER_TEXT, _isGradeDescendingOrder))
        .SetTextRemainTime(HeaderText(REMAIN_TIME_HEADER_TEXT, _isRemainTimeDescendingOrder));
}

void UIShockTroopPanel::RefreshStorageUI() {
    _storagePage->StorageItemListView().Refresh(false);
    _storagePage->SetActiveEmpty(_storageItemList.empty());
}

int UIShockTroopPanel::OnGetStorageItemCount() const {
    return static_cast<int>(_storageItemList.size());
}

// An index outside the entries hides its row. Since rows are reused, a row that gets an entry has
// to be switched on again.
void UIShockTroopPanel::OnUpdateStorageItem(int index, ViewStorageItemSlot& row) {
    if (index < 0 || index >= OnGetStorageItemCount()) {
        row.SetActive(false);
        return;
    }
    const Cache& entry = _storageItemList[index];
    // Taken by value for the division button below: the entry itself lies in _storageItemList,
    // which ChangeOrder replaces while the row's button may still hold its action.
    const vantel::StorageUnitDto serverData = entry.ServerData();
    row.SetActive(true);
    GameExtensions::ShowMailBundle(row.ItemSlot(), entry.Bundle());
    row.SetTextName(ItemNameOf(entry.Bundle()))
        .SetTimeRoutineToEndTime(entry.ExpiredTimeStr(), TIME_LEFT_TEXT,
                                 [this] { (void)AsyncRefreshStorageItemSlots(); })
        .SetOnClickDivision([this, serverData] { OnClickStorageDivision(serverData); });
}

void UIShockTroopPanel::OnClickStorageDivision(const vantel::StorageUnitDto& entry) {
    // Checked at the tap, since the rows of members who do not lead carry the division button too.
    if (!IsLeader()) {
        UINoticeManager::ShowDefaultNotice(LEADERS_ONLY_TEXT);
        return;
    }
    // Stored before the tab changes, because the division page takes its item, its amount and its
    // storage id from here.
    _selectStorageItem = entry;
    OnTabBtnClick(static_cast<int>(TabType::Division));
}

// The division page

void UIShockTroopPanel::BindDivisionButtons() {
    _divisionPage->ButtonDivisionAll().SetOnClick(this, &UIShockTroopPanel::OnClickDivisionAll);
    _divisionPage->ButtonInit().SetOnClick(this, &UIShockTroopPanel::OnClickDivisionInit);
    _divisionPage->SetOnClickDivision([this] { OnClickDivision(); });
    UIReuseScrollView& list = _divisionPage->UserListView();
    list.Init<ViewDivisionUserSlot>(this, &UIShockTroopPanel::OnUpdateDivisionUser,
                                    &UIShockTroopPanel::OnGetDivisionUserCount);
    list.Refresh(true);
}

Task<> UIShockTroopPanel::AsyncRefreshDivisionUI() {
    const vantel::ResponseMyShockTroopDto answer =
        co_await vantel::RefusedWhenUnanswered(ShockTroops().AsyncGetMyShockTroop());
    // A player who left the page, or the window, while the members were asked for stays where they went.
    if (curTabType != TabType::Division || !ActiveInHierarchy()) {
        co_return;
    }
    // Refused, the page lists the members last heard, and says so: the server checks each share anyway.
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
    // Nothing is assigned at the start of a division, whatever an earlier one left behind. Without
    // a troop the list becomes empty instead of keeping the previous members.
    _totalAmount = 0;
    const std::optional<vantel::ShockTroopUnitDto>& troop = ShockTroops().MyShockTroopDto();
    _shockTroopMemberList = troop ? troop->shockTroopMembers : std::vector<vantel::ShockTroopMemberUnitDto>{};
    RefreshDivisionUI();
    // Shown last, so that the page does not appear with the item and members of an earlier
    // division.
    _divisionPage->SetActive(true);
}

// With 10 units in the entry and 4 assigned this gives 6; with 12 assigned it gives 0, not -2.
int UIShockTroopPanel::RemainAmount() const {
    return std::max(0, _selectStorageItem.amount - _totalAmount);
}

void UIShockTroopPanel::RefreshDivisionUI() {
    const vantel::MailBundleDto& bundle = _selectStorageItem.bundle;
    GameExtensions::ShowMailBundle(_divisionPage->SelectUIItemSlot(), bundle);
    const int remaining = RemainAmount();
    _divisionPage->SetTextItemName(ItemNameOf(bundle)).SetTextRemainAmount(Format(AMOUNT_FORMAT, remaining));
    // The division is ready only when the whole entry is assigned; a part of it cannot be handed
    // out.
    _canDivision = remaining < 1;
    _divisionPage->UIButtonDivision().DoClick(_canDivision);
    _divisionPage->UserListView().Refresh(false);
}

int UIShockTroopPanel::OnGetDivisionUserCount() const {
    return static_cast<int>(_shockTroopMemberList.size());
}

void UIShockTroopPanel::OnUpdateDivisionUser(int index, ViewDivisionUserSlot& row) {
    if (index < 0 || index >= OnGetDivisionUserCount()) {
        row.SetActive(false);
        return;
    }
    const vantel::ShockTroopMemberUnitDto& member = _shockTroopMemberList[index];
    // A position without a role row yields null, and the row then shows an empty position.
    const vantel::ShockTroopsRoleData* role = ShockTroopCalls::GetShockTroopsRoleData(member.position);
    const int characterId = member.characterId;
    row.SetTextUserName(member.characterNickname)
        .SetTextPosition(role ? Localization::Dev(role->lmk) : "")
        .SetTextStage(Localization::Dev(STAGE_TEXT, member.stage))
        .SetTextAmount(Format(AMOUNT_FORMAT, member.amount))
        .SetTextState(LastSeenText(member.lastUpdateTime))
        .SetOnClickProfile([characterId] { OpenCharacterSheet(characterId); })
        .SetOnClickDivision([this, index] {
            // The amounts are read at the tap through the index, not captured when the row was
            // drawn, so the popup starts from the latest assignment.
            if (const Ref<UIDivisionPopup> popup = UIManagedPanel::Get<UIDivisionPopup>()) {
                popup->Open(_selectStorageItem, _shockTroopMemberList[index].amount, RemainAmount(),
                            [this, index](int amount) { OnChangeMemberAmount(index, amount); });
            }
        })
        .SetActive(true)
        .SetImageProfile(CommonUI::GetPromotionIcon(static_cast<PromotionType>(member.appearanceType)));
}

// The index comes back from a popup that may have been opened before the member list was replaced,
// so it is checked again.
void UIShockTroopPanel::OnChangeMemberAmount(int index, int amount) {
    if (index < 0 || index >= OnGetDivisionUserCount()) {
        return;
    }
    vantel::ShockTroopMemberUnitDto& member = _shockTroopMemberList[index];
    // Adds only the difference, and must run before the member's amount is overwritten. A member
    // going from 2 to 5 raises the total by 3; going from 5 to 0 lowers it by 5.
    _totalAmount += amount - member.amount;
    member.amount = amount;
    RefreshDivisionUI();
}

// Replaces earlier assignments with an even split. For 11 units and 3 members the share is 3 and
// the total 9; the loop below then gives one more to each of the first two, making 4, 4 and 3.
void UIShockTroopPanel::OnClickDivisionAll() {
    const int total = _selectStorageItem.amount;
    const int count = OnGetDivisionUserCount();
    _totalAmount = 0;
    // Guards the division by zero. With no members the total stays 0 and the entry counts as
    // unassigned.
    if (count >= 1) {
        const int share = total / count;
        for (vantel::ShockTroopMemberUnitDto& member : _shockTroopMemberList) {
            member.amount = share;
        }
        _totalAmount = share * count;
    }
    // The remainder is smaller than the number of members, so one pass in list order is enough.
    // With fewer units than members, the first ones get 1 and the rest 0.
    for (auto member = _shockTroopMemberList.begin();
         member != _shockTroopMemberList.end() && _totalAmount < total; ++member) {
        ++member->amount;
        ++_totalAmount;
    }
    RefreshDivisionUI();
}

void UIShockTroopPanel::OnClickDivisionInit() {
    for (vantel::ShockTroopMemberUnitDto& member : _shockTroopMemberList) {
        member.amount = 0;
    }
    // Cleared together with the members' amounts; otherwise RemainAmount would still count the
    // units just taken back.
    _totalAmount = 0;
    RefreshDivisionUI();
}

void UIShockTroopPanel::OnClickDivision() {
    if (_selectStorageItem.amount - _totalAmount > 0) {
        UINoticeManager::ShowDefaultNotice(UNITS_LEFT_TEXT);
        return;
    }
    (void)TryDivision();
}

Task<> UIShockTroopPanel::TryDivision() {
    // Lives in the coroutine, so it is held across the wait and until the tab has changed back.
    const InputLock lock(true);
    std::vector<vantel::UserDivisionData> shares;
    for (const vantel::ShockTroopMemberUnitDto& member : _shockTroopMemberList) {
        // Members who were given nothing are left out of the request.
        if (member.amount > 0) {
            shares.push_back({.characterId = member.characterId, .amount = member.amount});
        }
    }
    const vantel::ResponseBase answer =
        co_await ShockTroops().AsyncShockTroopStorageDivision(_selectStorageItem.storageId, shares);
    // A refused division goes back to the storage as a sent one does, so only the notice tells them apart.
    UINoticeManager::ShowDefaultNotice(answer.IsSuccess() ? HANDED_OUT_TEXT : REFUSED_TEXT);
    OnTabBtnClick(static_cast<int>(TabType::STORAGE));
}

}  // namespace ember
