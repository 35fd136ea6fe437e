/*
 * Loads one of three rankings and draws it as a podium, a list and the player's own row. OnOpen
 * starts with players or shock troops as Source tells it; OpenMembers goes from a troop to its
 * members, and OnClickBack returns. Each loader calls BeginLoad, awaits Source, drops the answer
 * if a newer load has begun, and otherwise ends in Show or FailLoad. The list's callbacks go on
 * reading _rankingUserDatas and _isShockTroop after the load, so both must match the ranking on
 * screen.
 */
#pragma once

// The body of the field ranking popups, which each field's file instantiates.

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/TextId.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/arena/UIShockTroopRankingPhaseSlot.h"
#include "screens/battle_field/FieldRankingListPopup.h"
#include "screens/ranking_events/RankingRows.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "session/QXVantelManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace field_ranking_list {

constexpr TextId PLAYER_TITLE_TEXT{7741};
constexpr TextId SHOCK_TROOP_TITLE_TEXT{13779};
constexpr TextId LOADING_TEXT{932826};
constexpr TextId LOAD_FAILED_TEXT{998108};
constexpr const char* SCORE_FORMAT = "N0";
constexpr const char* EMPTY_SCORE = "0";
constexpr int NO_AVATAR = -1;
// Stands in rows for which no character server is given: those of troops and the player's own.
constexpr int NO_SERVER = -1;

inline int OwnServer() {
    return QXVantelManager::Instance().CharacterServer();
}

inline std::string ScoreText(int score) {
    return ToString(score, SCORE_FORMAT);
}

// The loading node also carries the failure message, so it needs a Text component on the node
// itself.
inline void SetLoadingText(Node& loading, TextId text) {
    loading.GetComponent<Text>()->SetText(Localization::Dev(text));
}

}  // namespace field_ranking_list

template <class Source>
void FieldRankingListPopup<Source>::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("top3PhaseSlots", top3PhaseSlots);
    b("shockTroopTop3PhaseSlots", shockTroopTop3PhaseSlots);
    b("_rankingSlotsScrollView", _rankingSlotsScrollView);
    b("_goLoading", _goLoading);
    b("_goWrap", _goWrap);
    b("_buttonClose", _buttonClose);
    b("_myRankingSlot", _myRankingSlot);
    b("_goDefaultTop3Wrap", _goDefaultTop3Wrap);
    b("_goShockTroopTop3Wrap", _goShockTroopTop3Wrap);
    b("_buttonBack", _buttonBack);
    b("_textTitle", _textTitle);
}

// OnOpen calls this on each opening; the flag lets the click handlers be set only once.
template <class Source>
void FieldRankingListPopup<Source>::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonBack->SetOnClick(this, &FieldRankingListPopup::OnClickBack);
}

template <class Source>
void FieldRankingListPopup<Source>::OnOpen() {
    Init();
    // Reset for each opening, so that a refusal of its first load closes the popup even if an
    // earlier opening had shown a ranking.
    hasShownRanking = false;
    _selectShockTroopId = NO_SHOCK_TROOP;
    _isShockTroop = Source::IsMonsterBoss();
    (void)(_isShockTroop ? ShockTroopRankingInit() : RankingInit());
}

template <class Source>
void FieldRankingListPopup<Source>::OnClose() {
    // Rows exist only after ShowRows has given the scroll view its callbacks, so a popup closed
    // before any ranking came leaves the list alone.
    if (!_rankingUserDatas.empty()) {
        _rankingSlotsScrollView->Refresh(true);
    }
}

// Members are reached only from the troop ranking, so the way back is always to troops, without
// asking Source again.
template <class Source>
void FieldRankingListPopup<Source>::OnClickBack() {
    _selectShockTroopId = NO_SHOCK_TROOP;
    _isShockTroop = true;
    (void)ShockTroopRankingInit();
}

// Both fields are set before the load: the request reads _selectShockTroopId, and the rows to come
// are characters, which OnUpdateRankingSlot learns from _isShockTroop.
template <class Source>
void FieldRankingListPopup<Source>::OpenMembers(int shockTroopId) {
    _isShockTroop = false;
    _selectShockTroopId = shockTroopId;
    (void)ShockTroopMemberRankingInit();
}

