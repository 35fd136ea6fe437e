/*
 * Loads the player's invasion records a tab at a time and turns them into rows of two reusable
 * lists. A tab click starts a request under an input lock; the answer is judged first, and only an
 * accepted one brings its tab to the front and has its page drawn. The lists then ask for rows by
 * index, which are built from the two stored pages on each draw. Two timers draw rows again
 * without a request: one as ages grow, the other when a history record's search end passes. A new
 * history page must be in place before that second wait is restarted, since the wait reads it.
 */
#include "screens/invade/UIDemonTownInvadeRecordListPopup.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/models/invade/Invade.h"
#include "screens/demon_town/DemonTownRecordLists.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/invade/InvadeScreens.h"
#include "screens/invade/ViewDemonTownInvadeBattleRecordSlot.h"
#include "screens/invade/ViewDemonTownInvadeHistorySlot.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "session/QXVantelManager.h"
#include "tables/types/PromotionType.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::DemonTownInvadeBattleRecordDto;
using vantel::DemonTownInvadeHistoryDto;
using vantel::DemonTownInvadeMyStatusDto;
using vantel::DemonTownInvadeProfileDto;

constexpr int FIRST_PAGE = 1;
constexpr TextId HISTORY_TITLE_TEXT{21752};
constexpr TextId BATTLE_RECORD_TITLE_TEXT{21753};
constexpr TextId NICKNAME_TEXT{21636};
constexpr TextId INVADED_AND_TOOK_TEXT{21745};
constexpr TextId DEFENDED_OWN_TOWN_TEXT{21746};
constexpr TextId LOST_TEXT{21748};
constexpr TextId DEFENDED_BY_ANOTHER_TEXT{21749};
constexpr TextId CURRENCY_AMOUNT_TEXT{21750};
constexpr TextId INVASION_BEATEN_TEXT{21751};
constexpr TextId HOST_NAME_TEXT{21754};
constexpr const char* HP_FORMAT = "{0}%";
// Hit points arrive as percentages, not as shares of 1. The texts show them as they are, while the
// sliders take them divided by this: 45 gives a slider value of 0.45.
constexpr float FULL_HP = 100;
/// An age is told in whole minutes at the finest, so a second's lag is never seen.
constexpr double AGE_TICK_SECONDS = 1;

/// A record's UTC time in Korean time; an empty one is now.
DateTime KstOf(const std::string& utc) {
    // The fallback is already in Korean time, so only a filled text goes through parsing and
    // conversion; converting both would shift the fallback.
    return utc.empty() ? TimeManager::ServerTimeKstNow()
                       : GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(utc));
}

std::string AgoText(const std::string& utc) {
    return KvUtill::GetLastUpdateStateString(KstOf(utc));
}

// The server stands in brackets right before the nickname, with no space between, so players of
// the same nickname on two servers can be told apart.
std::string SideName(const DemonTownInvadeProfileDto& profile) {
    return "[" + GameExtensions::ToServerFormString(static_cast<int64_t>(profile.languageDivisionServer)) +
           "]" + profile.nickname;
}

void OpenSheet(const DemonTownInvadeProfileDto& profile) {
    OpenInvadePlayerSheet(profile.characterId, profile.languageDivisionServer);
}

// The look is the number of a PromotionType and is cast unchecked, so a row without a second
// picture (-1) must be sorted out by the caller.
void ShowLook(ViewProfileSlot& slot, int look) {
    ResourceManager::SetSprite(&slot.ImageProfile(), ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetPromotionIcon(static_cast<PromotionType>(look)));
}

/// A side's hit points: never shown above the whole.
float ShownHp(float ratio) {
    // Only the top is capped: 130 becomes 100, while 45 stays 45.
    return std::min(ratio, FULL_HP);
}

