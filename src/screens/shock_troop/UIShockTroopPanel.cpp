/*
 * Runs the troop window: it asks the server for the player's troop and shows either the tabs of
 * that troop or, without one, the search for troops to join. Opening, joining and withdrawing all
 * lead to AsyncReloadTroop, which stores the answer in myShockTroopDto and picks the tab.
 * OnTabBtnClick records the choice and RefreshUI switches the pages, while Redraw renews the
 * current tab without choosing one. Answers may arrive after the player has moved on or closed the
 * window, so tabsShown, isTroopKnown and ActiveInHierarchy are checked after the wait.
 */
#include "screens/shock_troop/UIShockTroopPanel.h"

#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "screens/guild/GroupPanelImpl.h"
#include "screens/shock_troop/UIChangeShockTroopNoticePopup.h"
#include "screens/shock_troop/UICreateShockTroopPopup.h"
#include "screens/shock_troop/UIDivisionRecordListPopup.h"
#include "screens/shock_troop/UISelectShockTroopMarkPopup.h"
#include "screens/shock_troop/UIShockTroopManagementPopup.h"
#include "screens/shock_troop/UIShockTroopMemberListPopup.h"
#include "screens/shock_troop/UIShockTroopSearchInfoSlot.h"
#include "screens/shock_troop/ViewShockTroopDivisionPage.h"
#include "screens/shock_troop/ViewShockTroopInfoPage.h"
#include "screens/shock_troop/ViewShockTroopSelectPage.h"
#include "screens/shock_troop/ViewShockTroopStoragePage.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/CountGauge.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/chat/RichTextTranslator.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/ShockTroopRows.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr TextId TROOP_FULL_TEXT{12158};
constexpr TextId ALREADY_IN_A_TROOP_TEXT{13332};
constexpr TextId JOIN_COOLDOWN_TEXT{13333};
constexpr TextId JOIN_CONFIRM_TEXT{13334};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId STORAGE_HELP_TEXT{16015};
constexpr TextId HELP_TEXT{13792};

// Both modes open the same popup: this one from the search page's create button, the other from
// the info page's name edit.
constexpr int CREATE_MODE = 0;
constexpr int RENAME_MODE = 1;

std::string CountText(int current, int maximum) {
    return CountGauge::Pair(current, maximum);
}

}  // namespace

template class GroupPanel<UIManagedPanel, int>;
REGISTER_COMPONENT(UIShockTroopPanel);

UIShockTroopPanel::UIShockTroopPanel() : GroupPanel(TopBarType::SHOCKTROOP_PANEL) {}

void UIShockTroopPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_tabBtnList", _tabBtnList);
    b("_goMainTab", _goMainTab);
    b("_selectPage", _selectPage);
    b("_infoPage", _infoPage);
    b("_storagePage", _storagePage);
    b("_divisionPage", _divisionPage);
    b("_buttonClose", _buttonClose);
    b("_buttonHelp", _buttonHelp);
    b("_buttonRecord", _buttonRecord);
    b("_uIShockTroopManagementPopup", _uIShockTroopManagementPopup);
    b.Handler("OnTabBtnClick", &UIShockTroopPanel::OnTabBtnClick);
}

void UIShockTroopPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    // Built once, when the panel is created, so the map is ready before the first opening.
    SetShockTroopMarkData();
}

void UIShockTroopPanel::SetShockTroopMarkData() {
    ShockTroopMarkMap = Player::ShockTroop::BuildMarkMap();
}

void UIShockTroopPanel::OnOpen() {
    // Cleared at each opening, so that a refusal before the first answer closes the window instead
    // of leaving it empty.
    isTroopKnown = false;
    isStorageHeard = false;
    ShowTopBar();
    Init();
    SetUI(static_cast<int>(TabType::INFO));
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::SHOCKTROOP), false);
}