template <class Source>
int FieldRankingListPopup<Source>::BeginLoad(View view) {
    using namespace field_ranking_list;
    SetLoadingText(*_goLoading, LOADING_TEXT);
    _goLoading->SetActive(true);
    _goWrap->SetActive(false);
    // EndLoad enables it again, as does FailLoad when the popup stays open. A dropped answer does
    // neither, because the newer load will.
    _buttonClose->SetInteractable(false);
    // Members are characters, so they share the podium of the players' view.
    _goDefaultTop3Wrap->SetActive(view != View::ShockTroops);
    _goShockTroopTop3Wrap->SetActive(view == View::ShockTroops);
    _buttonBack->GetNode().SetActive(view == View::Members);
    _textTitle->SetText(
        Localization::Dev(view == View::Players ? PLAYER_TITLE_TEXT : SHOCK_TROOP_TITLE_TEXT));
    // If load 1 is still waiting when load 2 begins, latestLoad is 2 and the answer to load 1 is
    // ignored, whichever arrives first.
    return ++latestLoad;
}

template <class Source>
void FieldRankingListPopup<Source>::EndLoad() {
    _goLoading->SetActive(false);
    _goWrap->SetActive(true);
    _buttonClose->SetInteractable(true);
}

template <class Source>
void FieldRankingListPopup<Source>::FailLoad() {
    UINoticeManager::ShowDefaultNotice(field_ranking_list::LOAD_FAILED_TEXT);
    // A popup that never showed a ranking has nothing to offer: the player is back where the tap was made.
    if (!hasShownRanking) {
        this->CloseWithAbove();
        return;
    }
    // The wrap has been hidden since BeginLoad, so the former ranking does not show along with the
    // message.
    field_ranking_list::SetLoadingText(*_goLoading, field_ranking_list::LOAD_FAILED_TEXT);
    _buttonClose->SetInteractable(true);
}

template <class Source>
Task<> FieldRankingListPopup<Source>::RankingInit() {
    const int load = BeginLoad(View::Players);
    const typename Source::Response answer = co_await Source::Players(Source::MonsterId());
    if (!IsLatest(load)) {
        co_return;
    }
    // A successful answer without details counts as refused, since front() needs at least one
    // element.
    if (answer.IsSuccess() && !answer.details.empty()) {
        _rankingData = answer.details.front();
        Show(View::Players, _rankingData);
    } else {
        FailLoad();
    }
}

template <class Source>
Task<> FieldRankingListPopup<Source>::ShockTroopRankingInit() {
    const int load = BeginLoad(View::ShockTroops);
    const typename Source::Response answer = co_await Source::ShockTroops(Source::MonsterId());
    // Checked before _rankingData is written, so a late answer cannot replace the data of a newer
    // view.
    if (!IsLatest(load)) {
        co_return;
    }
    if (answer.IsSuccess() && !answer.details.empty()) {
        _rankingData = answer.details.front();
        Show(View::ShockTroops, _rankingData);
    } else {
        FailLoad();
    }
}

template <class Source>
Task<> FieldRankingListPopup<Source>::ShockTroopMemberRankingInit() {
    const int load = BeginLoad(View::Members);
    // This request gives a single ranking with its own success flag, not a response with a list of
    // details. The local answer may end with the coroutine, because Show copies what the rows and
    // clicks need later.
    const Ranking answer = co_await Source::Members(Source::MonsterId(), _selectShockTroopId);
    if (!IsLatest(load)) {
        co_return;
    }
    if (answer.IsSuccess()) {
        Show(View::Members, answer);
    } else {
        FailLoad();
    }
}

template <class Source>
void FieldRankingListPopup<Source>::Show(View view, const Ranking& ranking) {
    // The popup may have been closed during the wait. Closing does not change latestLoad, so
    // IsLatest alone would let the answer through.
    if (!ActiveInHierarchy()) {
        return;
    }
    hasShownRanking = true;
    ShowPodium(view, ranking);
    ShowRows(view, ranking);
    ShowOwnRow(view, ranking);
    // Last, so the wrap appears only when podium, rows and own row are filled.
    EndLoad();
}

