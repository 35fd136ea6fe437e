/*
 * Fetches the player's covenant fights from the server and draws a row for each, with both names,
 * the winner, the age and the ways to a profile or a chat. An opening wires the popup once, draws
 * the rows it already has and then asks for fresh ones. AsyncRefreshUI replaces the records, and
 * RefreshUI has the scroll view call back into OnUpdateRecordItem by index. Rows and count both
 * come from _covenantRecordUnitDtos, so that vector has to change before RefreshUI runs.
 */
#include "screens/covenant/UICovenantofBloodRecordListPopup.h"

#include "core/input/InputManager.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/arena/ArenaSharing.h"
#include "screens/covenant/ViewCovenantofBloodRecordSlot.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/hud/UICharacterIcon.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* OWN_NAME_FORMAT = "<color=#4BE070>{0}</color>";
constexpr TextId REFUSED_TEXT{11375};

std::string MyName() {
    return UserInfoManager::Instance().Account().GetUserName();
}

ArenaSharing::Fight FightOf(const vantel::CovenantRecordUnitDto& record) {
    const std::string me = MyName();
    const std::string& opponent = record.opponentProfile.nickname;
    return {.attacker = me, .defender = opponent, .winner = record.isWin ? me : opponent};
}

// The stored time is UTC and the helper is handed Korean time, nine hours ahead: 03:00 UTC goes in
// as 12:00.
std::string AgoText(const std::string& utcIso) {
    return KvUtill::GetLastUpdateStateString(
        GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(utcIso)));
}

}  // namespace

REGISTER_COMPONENT(UICovenantofBloodRecordListPopup);

void UICovenantofBloodRecordListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_goEmptyGuide", _goEmptyGuide);
}

void UICovenantofBloodRecordListPopup::OnOpen() {
    Init();
    // The rows kept from the last visit show while the list loads: drawn afresh, with no chat choice open.
    if (lastCount >= 0) {
        RefreshUI();
    }
    (void)AsyncRefreshUI();
}

void UICovenantofBloodRecordListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    lastCount = -1;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
}

Task<> UICovenantofBloodRecordListPopup::AsyncRefreshUI() {
    const InputLock lock(true);
    vantel::ResponseGetCovenantRecords answer = co_await vantel::RefusedWhenUnanswered(
        QXVantelManager::Instance().Of<CovenantCalls>().AsyncGetCovenantofBloodBattleRecord());
    // A refusal says so and closes the popup as if never opened; the list shown before is kept.
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        CloseWithAbove();
        co_return;
    }
    _covenantRecordUnitDtos = std::move(answer.records);
    RefreshUI();
}

void UICovenantofBloodRecordListPopup::RefreshUI() {
    const int count = OnGetRecordItemCount();
    _goEmptyGuide->SetActive(count == 0);
    // A negative lastCount means that the scroll view has not been set up yet. Later it is set up
    // again only when the count changes: going from 5 records to 6 does so, while 5 new records in
    // place of 5 old ones need just the Refresh below.
    if (lastCount < 0 || count != lastCount) {
        lastCount = count;
        _reuseScrollView->Init<ViewCovenantofBloodRecordSlot>(
            this, &UICovenantofBloodRecordListPopup::OnUpdateRecordItem,
            &UICovenantofBloodRecordListPopup::OnGetRecordItemCount);
    }
    _reuseScrollView->Refresh(true);
}

void UICovenantofBloodRecordListPopup::Redraw() {
    for (int index = 0; index < OnGetRecordItemCount(); ++index) {
        // An index without a row yields null and is passed over. Only the age is written, so the
        // rest of the row stays as it was filled.
        if (ViewCovenantofBloodRecordSlot* row =
                _reuseScrollView->GetItem<ViewCovenantofBloodRecordSlot>(index)) {
            row->SetTextCreatedTime(AgoText(_covenantRecordUnitDtos[index].createdTime));
        }
    }
}

int UICovenantofBloodRecordListPopup::OnGetRecordItemCount() const {
    return static_cast<int>(_covenantRecordUnitDtos.size());
}

void UICovenantofBloodRecordListPopup::OnUpdateRecordItem(int index, ViewCovenantofBloodRecordSlot& row) {
    // An index past the records hides its row; SetActive(true) below shows it again once a record
    // falls on it.
    if (index < 0 || index >= OnGetRecordItemCount()) {
        row.SetActive(false);
        return;
    }
    const vantel::CovenantRecordUnitDto record = _covenantRecordUnitDtos[index];
    const vantel::CovenantUnitDto& opponent = record.opponentProfile;
    const bool isMeLeft = record.isAttack;
    const std::string myName = Format(OWN_NAME_FORMAT, MyName());
    // The attacker stands on the left and isWin is told from the player's side, so the two flags
    // agree just when the left side won. A defence that the player lost gives false == false: the
    // opponent, on the left, is the winner.
    const bool leftWon = isMeLeft == record.isWin;
    row.SetActive(true)
        .SetTextLeftName(isMeLeft ? myName : opponent.nickname)
        .SetTextRightName(isMeLeft ? opponent.nickname : myName)
        .SetActiveLeftWin(leftWon)
        .SetActiveRightWin(!leftWon)
        .SetTextCreatedTime(AgoText(record.createdTime));

    const PromotionType myLook = UserInfoManager::Instance().Character().GetAppearanceType();
    const auto opponentLook = static_cast<PromotionType>(opponent.appearanceType);
    row.LeftCharacterIcon().SetUI(isMeLeft ? myLook : opponentLook, nullptr);
    row.RightCharacterIcon().SetUI(isMeLeft ? opponentLook : myLook, nullptr);

    const std::function<void()> openMine = [] {
        GuildMemberRows::OpenProfile(QXVantelManager::Instance().CharacterId());
    };
    // The id is copied into the action, because opponent refers into the local record, which is
    // gone by the time of a tap.
    const std::function<void()> openTheirs = [id = opponent.characterId] {
        GuildMemberRows::OpenProfile(id);
    };
    row.SetOnClickLeftProfile(isMeLeft ? openMine : openTheirs)
        .SetOnClickRightProfile(isMeLeft ? openTheirs : openMine);

    // The share actions run after this call has ended, so they carry their own copy of the record
    // and a Ref to the row. What a tap shares is the record that the row was drawn from, even if
    // the vector has been replaced since. The guild's action is passed first, the server's second.
    const Ref<ViewCovenantofBloodRecordSlot> slot(&row);
    ArenaSharing::PrepareChooser(
        row, [this, record, slot] { OnClickGuildSharing(record, *slot); },
        [this, record, slot] { OnClickServerSharing(record, *slot); });
}

void UICovenantofBloodRecordListPopup::OnClickServerSharing(const vantel::CovenantRecordUnitDto& record,
                                                            ViewCovenantofBloodRecordSlot& row) {
    // The flag picks the chat: false here for the server's, true below for the guild's.
    ArenaSharing::ShareRow(row, false, FightOf(record));
}

void UICovenantofBloodRecordListPopup::OnClickGuildSharing(const vantel::CovenantRecordUnitDto& record,
                                                           ViewCovenantofBloodRecordSlot& row) {
    ArenaSharing::ShareRow(row, true, FightOf(record));
}

}  // namespace ember