void UIShockTroopPanel::Init() {
    // Nothing is shown until the troop is heard, since only the answer decides between the info
    // page and the search.
    ShowPages(false, false, false, false);
    // Emptied without raising the field's change event. The first search of an opening therefore
    // goes out with an empty name.
    _selectPage->InputFieldShockTroopName().SetTextWithoutNotify("");
    InitNoticeTranslate();
    // OnOpen comes here each time, but the handlers and the next-day action are registered on the
    // first opening alone.
    if (!isInitialized) {
        BindButtons();
        BindStorageButtons();
        BindDivisionButtons();
        TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, &UIShockTroopPanel::OnNewDay);
        isInitialized = true;
    }
}

void UIShockTroopPanel::BindButtons() {
    _buttonClose->SetOnClick(this, &UIShockTroopPanel::OnClickClose);
    _buttonHelp->SetOnClick(this, &UIShockTroopPanel::OnClickHelp);
    _buttonRecord->SetOnClick(this, [] { PushPanel<UIDivisionRecordListPopup>(); });
    _selectPage->SetOnClickCreate([] { PushPanel<UICreateShockTroopPopup>(CREATE_MODE); })
        .SetOnClickSearch([this] { OnClickSearch(); });
    // The member list is the one button here that waits for a reload before its popup opens.
    _infoPage->SetOnClickMarkEdit([] { PushPanel<UISelectShockTroopMarkPopup>(); })
        .SetOnClickNameEdit([] { PushPanel<UICreateShockTroopPopup>(RENAME_MODE); })
        .SetOnClickNoticeEdit([] { PushPanel<UIChangeShockTroopNoticePopup>(); })
        .SetOnClickMemberInfo([this] { OnClickMemberInfo(); })
        .SetOnClickManagement([this] { _uIShockTroopManagementPopup->Open(); })
        .SetOnClickTranslate([this] { OnClickTranslate(); });
}

void UIShockTroopPanel::OnClickClose() {
    // The division page is reached from within the storage, so closing it goes back there and
    // leaves the window open.
    if (curTabType == TabType::Division) {
        OnTabBtnClick(static_cast<int>(TabType::STORAGE));
        return;
    }
    OnBackBtnClick();
}

void UIShockTroopPanel::OnClickHelp() const {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT,
                                        curTabType == TabType::STORAGE ? STORAGE_HELP_TEXT : HELP_TEXT);
}

Task<> UIShockTroopPanel::AsyncRefreshUI(int tabIndex) {
    // Drops the result, for callers that have nothing to do after a refusal.
    co_await AsyncReloadTroop(tabIndex);
}

Task<bool> UIShockTroopPanel::AsyncReloadTroop(int tabIndex) {
    // Noted before the wait. If it is 4 here and the player clicks a tab meanwhile, it becomes 5,
    // and the answer no longer forces tabIndex on them.
    const uint64_t tabsShownBefore = tabsShown;
    const vantel::ResponseMyShockTroopDto answer =
        co_await vantel::RefusedWhenUnanswered(ShockTroops().AsyncGetMyShockTroop());
    // Returns before anything is stored, so a refusal leaves the troop and the tab as they were.
    if (!answer.IsSuccess()) {
        SayRefused();
        co_return false;
    }
    isTroopKnown = true;
    // An answer without a record reads as no troop.
    myShockTroopDto = answer.info.value_or(vantel::ShockTroopUnitDto{});
    // The uuid, not the id, tells whether there is a troop; the default record used for an empty
    // answer counts as none.
    if (myShockTroopDto.shockTroopUuid) {
        // The session's id is set before the tab is drawn, so that whatever the tab asks for finds
        // the new id.
        ShockTroops().SetShockTroopId(myShockTroopDto.id);
        ShowReloadedTab(tabIndex, tabsShown != tabsShownBefore);
    } else {
        ShockTroops().SetShockTroopId(ShockTroopCalls::NO_SHOCK_TROOP);
        // Set directly and not through OnTabBtnClick: the search is not a tab choice, so tabBefore
        // and tabsShown stay unchanged.
        curTabType = TabType::SEARCH;
        RefreshUI();
    }
    co_return true;
}