// Places without an entry are drawn empty: with two entries the third slot shows place 3, a score
// of 0 and no click action. Filled slots take their number from the entry, whose rank counts from
// 0, so rank 0 reads as 1.
template <class Source>
void FieldRankingListPopup<Source>::ShowPodium(View view, const Ranking& ranking) {
    using namespace field_ranking_list;
    const std::vector<Entry>& entries = ranking.rankings;
    if (view == View::ShockTroops) {
        for (size_t place = 0; place < shockTroopTop3PhaseSlots.size(); ++place) {
            UIShockTroopRankingPhaseSlot& slot = *shockTroopTop3PhaseSlots[place];
            if (place >= entries.size()) {
                slot.SetUI(false, {}, static_cast<int>(place) + 1, "", EMPTY_SCORE, nullptr);
                continue;
            }
            const Entry& entry = entries[place];
            // Copied for the click, which can come after the ranking that holds the entry is gone.
            const int troopId = entry.shockTroopId;
            slot.SetUI(true, entry.shockTroopMarks, entry.rank + 1, Source::EntryName(entry, true),
                       ScoreText(entry.score), [this, troopId] { OpenMembers(troopId); });
        }
        return;
    }
    for (size_t place = 0; place < top3PhaseSlots.size(); ++place) {
        UIRankingEventPhaseSlot& slot = *top3PhaseSlots[place];
        if (place >= entries.size()) {
            slot.SetUI(false, NO_AVATAR, static_cast<int>(place) + 1, "", EMPTY_SCORE, nullptr);
            continue;
        }
        const Entry& entry = entries[place];
        slot.SetUI(true, entry.appearanceType, entry.rank + 1, Source::EntryName(entry, false),
                   ScoreText(entry.score),
                   RankingRows::OpenSheet(entry.characterId, Source::EntryServer(entry)));
    }
}

template <class Source>
void FieldRankingListPopup<Source>::ShowRows(View view, const Ranking& ranking) {
    const bool ranksTroops = view == View::ShockTroops;
    // Rebuilt in the order of the entries, so a list index is also the index in the answer.
    _rankingUserDatas.clear();
    for (const Entry& entry : ranking.rankings) {
        // A troop's row carries the troop's id in place of a character's.
        _rankingUserDatas.push_back(
            RankingRows::Row(Source::EntryName(entry, ranksTroops), entry.score,
                             ranksTroops ? entry.shockTroopId : entry.characterId,
                             ranksTroops ? field_ranking_list::NO_SERVER : Source::EntryServer(entry)));
    }
    // Follows the filling of _rankingUserDatas, from which both callbacks take the count and the
    // rows.
    _rankingSlotsScrollView->template Init<UIRankingEventRankingSlot>(
        this, &FieldRankingListPopup::OnUpdateRankingSlot, &FieldRankingListPopup::OnGetRankingCount);
    _rankingSlotsScrollView->Refresh(true);
}

template <class Source>
void FieldRankingListPopup<Source>::ShowOwnRow(View view, const Ranking& ranking) {
    const auto& own = ranking.myRanking;
    // A record with a score of 0 or less is shown as not ranked, just like a missing one.
    if (!own || own->score <= 0) {
        RankingRows::ShowNotRanked(*_myRankingSlot);
        return;
    }
    const bool ranksTroops = view == View::ShockTroops;
    const std::string name = Source::OwnRowName(RankingRows::OwnName(ranksTroops));
    RankingRows::ShowOwnRow(
        *_myRankingSlot, own->rank,
        RankingRows::Row(name, own->score, own->characterId, field_ranking_list::NO_SERVER));
    // Only the troop ranking gives the own row this click; it takes the troop's id from the
    // session, not from the row.
    if (ranksTroops) {
        _myRankingSlot->OnClickDetail([this] { OpenMembers(QXVantelManager::Instance().ShockTroopId()); });
    }
}

template <class Source>
int FieldRankingListPopup<Source>::OnGetRankingCount() const {
    return static_cast<int>(_rankingUserDatas.size());
}

// Passes _isShockTroop at the time the slot is drawn, so the same slots serve troop rows, which
// open members, and character rows.
template <class Source>
void FieldRankingListPopup<Source>::OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& slot) {
    RankingRows::ShowRow(
        slot, index, _rankingUserDatas,
        RankingRows::MembersOrSheet(_isShockTroop, [this](int troopId) { OpenMembers(troopId); }));
}

}  // namespace ember