// The record as the raided town's owner reads it. The defender's id picks the outcome: below 0 the
// town was lost, equal to `me` the owner held it, and with any other id another player did. The
// move leads to the invader's town in all three cases.
InvadeHistoryRow HostRow(const DemonTownInvadeHistoryDto& record, int64_t me,
                         const std::string& currencyName) {
    const DemonTownInvadeMyStatusDto& invade = record.invade;
    const DemonTownInvadeProfileDto& invader = record.invaderCharacterProfile;
    const DemonTownInvadeProfileDto& defender = record.defenderCharacterProfile;
    InvadeHistoryRow row{.nickname = Localization::Dev(NICKNAME_TEXT, invader.nickname),
                         .mainLook = invader.appearanceType,
                         .moveTargetId = invade.invaderCharacterId};
    if (invade.defenderCharacterId < 0) {
        // The host is told obtainAmount, while the invader's own row tells actualObtainAmount, so
        // the two players may read different amounts for one raid.
        row.desc = Localization::Dev(
            LOST_TEXT, Localization::Dev(CURRENCY_AMOUNT_TEXT, currencyName, invade.obtainAmount));
        row.isFavourable = false;
    } else if (invade.defenderCharacterId == me) {
        row.desc = Localization::Dev(DEFENDED_OWN_TOWN_TEXT);
    } else {
        // Here the defender takes over the name and the main picture, and the invader set above
        // moves to the second picture. This is the only case that fills subLook; the move target
        // stays the invader.
        row.nickname = Localization::Dev(NICKNAME_TEXT, defender.nickname);
        row.desc = Localization::Dev(DEFENDED_BY_ANOTHER_TEXT, record.hostCharacterProfile.nickname,
                                     invader.nickname);
        row.mainLook = defender.appearanceType;
        row.subLook = invader.appearanceType;
    }
    return row;
}

// The record as the raider reads it: name and picture are the raider's own, the host is named in
// the description, and the move leads to the host's town. A defender id of 0 or more counts as a
// beaten raid, whoever defended.
InvadeHistoryRow InvaderRow(const DemonTownInvadeHistoryDto& record, const std::string& currencyName) {
    const DemonTownInvadeMyStatusDto& invade = record.invade;
    const DemonTownInvadeProfileDto& invader = record.invaderCharacterProfile;
    const std::string& host = record.hostCharacterProfile.nickname;
    InvadeHistoryRow row{.nickname = Localization::Dev(NICKNAME_TEXT, invader.nickname),
                         .mainLook = invader.appearanceType,
                         .moveTargetId = invade.hostCharacterId};
    if (invade.defenderCharacterId < 0) {
        row.desc = Localization::Dev(
            INVADED_AND_TOOK_TEXT, host,
            Localization::Dev(CURRENCY_AMOUNT_TEXT, currencyName, invade.actualObtainAmount));
    } else {
        row.desc = Localization::Dev(INVASION_BEATEN_TEXT, host);
        row.isFavourable = false;
    }
    return row;
}

}  // namespace

REGISTER_COMPONENT(UIDemonTownInvadeRecordListPopup);

void UIDemonTownInvadeRecordListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_historyReuseScrollView", _historyReuseScrollView);
    b("_battleRecordReuseScrollView", _battleRecordReuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_goHistoryEmptyGuide", _goHistoryEmptyGuide);
    b("_tabButtons", _tabButtons);
    b.Handler("OnTabBtnClick", &UIDemonTownInvadeRecordListPopup::OnTabBtnClick);
}

// The host's side is tested before the invader's. A record in which the player is neither gives
// the default row: empty texts, no second picture and a move target of 0, which keeps the move
// icon hidden.
InvadeHistoryRow UIDemonTownInvadeRecordListPopup::HistoryRowOf(const DemonTownInvadeHistoryDto& record,
                                                                int64_t myCharacterId,
                                                                const std::string& currencyName) {
    if (record.invade.hostCharacterId == myCharacterId) {
        return HostRow(record, myCharacterId, currencyName);
    }
    if (record.invade.invaderCharacterId == myCharacterId) {
        return InvaderRow(record, currencyName);
    }
    return {};
}

void UIDemonTownInvadeRecordListPopup::Open() {
    UIPanelStackManager::Instance().PushPanel(this);
}

