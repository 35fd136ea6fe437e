/*
 * Fetches one page of the latest fights of either arena and lists them in reused rows. Opening
 * draws the rows kept from before and then asks the server; a good answer replaces them, a failed
 * one closes the popup. Rows are drawn on two paths: a refill by the list, which also prepares the
 * share chooser, and a redraw in place, run each second so that the ages move on. Both read the
 * same record vector, where a row's index is its position.
 */
#include "screens/arena/UIArenaRecordListPopup.h"

#include <optional>

#include "core/input/InputManager.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/arena/ArenaSharing.h"
#include "screens/arena/ViewArenaRecordSlot.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "session/QXVantelManager.h"
#include "session/opponents/OpponentCalls.h"
#include "tables/types/PromotionType.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int FIRST_PAGE = 1;
constexpr const char* OWN_NAME_FORMAT = "<color=#4BE070>{0}</color>";
constexpr const char* SCORE_FORMAT = "<color={0}>({1}{2})</color>";
constexpr const char* LOSS_COLOR = "#D55F63";
constexpr const char* GAIN_COLOR = "#06EC72";
constexpr TextId REFUSED_TEXT{11375};
/// An age is told in whole minutes at the finest, so a second's lag is never seen.
constexpr double AGE_TICK_SECONDS = 1;

// The plus is added by hand, while a minus comes with the number: 20 gives "(+20)", -15 gives
// "(-15)", and 0 counts as a gain and gives "(+0)".
std::string ScoreText(int pointChange) {
    const bool isLoss = pointChange < 0;
    return Format(SCORE_FORMAT, isLoss ? LOSS_COLOR : GAIN_COLOR, isLoss ? "" : "+", pointChange);
}

std::string OpponentName(const vantel::ArenaProfileDto& opponent) {
    return opponent.isBot
               ? QXVantelManager::Instance().Of<OpponentCalls>().GetUserBotNameById(opponent.characterId)
               : opponent.nickName;
}

std::string MyName() {
    return UserInfoManager::Instance().Account().GetUserName();
}

/// An attack is dated from its start, a defence from its end.
std::string TimeText(const vantel::ArenaBattleRecordDto& record) {
    // The times arrive as UTC text, so they are parsed and moved to Korean time before the age is
    // worded.
    const std::string& utc = record.isAttacker ? record.startTime : record.endTime;
    return KvUtill::GetLastUpdateStateString(
        GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(utc)));
}

/// The side that attacked goes first: a defence shared as the player's challenge would tell the chat a
/// fight that never happened.
ArenaSharing::Fight FightOf(const vantel::ArenaBattleRecordDto& record) {
    // For a defence that the player won, the opponent is the attacker, the player the defender and
    // also the winner: winning is told from the player's side, not the attacker's.
    const std::string me = MyName();
    const std::string& opponent = record.opponentProfile.nickName;
    const std::string& attacker = record.isAttacker ? me : opponent;
    const std::string& defender = record.isAttacker ? opponent : me;
    return {.attacker = attacker, .defender = defender, .winner = record.isWin ? me : opponent};
}

void OpenSheet(int characterId, int server, bool isBot) {
    if (UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()) {
        UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, server, isBot);
    }
}

}  // namespace

REGISTER_COMPONENT(UIArenaRecordListPopup);

void UIArenaRecordListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_goEmptyGuide", _goEmptyGuide);
}

void UIArenaRecordListPopup::SetUI(bool isServerArena) {
    Init();
    // The other arena's fights would pass for this one's.
    if (isServerArena != _rowsOfServerArena) {
        // With the rows gone, the refresh below shows the empty guide until the answer comes.
        _battleRecordUnitDtos.clear();
        _rowsOfServerArena = isServerArena;
    }
    // The rows kept from the last visit show while the list loads: drawn afresh, with no chat choice open.
    if (lastCount >= 0) {
        RefreshUI();
    }
    (void)AsyncRefreshUI(isServerArena);
}

void UIArenaRecordListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    // A count of -1 means that the list was never filled. SetUI then skips its early draw, and the
    // first RefreshUI sets up the scroll view even for 0 records.
    lastCount = -1;
    _buttonClose->SetOnClick(this, &UIArenaRecordListPopup::OnClickClose);
}

void UIArenaRecordListPopup::OnClickClose() {
    PopPanel();
}

void UIArenaRecordListPopup::OnEnable() {
    // Restarted at each enabling, so a popup that is shown again gets a fresh ageing loop in the
    // same slot.
    RestartRoutine(ageRoutine, AgeAsTimePasses());
}

Routine UIArenaRecordListPopup::AgeAsTimePasses() {
    while (true) {
        // Waits in real time, so the ages go on while game time is slowed or stopped. The loop has
        // no end of its own.
        co_await WaitSecondsRealtime(AGE_TICK_SECONDS);
        RedrawShownRows();
    }
}

void UIArenaRecordListPopup::RedrawShownRows() {
    // The ageing loop may tick before the first answer, when the list has not been set up and has
    // no rows to give.
    if (!_reuseScrollView->IsInit()) {
        return;
    }
    for (int index = 0; index < OnGetCovenantItemCount(); ++index) {
        // Records scrolled out of view may have no row, or an inactive one, and are passed over;
        // the list draws them when they come into view.
        ViewArenaRecordSlot* row = _reuseScrollView->GetItem<ViewArenaRecordSlot>(index);
        if (row && row->GetNode().ActiveSelf()) {
            DrawRow(_battleRecordUnitDtos[index], *row);
        }
    }
}

Task<> UIArenaRecordListPopup::AsyncRefreshUI(bool isServerArena) {
    // Lives as long as the coroutine, so input stays locked across the wait and is freed on both
    // the refused and the normal way out.
    const InputLock lock(true);
    // Stays empty when the request fails, which differs from a successful answer with no fights:
    // the first closes the popup, the second shows the empty guide.
    std::optional<std::vector<vantel::ArenaBattleRecordDto>> records;
    if (isServerArena) {
        const vantel::ResponseGetServerArenaBattleRecord answer =
            co_await Player::Arena::AsyncGetServerArenaBattleRecord(RECORD_COUNT, FIRST_PAGE);
        if (answer.IsSuccess()) {
            records = answer.record;
        }
    } else {
        const vantel::ResponseGetArenaBattleRecord answer =
            co_await Player::Arena::AsyncGetArenaBattleRecord(RECORD_COUNT, FIRST_PAGE);
        if (answer.IsSuccess()) {
            records = answer.records;
        }
    }
    if (!records) {
        CloseRefused();
        co_return;
    }
    _battleRecordUnitDtos = std::move(*records);
    RefreshUI();
}

void UIArenaRecordListPopup::CloseRefused() {
    // The rows of a former visit, or none, would pass for the player's records.
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    CloseWithAbove();
}

void UIArenaRecordListPopup::RefreshUI() {
    const int count = OnGetCovenantItemCount();
    _goEmptyGuide->SetActive(count == 0);
    // The scroll view is set up again only when the number of rows changes. Going from 12 records
    // to 13 runs Init; going from 30 to 30 skips it, and the Refresh below brings in the new
    // contents.
    if (lastCount < 0 || count != lastCount) {
        _reuseScrollView->Init<ViewArenaRecordSlot>(this, &UIArenaRecordListPopup::OnUpdateCovenantItem,
                                                    &UIArenaRecordListPopup::OnGetCovenantItemCount);
        lastCount = count;
    }
    _reuseScrollView->Refresh(true);
}

int UIArenaRecordListPopup::OnGetCovenantItemCount() const {
    return static_cast<int>(_battleRecordUnitDtos.size());
}

