/*
 * Loads a tower's board on each opening and draws it as a podium, a scrolling list and the
 * player's own row. OnOpen starts RankingInit, which shows the loading look, waits for the
 * subclass's LoadRanking and then either fills the popup or says the refusal and closes. The last
 * answer is kept, so Redraw can draw the own row again without a request. The scroll view pulls
 * its rows from the cached list through the two callbacks, so that list must be filled before the
 * view is refreshed.
 */
#include "screens/ranking_events/TowerRankingListPopup.h"

#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/ranking_events/RankingRows.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

namespace {

using RankingRows::OpenSheet;

constexpr TextId TITLE_TEXT{7741};
constexpr int NO_AVATAR = -1;
/// The own row is the player's, whose server the row does not need.
constexpr int OWN_ROW_SERVER = -1;

}  // namespace

void TowerRankingListPopup::Bind(Bindings& b) {
    RankingBoardPanel::Bind(b);
    b("_goDefaultTop3Wrap", _goDefaultTop3Wrap);
    b("_buttonBack", _buttonBack);
}

void TowerRankingListPopup::OnOpen() {
    // The close button is wired once; the board itself is loaded again on each opening.
    if (!_init) {
        _init = true;
        _buttonClose->SetOnClick(this, &TowerRankingListPopup::OnClickClose);
    }
    Task<> loading = RankingInit();
}

void TowerRankingListPopup::OnClose() {
    // Rows are cached only just before the scroll view gets its Init, with no wait between, so
    // having rows means the view is ready to refresh.
    if (!_rankingUserDatas.empty()) {
        _rankingSlotsScrollView->Refresh(true);
    }
}

void TowerRankingListPopup::Redraw() {
    // Until a first answer there is no own row to draw. After it the name is asked for afresh,
    // while rank and score stay those of that answer.
    if (_rankingData) {
        ShowOwnRow(_rankingData->own);
    }
}

Task<> TowerRankingListPopup::RankingInit() {
    SetLoading(true);
    _goDefaultTop3Wrap->SetActive(true);
    _buttonBack->GetNode().SetActive(false);
    _textTitle->SetText(Localization::Dev(TITLE_TEXT));

    std::optional<TowerRanking> answer = co_await LoadRanking();
    // The popup may have gone from view during the wait; the answer is then dropped before it
    // touches a slot or shows a notice.
    if (!ActiveInHierarchy()) {
        co_return;
    }
    if (!answer) {
        // Refused, it never showed a board.
        RankingRows::SayRefused(this);
        CloseWithAbove();
        co_return;
    }
    _rankingData = std::move(answer);
    ShowPodium(*_rankingData);

    // Drops the rows of an earlier opening, which would otherwise stay ahead of the new ones.
    _rankingUserDatas.clear();
    for (const TowerRankingEntry& entry : _rankingData->ranking) {
        _rankingUserDatas.push_back(
            RankingRows::Row(entry.name, entry.value, entry.characterId, entry.serverId));
    }
    _rankingSlotsScrollView->Init<UIRankingEventRankingSlot>(
        this, &TowerRankingListPopup::OnUpdateRankingSlot, &TowerRankingListPopup::OnGetRankingCount);
    _rankingSlotsScrollView->Refresh(true);
    ShowOwnRow(_rankingData->own);
    SetLoading(false);
}

void TowerRankingListPopup::ShowPodium(const TowerRanking& answer) {
    // Runs over the slots, not the entries, so a short ranking still resets the places it leaves
    // free: with one entry, the second slot is drawn empty as place 2.
    for (size_t place = 0; place < top3PhaseSlots.size(); ++place) {
        UIRankingEventPhaseSlot& slot = *top3PhaseSlots[place];
        if (place >= answer.ranking.size()) {
            slot.SetUI(false, NO_AVATAR, static_cast<int>(place) + 1, "", "0", nullptr);
            continue;
        }
        const TowerRankingEntry& entry = answer.ranking[place];
        // The podium shows the server's rank, while the list counts positions: two entries that
        // both carry rank 0 read 1 and 1 here, but 1 and 2 in the list.
        slot.SetUI(true, entry.appearanceType, entry.rank + 1, entry.name, ToString(entry.value, "N0"),
                   OpenSheet(entry.characterId, entry.serverId));
    }
}

void TowerRankingListPopup::ShowOwnRow(const std::optional<TowerRankingEntry>& own) {
    // A score of 0 counts as not ranked, even when the server sent an entry.
    if (!own || own->value <= 0) {
        RankingRows::ShowNotRanked(*_myRankingSlot);
        return;
    }
    RankingRows::ShowOwnRow(*_myRankingSlot, own->rank,
                            RankingRows::Row(OwnName(), own->value, own->characterId, OWN_ROW_SERVER));
}

int TowerRankingListPopup::OnGetRankingCount() const {
    return static_cast<int>(_rankingUserDatas.size());
}

void TowerRankingListPopup::OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& row) {
    RankingRows::ShowRow(row, index, _rankingUserDatas, [](const UserRaidRankingData& data) {
        return OpenSheet(data.CharacterId, data.ServerId);
    });
}

}  // namespace ember