// The flag is cleared before the load so that a refusal of this opening's first answer closes the
// popup. ShowTab runs ahead of the request so that title and tab are right while the answer is
// awaited; it does not count as a shown page.
void UIDemonTownInvadeRecordListPopup::OnOpen() {
    Init();
    _shownOnce = false;
    ShowTab(TabType::History);
    OnTabBtnClick(static_cast<int>(TabType::History));
}

// Without this the wait for the next search end would go on and redraw the list of a closed popup.
void UIDemonTownInvadeRecordListPopup::OnClose() {
    StopSearchEnds();
}

void UIDemonTownInvadeRecordListPopup::OnEnable() {
    RestartRoutine(ageRoutine, AgeAsTimePasses());
}

// Both lists are refreshed, the hidden one too, from the pages already held; nothing is asked of
// the server.
void UIDemonTownInvadeRecordListPopup::Redraw() {
    _historyReuseScrollView->Refresh(false);
    _battleRecordReuseScrollView->Refresh(false);
}

// Waits before it draws, since the rows are fresh when it starts. The loop has no end of its own,
// so it has to be stopped or replaced from outside through its slot.
Routine UIDemonTownInvadeRecordListPopup::AgeAsTimePasses() {
    while (true) {
        co_await WaitSecondsRealtime(AGE_TICK_SECONDS);
        Redraw();
    }
}

// Runs at every opening, but the flag lets the button and the lists be wired only at the first.
void UIDemonTownInvadeRecordListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &UIDemonTownInvadeRecordListPopup::OnClickClose);
    InitRecordLists<ViewDemonTownInvadeHistorySlot, ViewDemonTownInvadeBattleRecordSlot>(
        this, *_historyReuseScrollView, *_battleRecordReuseScrollView);
}

void UIDemonTownInvadeRecordListPopup::OnClickClose() {
    PopPanel();
}

// The range is checked before the cast, so -1 or 2 does nothing. Neither task is awaited: the call
// returns while the load is under way, and the tab in front has not changed yet.
void UIDemonTownInvadeRecordListPopup::OnTabBtnClick(int index) {
    if (index < static_cast<int>(TabType::History) || index > static_cast<int>(TabType::BattleRecord)) {
        return;
    }
    if (static_cast<TabType>(index) == TabType::History) {
        (void)AsyncHistoryRefreshUI();
    } else {
        (void)AsyncBattleRecordRefreshUI();
    }
}

// _curTabType changes only in ShowTab, so while another tab's load is pending this still reloads
// the tab the player sees.
void UIDemonTownInvadeRecordListPopup::ReloadTabInFront() {
    OnTabBtnClick(static_cast<int>(_curTabType));
}

// The field is set first because SetUI reads it to choose the list and the title.
void UIDemonTownInvadeRecordListPopup::ShowTab(TabType tab) {
    _curTabType = tab;
    UITabButton::Choose(_tabButtons, static_cast<int>(tab));
    SetUI();
}

void UIDemonTownInvadeRecordListPopup::SetUI() {
    const bool isHistory = _curTabType == TabType::History;
    _historyReuseScrollView->GetNode().SetActive(isHistory);
    _battleRecordReuseScrollView->GetNode().SetActive(!isHistory);
    _textTitle->SetText(Localization::Dev(isHistory ? HISTORY_TITLE_TEXT : BATTLE_RECORD_TITLE_TEXT));
}

Task<> UIDemonTownInvadeRecordListPopup::AsyncHistoryRefreshUI() {
    // The lock lives in the coroutine's frame, so it spans the wait for the answer and is released
    // at either exit.
    const InputLock lock(true);
    vantel::ResponseGetDemonTownInvadeHistory answer =
        co_await Player::Invade::AsyncGetDemonTownInvadeHistory(FIRST_PAGE, RECORD_COUNT);
    if (!TakeAnswer(answer.successCode)) {
        co_return;
    }
    ShowTab(TabType::History);
    // The records are moved out of the answer, so answer.history must not be read after this call.
    ShowRecordPage(_demonTownInvadeHistoryDtos, answer.IsSuccess(), std::move(answer.history),
                   *_goHistoryEmptyGuide, *_historyReuseScrollView);
    // The former wait belongs to the page just replaced. It is cancelled before a new one starts,
    // or two loops would redraw the same list.
    StopSearchEnds();
    (void)RedrawAtSearchEnds(_searchEndCts.Token());
}