/// A refusal says nothing of the troop: the panel keeps what it showed, or, with nothing shown yet in this
/// opening, goes back.
void UIShockTroopPanel::SayRefused() {
    // A window closed during the wait says nothing, as its notice would appear over another
    // screen.
    if (!ActiveInHierarchy()) {
        return;
    }
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    if (!isTroopKnown) {
        CloseWithAbove();
    }
}

// The tab that the player went on to while the troop was asked for stays, drawn with the troop heard.
void UIShockTroopPanel::ShowReloadedTab(int tabIndex, bool isAnotherChosen) {
    if (isAnotherChosen) {
        // Redraw keeps curTabType and does not count as a choice, unlike OnTabBtnClick.
        Redraw();
        return;
    }
    OnTabBtnClick(tabIndex);
}

void UIShockTroopPanel::OnTabBtnClick(int index) {
    // Counts each call, even for the tab already shown. Of two reloads under way at once, the
    // first to finish raises the count here, so the second merely redraws.
    ++tabsShown;
    const TabType chosen = static_cast<TabType>(index);
    // The division page is part of the storage: going between them keeps the storage heard and the tab before
    // it, so that a refused storage never leads back to an entry already handed out.
    if (curTabType != chosen && !IsWithinStorage(curTabType, chosen)) {
        tabBefore = curTabType;
        isStorageHeard = false;
    }
    curTabType = chosen;
    UITabButton::Choose(_tabBtnList, index);
    RefreshUI();
}

bool UIShockTroopPanel::IsWithinStorage(TabType from, TabType to) {
    const auto isStoragePart = [](TabType tab) {
        return tab == TabType::STORAGE || tab == TabType::Division;
    };
    return isStoragePart(from) && isStoragePart(to);
}

void UIShockTroopPanel::RefreshUI() {
    _goMainTab->SetActive(true);
    // The record button belongs to the storage tab alone; its division page hides it too.
    _buttonRecord->GetNode().SetActive(curTabType == TabType::STORAGE);
    switch (curTabType) {
        case TabType::INFO:
            ShowPages(false, true, false, false);
            RefreshInfoUI();
            break;
        case TabType::STORAGE:
            ShowPages(false, false, true, false);
            RefreshStorageTab();
            break;
        case TabType::Division:
            // All four pages go down, the division page included, before its refresh is started.
            ShowPages(false, false, false, false);
            _goMainTab->SetActive(false);
            (void)AsyncRefreshDivisionUI();
            break;
        case TabType::SEARCH:
            ShowPages(true, false, false, false);
            _goMainTab->SetActive(false);
            // The list follows the field, which each opening empties: a join or its withdrawal from a search
            // keeps that troop and its new request in view.
            (void)AsyncRefreshSearchItemSlots(_selectPage->InputFieldShockTroopName().GetText());
            break;
        default:
            // An unknown tab is logged and the pages stay as they were.
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입", static_cast<int>(curTabType));
            break;
    }
}

void UIShockTroopPanel::ShowPages(bool select, bool info, bool storage, bool division) {
    _selectPage->SetActive(select);
    _infoPage->SetActive(info);
    _storagePage->SetActive(storage);
    _divisionPage->SetActive(division);
    // The management menu belongs to the info page and goes with it.
    if (!info) {
        _uIShockTroopManagementPopup->Close();
    }
}

void UIShockTroopPanel::Redraw() {
    // Lighter than RefreshUI: it switches no pages and sends no search.
    switch (curTabType) {
        case TabType::INFO:
            FollowMyTroop();
            RefreshInfoUI();
            break;
        case TabType::STORAGE:
            RedrawStorageTab();
            break;
        default:
            // The troops found are the search's answer, which only a search renews; a division keeps the
            // shares being assigned.
            break;
    }
}