void UIArenaRecordListPopup::OnUpdateCovenantItem(int index, ViewArenaRecordSlot& row) {
    // Hides a row asked for outside the records and keeps the indexing below within range.
    if (index < 0 || index >= OnGetCovenantItemCount()) {
        row.SetActive(false);
        return;
    }
    // A copy, because the share callbacks keep it: a later answer replaces the vector, and a
    // reference into it would dangle.
    const vantel::ArenaBattleRecordDto record = _battleRecordUnitDtos[index];
    DrawRow(record, row);
    const Ref<ViewArenaRecordSlot> slot(&row);
    ArenaSharing::PrepareChooser(
        row, [this, record, slot] { OnClickGuildSharing(record, *slot); },
        [this, record, slot] { OnClickServerSharing(record, *slot); });
}

void UIArenaRecordListPopup::DrawRow(const vantel::ArenaBattleRecordDto& record,
                                     ViewArenaRecordSlot& row) const {
    const vantel::ArenaProfileDto& me = record.myProfile;
    const vantel::ArenaProfileDto& opponent = record.opponentProfile;
    // The attacker stands on the left, whoever that is; names, scores, pictures and profile clicks
    // below all follow this one flag.
    const bool isMeLeft = record.isAttacker;
    const vantel::ArenaProfileDto& left = isMeLeft ? me : opponent;
    const vantel::ArenaProfileDto& right = isMeLeft ? opponent : me;
    const std::string myName = Format(OWN_NAME_FORMAT, MyName());
    const std::string opponentName = OpponentName(opponent);
    // The left side won when the two flags agree. If the player defended and lost, both are false,
    // so the left side, the attacking opponent, is the winner.
    const bool leftWon = isMeLeft == record.isWin;

    row.SetActive(true)
        .SetTextLeftName(isMeLeft ? myName : opponentName)
        .SetTextRightName(isMeLeft ? opponentName : myName)
        .SetActiveLeftWin(leftWon)
        .SetActiveRightWin(!leftWon)
        .SetActiveLeftUpImage(left.pointChange > 0)
        .SetActiveLeftDownImage(left.pointChange < 0)
        .SetActiveRightUpImage(right.pointChange > 0)
        .SetActiveRightDownImage(right.pointChange < 0)
        .SetTextLeftScore(ScoreText(left.pointChange))
        .SetTextRightScore(ScoreText(right.pointChange))
        .SetTextCreateTime(TimeText(record));

    // The player's look is the present one, while the opponent's comes from the record.
    const PromotionType myLook = UserInfoManager::Instance().Character().GetAppearanceType();
    const auto opponentLook = static_cast<PromotionType>(opponent.appearanceType);
    row.LeftCharacterIcon().SetUI(isMeLeft ? myLook : opponentLook, nullptr);
    row.RightCharacterIcon().SetUI(isMeLeft ? opponentLook : myLook, nullptr);

    const QXVantelManager& session = QXVantelManager::Instance();
    // Both click handlers hold their values by copy, since they run long after the record passed
    // in here may be gone.
    const auto openMine = [id = session.CharacterId(), server = session.CharacterServer()] {
        OpenSheet(id, server, false);
    };
    const auto openTheirs = [opponent] {
        OpenSheet(opponent.characterId, opponent.languageDivisionServerId, opponent.isBot);
    };
    // The two lambdas have different types, so one is wrapped in std::function to give the
    // conditional a common type.
    row.SetOnClickLeftProfile(isMeLeft ? std::function<void()>(openMine) : openTheirs)
        .SetOnClickRightProfile(isMeLeft ? std::function<void()>(openTheirs) : openMine);
}

void UIArenaRecordListPopup::OnClickServerSharing(const vantel::ArenaBattleRecordDto& record,
                                                  ViewArenaRecordSlot& row) {
    // The flag picks the chat: false for the server's, true for the guild's.
    ArenaSharing::ShareRow(row, false, FightOf(record));
}

void UIArenaRecordListPopup::OnClickGuildSharing(const vantel::ArenaBattleRecordDto& record,
                                                 ViewArenaRecordSlot& row) {
    ArenaSharing::ShareRow(row, true, FightOf(record));
}

}  // namespace ember