void UIDemonTownInvadeRecordListPopup::StopSearchEnds() {
    _searchEndCts.Cancel();
    // A cancelled source stays cancelled. Without a fresh one the next token would be cancelled
    // from the start, and the loop using it would end at once.
    _searchEndCts = CancellationSource();
}

/// A row leads to the other town until its search ends: the rows are drawn again as each end passes.
Task<> UIDemonTownInvadeRecordListPopup::RedrawAtSearchEnds(CancellationToken token) {
    // Each pass looks for the nearest end still ahead and sleeps until it. With ends at 9:50,
    // 10:05 and 10:20 and the time at 10:00, it waits 300 seconds, redraws, waits 900 more,
    // redraws, then finds none and finishes. No reference into the records is held across the
    // wait, so the page may be replaced meanwhile.
    while (!token.IsCancellationRequested()) {
        const DateTime now = TimeManager::ServerTimeKstNow();
        std::optional<DateTime> next;
        for (const DemonTownInvadeHistoryDto& record : _demonTownInvadeHistoryDtos) {
            const DateTime end = KstOf(record.invade.searchEndTime);
            if (end > now && (!next || end < *next)) {
                next = end;
            }
        }
        if (!next) {
            co_return;
        }
        co_await DelayRealtime((*next - now).TotalSeconds(), token);
        // The token is checked again because it may have been cancelled during the delay, and then
        // the list is no longer this loop's to draw.
        if (!token.IsCancellationRequested()) {
            _historyReuseScrollView->Refresh(false);
        }
    }
}

// The same steps as for the history, but the wait for search ends is left alone: it goes on for
// the history page while this tab is in front.
Task<> UIDemonTownInvadeRecordListPopup::AsyncBattleRecordRefreshUI() {
    const InputLock lock(true);
    vantel::ResponseGetDemonTownInvadeBattleRecord answer =
        co_await Player::Invade::AsyncGetDemonTownInvadeBattleRecord(FIRST_PAGE, RECORD_COUNT);
    if (!TakeAnswer(answer.successCode)) {
        co_return;
    }
    ShowTab(TabType::BattleRecord);
    // Both tabs share one empty guide, so each load hands it over along with its own list.
    ShowRecordPage(_demonTownInvadeBattleRecordDtos, answer.IsSuccess(), std::move(answer.record),
                   *_goHistoryEmptyGuide, *_battleRecordReuseScrollView);
}

bool UIDemonTownInvadeRecordListPopup::TakeAnswer(int successCode) {
    if (successCode == 0) {
        // From now until the next opening, a refusal leaves the popup open.
        _shownOnce = true;
        return true;
    }
    SayInvadeRefused(successCode);
    // The tab shown before stays in front with its last page; nothing shown yet leaves nothing open.
    if (_shownOnce) {
        return false;
    }
    // The answer may come after the player has closed the popup, so it is closed only while it
    // still shows.
    if (ActiveInHierarchy()) {
        UIPanelStackManager::Instance().ClosePanel(*this);
    }
    return false;
}

int UIDemonTownInvadeRecordListPopup::OnGetHistoryItemCount() const {
    return static_cast<int>(_demonTownInvadeHistoryDtos.size());
}

int UIDemonTownInvadeRecordListPopup::OnGetBattleRecordItemCount() const {
    return static_cast<int>(_demonTownInvadeBattleRecordDtos.size());
}