// Another screen may have asked for the troop since this panel's reload. A troop left or lost stays shown
// until the panel reloads, which turns it to the search.
void UIShockTroopPanel::FollowMyTroop() {
    const std::optional<vantel::ShockTroopUnitDto>& latest = ShockTroops().MyShockTroopDto();
    // The same uuid test as in AsyncReloadTroop, so a record that stands for no troop never
    // replaces the one shown.
    if (latest && latest->shockTroopUuid) {
        myShockTroopDto = *latest;
    }
}

void UIShockTroopPanel::RefreshInfoUI() {
    // Each edit button follows its own right in the role row. Without a row all three are hidden.
    const vantel::ShockTroopsRoleData* role = ShockTroops().MyShockTroopRoleData();
    _infoPage->SetTextShockTroopName(myShockTroopDto.name)
        .SetTextMemberCount(CountText(myShockTroopDto.currentMemberCount, myShockTroopDto.maxMemberCount))
        .SetTextNotice(GetNoticeStr())
        .SetActiveMarkEditButton(role && role->canEditIcon)
        .SetActiveNameEditButton(role && role->canEditShockTroopsName)
        .SetActiveNoticeEditButton(role && role->canEditNotice);
    DrawMarkLayers(_infoPage->MarkImages(), myShockTroopDto.shockTroopMarks);
}

std::string UIShockTroopPanel::GetNoticeStr() const {
    // Only the text shown changes with the translation; myShockTroopDto keeps the notice as it was
    // received.
    return isTranslateNotice ? translateNotice : myShockTroopDto.notice;
}

void UIShockTroopPanel::SetActiveTranslate(bool shown) {
    _infoPage->SetActiveTranslate(shown);
}

std::string UIShockTroopPanel::StoredNotice() const {
    // The untranslated notice, even while the page shows the translation.
    return myShockTroopDto.notice;
}

void UIShockTroopPanel::OnClickMemberInfo() {
    (void)AsyncOpenMemberList();
}

Task<> UIShockTroopPanel::AsyncOpenMemberList() {
    // Reloads into the tab already open, so that the member list, which reads the session's stored
    // troop, starts from a fresh roster.
    const bool isHeard = co_await AsyncReloadTroop(static_cast<int>(curTabType));
    // A window closed while the troop was asked for takes its member list with it.
    if (isHeard && ShockTroops().HasShockTroop() && ActiveInHierarchy()) {
        PushPanel<UIShockTroopMemberListPopup>();
    }
}

void UIShockTroopPanel::OnClickSearch() {
    (void)AsyncRefreshSearchItemSlots(_selectPage->InputFieldShockTroopName().GetText());
}

// The name is taken by value because the coroutine outlives the call: a reference to the field's
// text could dangle once the search is awaited.
Task<> UIShockTroopPanel::AsyncRefreshSearchItemSlots(std::string shockTroopName) {
    vantel::ResponseShockTroopSearchListDto answer;
    try {
        answer =
            co_await ShockTroops().AsyncGetSearchShockTroopList(shockTroopName, SEARCH_START, SEARCH_LENGTH);
    } catch (const HttpError&) {
        // Brings a failed request to the same state as a refusal, so that one check below handles
        // both.
        answer.shockTroops.reset();
    }
    // A refusal, or a search that went unanswered, carries no list: say so, and keep the troops found before
    // rather than claim none goes by the name.
    if (!answer.shockTroops) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // Replaced before the list is shown, because the row and count callbacks read from it.
    shockTroopSearchList = *answer.shockTroops;
    ShowSearchList(_selectPage->ShockTroopSearchItemListView(), _lastShockTroopCount,
                   &UIShockTroopPanel::OnUpdateSearchItem, &UIShockTroopPanel::OnGetSearchItemCount);
    // Reached only with a list in hand, so the empty sign means that the search found none, not
    // that it failed.
    _selectPage->SetActiveEmpty(shockTroopSearchList.empty());
}

int UIShockTroopPanel::OnGetSearchItemCount() const {
    return static_cast<int>(shockTroopSearchList.size());
}

void UIShockTroopPanel::OnUpdateSearchItem(int index, UIShockTroopSearchInfoSlot& row) {
    // An index outside the current results hides its row instead of reading past the list.
    if (index < 0 || index >= OnGetSearchItemCount()) {
        row.SetActive(false);
        return;
    }
    // A copy, which the click handler then keeps. A later search may replace the whole list while
    // the row's handler still needs the troop it was drawn for.
    const vantel::ShockTroopUnitDto shockTroop = shockTroopSearchList[index];
    const bool joinsAtOnce = shockTroop.joinType == vantel::ShockTroopUnitDto::JOIN_AUTOMATIC;
    FillSearchRow(row, shockTroop, joinsAtOnce, [this, shockTroop] { OnClickJoin(shockTroop); });
    DrawMarkLayers(row.MarkImages(), shockTroop.shockTroopMarks);
    row.SetActive(true);
}

void UIShockTroopPanel::OnClickJoin(const vantel::ShockTroopUnitDto& shockTroop) {
    // Checked before the full test, so a player can still withdraw a request from a troop that has
    // filled up since. With 30 of 30 members and a request pending, a click cancels it instead of
    // showing the full notice.
    if (shockTroop.hasRequestedJoin) {
        OnClickJoinCancel(shockTroop.id);
        return;
    }
    if (shockTroop.IsFull()) {
        UINoticeManager::ShowDefaultNotice(TROOP_FULL_TEXT);
        return;
    }
    OnClickJoinShockTroop(shockTroop.id);
}

void UIShockTroopPanel::OnClickJoinShockTroop(int shockTroopId) {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(JOIN_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, shockTroopId] { (void)AsyncJoinAndReload(shockTroopId); })});
}

void UIShockTroopPanel::OnClickJoinCancel(int shockTroopId) {
    (void)AsyncJoinCancel(shockTroopId);
}

Task<> UIShockTroopPanel::AsyncJoinCancel(int shockTroopId) {
    // Held over both the withdrawal and the reload, so that no second click falls between them.
    const InputLock lock(true);
    co_await ShockTroops().AsyncShockTroopJoinCancel(shockTroopId);
    // Asks for the info tab, but without a troop the reload turns to the search and repeats it
    // with the name in the field, which renews the row's request state.
    co_await AsyncRefreshUI(static_cast<int>(TabType::INFO));
}

Task<vantel::ResponseBase> UIShockTroopPanel::AsyncJoinShockTroop(int shockTroopId) {
    return ShockTroops().AsyncJoinShockTroop(shockTroopId);
}

Task<> UIShockTroopPanel::AsyncJoinAndReload(int shockTroopId) {
    const InputLock lock(true);
    const vantel::ResponseBase answer = co_await AsyncJoinShockTroop(shockTroopId);
    // Given the code of each answer, accepted or not; the two texts are the troop's own wording
    // for the shared check.
    ShowJoinRefusal(answer.successCode, ALREADY_IN_A_TROOP_TEXT, JOIN_COOLDOWN_TEXT);
    // Reloads after a refusal as well. A player taken in at once lands on the info tab, while one
    // whose request awaits approval has no troop yet and stays with the search.
    co_await AsyncRefreshUI(static_cast<int>(TabType::INFO));
}

ShockTroopCalls& UIShockTroopPanel::ShockTroops() {
    return QXVantelManager::Instance().Of<ShockTroopCalls>();
}

bool UIShockTroopPanel::IsLeader() {
    // Read from the session at each call, so a change of position counts as soon as the session
    // holds it.
    const vantel::GuildMemberRole role = ShockTroops().MyShockTroopMemberRoleType();
    return role == vantel::GuildMemberRole::Master || role == vantel::GuildMemberRole::ViceMaster;
}

}  // namespace ember