void UIDemonTownInvadeRecordListPopup::OnUpdateHistoryItem(int index, ViewDemonTownInvadeHistorySlot& row) {
    // Rows are reused, so one without a record is hidden, and a drawn one sets every state both
    // ways, or it would keep what its last record left.
    if (index < 0 || index >= OnGetHistoryItemCount()) {
        row.SetActive(false);
        return;
    }
    const DemonTownInvadeHistoryDto& record = _demonTownInvadeHistoryDtos[static_cast<size_t>(index)];
    const DemonTownInvadeMyStatusDto& invade = record.invade;
    const InvadeHistoryRow shown =
        HistoryRowOf(record, QXVantelManager::Instance().CharacterId(),
                     CommonUI::GetItemName(static_cast<int64_t>(invade.currencyKey)));
    // The move needs a target and a search end still ahead. RedrawAtSearchEnds compares the end
    // with the clock in the same way, so the redraw after an end passes takes the icon away.
    const bool canMove =
        shown.moveTargetId > 0 && KstOf(invade.searchEndTime) > TimeManager::ServerTimeKstNow();
    row.SetTextNickname(shown.nickname)
        .SetTextDesc(shown.desc)
        .SetTextCreatedTime(AgoText(invade.eventEndTime))
        .SetActiveWorldIcon(invade.searchType == DemonTownInvadeMyStatusDto::WORLD)
        .SetActiveMoveIcon(canMove)
        .SetOnClickMove([searchType = invade.searchType, target = shown.moveTargetId] {
            // Both values were copied when the row was drawn, so a click does not reach into the
            // records, which a later load replaces.
            OpenInvadeUserDetailFromHistory(searchType, target);
        })
        .SetActive(true);
    row.ImageGrade().SetColor(shown.isFavourable ? GREEN : RED);
    ShowLook(row.MainViewProfileSlot(), shown.mainLook);
    // A subLook of -1 means one picture. The second slot is switched off then, and its sprite is
    // not touched.
    const bool hasSecond = shown.subLook >= 0;
    row.SubViewProfileSlot().SetActive(hasSecond);
    if (hasSecond) {
        ShowLook(row.SubViewProfileSlot(), shown.subLook);
    }
}

// The defender is on the left and the invader on the right, whichever side the player was on.
void UIDemonTownInvadeRecordListPopup::OnUpdateBattleRecordItem(int index,
                                                                ViewDemonTownInvadeBattleRecordSlot& row) {
    if (index < 0 || index >= OnGetBattleRecordItemCount()) {
        row.SetActive(false);
        return;
    }
    const DemonTownInvadeBattleRecordDto& record =
        _demonTownInvadeBattleRecordDtos[static_cast<size_t>(index)];
    const DemonTownInvadeProfileDto& left = record.defenderCharacterProfile;
    const DemonTownInvadeProfileDto& right = record.invaderCharacterProfile;
    const float leftHp = ShownHp(left.hpRatio);
    const float rightHp = ShownHp(right.hpRatio);
    // The click handlers capture left and right by value. Both names are references into the
    // stored page, but the capture copies the whole profile, so the handlers outlive a reload.
    row.SetActive(true)
        .SetTextLeftName(SideName(left))
        .SetTextRightName(SideName(right))
        .SetActiveLeftWin(record.isDefenderWin)
        .SetActiveRightWin(!record.isDefenderWin)
        .SetTextCreateTime(AgoText(record.eventEndTime))
        .SetActiveLeftDebuffIcon(left.debuffCount > 0)
        .SetTextLeftDebuffCount(std::to_string(left.debuffCount))
        .SetActiveRightDebuffIcon(right.debuffCount > 0)
        .SetTextRightDebuffCount(std::to_string(right.debuffCount))
        .SetLeftHPText(Format(HP_FORMAT, leftHp))
        .SetRightHPText(Format(HP_FORMAT, rightHp))
        .SetTextHostName(Localization::Dev(HOST_NAME_TEXT, record.hostCharacterProfile.nickname))
        .SetOnClickLeftProfile([left] { OpenSheet(left); })
        .SetOnClickRightProfile([right] { OpenSheet(right); });
    // The capped values are used again here, so slider and text agree and the slider does not go
    // above 1.
    row.SliderLeftHP().SetValue(leftHp / FULL_HP);
    row.SliderRightHP().SetValue(rightHp / FULL_HP);
    row.LeftCharacterIcon().SetUI(static_cast<PromotionType>(left.appearanceType), nullptr);
    row.RightCharacterIcon().SetUI(static_cast<PromotionType>(right.appearanceType), nullptr);
}

}  // namespace ember
